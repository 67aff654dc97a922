# SPDX-License-Identifier: MIT

"""The signed dnf repository of a release, rpm/ in its folder, which
tools/release makes where the publisher gives a key (DAYDATE_GPG_KEY):

    rpm/daydate.repo              what a follower puts in /etc/yum.repos.d/
    rpm/daydate-signing-key.asc   the key that signs, which daydate.repo names
    rpm/packages/NAME.rpm         the signed .rpm of every target, and those of
                                  the releases before it (--previous)
    rpm/repodata/                 createrepo_c's metadata, with repomd.xml.asc,
                                  its detached, armoured signature by the key

The publisher puts rpm/ at DAYDATE_HOMEPAGE/rpm/, in place of the one
before: daydate.repo names that address (baseurl) and the key there
(gpgkey), and asks dnf to check the signature of each package (gpgcheck)
and of the repository's metadata (repo_gpgcheck). With the previous
release's folder, the repository goes on from that release's rpm/, by the
rule of the apt repository (tools/repository.py), so that a follower's dnf
upgrade moves from one release to the next.

createrepo_c says nothing of a write that failed (a full disk gives status
0 and empty files), so what it made is read back (read()) before anything
trusts it.
"""

import bz2
import gzip
import hashlib
import lzma
import os
import shutil
import subprocess
import xml.etree.ElementTree as ET

from tools import repository, signing
from tools.common import Refused, sha256
from tools.processes import check

KEY = "daydate-signing-key.asc"
REPO = "{http://linux.duke.edu/metadata/repo}"
COMMON = "{http://linux.duke.edu/metadata/common}"
OPENERS = {".gz": gzip.decompress, ".bz2": bz2.decompress, ".xz": lzma.decompress}


def check_previous(previous, dist, fpr):
    """Refuses, before anything is built, a previous release whose rpm/
    this one cannot go on from: none, one that the release would replace
    (its own folder), one that the key fpr did not sign, or one that does not
    read back whole."""
    if os.path.commonpath([os.path.realpath(previous), os.path.realpath(dist)]) == os.path.realpath(dist):
        raise Refused("%s is the folder that this release is made in" % previous,
                      "move it elsewhere, then name it with --previous")
    read(os.path.join(previous, "rpm"), fpr)
    rpm_module()


def digest(kind, data):
    """The checksum of data by repomd.xml's name of its kind (sha256, ...)."""
    try:
        return hashlib.new(kind, data).hexdigest()
    except ValueError:
        raise Refused("repomd.xml names a checksum %s" % kind, "make the repository with sha256") from None


def read(repo, fpr):
    """The .rpm files of the dnf repository in the folder repo, read back:
    repomd.xml signed by the key fpr (repomd.xml.asc); every file that it
    names there, not empty, of the size and checksum that it gives, and of
    the size and checksum that it gives once opened; every package that
    primary names there, of the checksum that it gives. {name: path}"""
    repomd = os.path.join(repo, "repodata", "repomd.xml")
    asc = repomd + ".asc"
    if not os.path.isfile(repomd) or not os.path.isfile(asc):
        raise Refused("%s holds no signed dnf repository" % os.path.dirname(repo),
                      "name the folder of the previous release, as tools/release made it")
    # a follower's dnf knows only the key that signed before
    if signing.signer(asc, repomd) != fpr:
        raise Refused("%s is not signed by %s, the key of this release" % (asc, fpr),
                      "release with the key of the previous one, which its followers hold")
    primary = None
    for data in ET.parse(repomd).getroot().iter(REPO + "data"):
        path = os.path.join(repo, data.find(REPO + "location").get("href"))
        wrong = Refused("%s is not the one that %s names" % (path, repomd), "make the repository again")
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            raise wrong
        with open(path, "rb") as f:
            content = f.read()
        opened = OPENERS.get(os.path.splitext(path)[1], bytes)(content)
        for tag, value in (("checksum", content), ("open-checksum", opened)):
            stated = data.find(REPO + tag)
            if stated is not None and digest(stated.get("type"), value) != stated.text:
                raise wrong
        for tag, value in (("size", content), ("open-size", opened)):
            stated = data.find(REPO + tag)
            if stated is not None and int(stated.text) != len(value):
                raise wrong
        if data.get("type") == "primary":
            primary = opened
    if primary is None:
        raise Refused("%s names no primary" % repomd, "make the repository again")
    packages = {}
    for package in ET.fromstring(primary).iter(COMMON + "package"):
        path = os.path.join(repo, package.find(COMMON + "location").get("href"))
        stated = package.find(COMMON + "checksum")
        if not os.path.isfile(path) or (stated.get("type"), stated.text) != ("sha256", sha256(path)):
            raise Refused("%s is not the one that primary names" % path, "make the repository again")
        packages[os.path.basename(path)] = path
    return packages


def rpm_module():
    """python3-rpm, which compares versions as rpm does; only a repository
    that carries on needs it."""
    try:
        import rpm
    except ImportError:
        raise Refused("python3-rpm is missing, which the rule of the repository needs",
                      "apt-get install python3-rpm") from None
    return rpm


def identity(path):
    """(architecture, version, version as written) of an .rpm, for the rule
    of tools/repository.py: versions compare as rpm compares them."""
    rpm = rpm_module()
    ts = rpm.TransactionSet()
    ts.setVSFlags(rpm.RPMVSF_MASK_NOSIGNATURES | rpm.RPMVSF_MASK_NODIGESTS)
    with open(path, "rb") as f:
        header = ts.hdrFromFdno(f.fileno())
    evr = header.format("%{EPOCH}:%{VERSION}-%{RELEASE}").replace("(none):", "")
    return header[rpm.RPMTAG_ARCH], rpm.ver(evr), evr


def verify(dist, rpms, fpr):
    """Refuses dist/rpm unless it reads back whole, signed by fpr, and holds
    each .rpm of the release (rpms, paths) with its bytes."""
    pool = read(os.path.join(dist, "rpm"), fpr)
    for path in rpms:
        name = os.path.basename(path)
        if not name.endswith(".src.rpm") and (name not in pool or sha256(pool[name]) != sha256(path)):
            raise Refused("rpm/ does not hold %s as the release does" % name, "release again")


def make(dist, rpms, fpr, homepage, previous=None):
    """Makes dist/rpm from the signed .rpm files of dist that rpms names (the
    .src.rpm is left out: dnf installs programs), going on from
    previous/rpm where previous is given (check_previous checked it);
    returns the names of its files, as paths under dist."""
    repo = os.path.join(dist, "rpm")
    new = [os.path.join(dist, n) for n in rpms if not n.endswith(".src.rpm")]
    before = read(os.path.join(previous, "rpm"), fpr) if previous else {}
    pool = repository.carried(new, before, identity)
    if previous:
        # its metadata too: createrepo_c --update keeps what it read before
        # of the packages that did not change
        shutil.copytree(os.path.join(previous, "rpm"), repo)
    os.makedirs(os.path.join(repo, "packages"), exist_ok=True)
    for name, path in sorted(pool.items()):
        if name not in before:
            shutil.copy2(path, os.path.join(repo, "packages", name))
    check(["createrepo_c", "--quiet"] + (["--update"] if previous else []) + [repo], stdin=subprocess.DEVNULL)
    repomd = os.path.join(repo, "repodata", "repomd.xml")
    signing.sign(fpr, repomd, repomd + ".asc", "--armor", "--detach-sign")
    with open(os.path.join(repo, KEY), "wb") as f:
        f.write(signing.public_key(fpr))
    url = homepage.rstrip("/") + "/rpm/"
    with open(os.path.join(repo, "daydate.repo"), "w") as f:
        f.write("[daydate]\n"
                "name=daydate\n"
                "baseurl=%s\n"
                "enabled=1\n"
                "gpgcheck=1\n"
                "repo_gpgcheck=1\n"
                "gpgkey=%s%s\n"
                # a rebuild with a fixed runtime reaches followers within hours
                "metadata_expire=6h\n" % (url, url, KEY))
    print("rpm/: a dnf repository of %s, for %s" % (", ".join(sorted(pool)), url))
    return sorted(os.path.relpath(os.path.join(d, n), dist)
                  for d, _, names in os.walk(repo) for n in names)
