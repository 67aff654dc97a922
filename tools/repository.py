# SPDX-License-Identifier: MIT

"""The one rule by which the apt and the dnf repository of a release carry
on from those of the last release, so that a follower's apt or dnf moves
from one release to the next and an older version can still be had: every
package that the last one holds stays; a new package of a name that it
holds already is kept where it has the same bytes and refused where it has
others; any other new package must be newer than every one that the
repository holds for its architecture."""

import os

from tools.common import Refused, sha256


def carried(new, previous, identity):
    """The packages of the new repository, {name: path}: those of previous
    ({name: path}) and each of new (paths). identity(path) gives a package's
    (architecture, version, what its version is written as), where versions
    compare as the repository's own tool compares them."""
    newest = {}
    for path in previous.values():
        arch, version, written = identity(path)
        if arch not in newest or version > newest[arch][0]:
            newest[arch] = (version, written)
    pool = dict(previous)
    for path in new:
        name = os.path.basename(path)
        if name in previous:
            if sha256(previous[name]) != sha256(path):
                raise Refused("the repository holds %s already, with other bytes" % name,
                              "give the new package another version (a rebuild: VERSION+bN in CHANGELOG)")
            continue
        arch, version, written = identity(path)
        if arch in newest and not version > newest[arch][0]:
            raise Refused("%s is not newer than %s, which the repository holds for %s"
                          % (name, newest[arch][1], arch), "release a newer version")
        pool[name] = path
    return pool
