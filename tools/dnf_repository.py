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
release's folder, the repository goes on from that release's rpm/, so that
a follower's dnf upgrade moves from one release to the next.
"""

import os
import re
import shutil
import subprocess
import sys

KEY = "daydate-signing-key.asc"


def run(cmd):
    print("+ " + " ".join(cmd), flush=True)
    if subprocess.run(cmd, stdin=subprocess.DEVNULL).returncode != 0:
        sys.exit("tools/release: %s failed: fix what it says above, then release again" % " ".join(cmd))


def signer(signature, signed):
    """The fingerprint of the key whose good signature signature is, or None."""
    status = subprocess.run(["gpg", "--batch", "--status-fd", "1", "--verify", signature, signed],
                            capture_output=True, text=True).stdout
    found = re.search(r"^\[GNUPG:\] VALIDSIG ([0-9A-F]{40}) ", status, re.M)
    return found.group(1) if found else None


def fingerprint(key):
    listing = subprocess.run(["gpg", "--batch", "--with-colons", "--fingerprint", key],
                             capture_output=True, text=True).stdout
    found = re.search(r"^fpr:+([0-9A-F]{40}):", listing, re.M)
    return found.group(1) if found else key


def check_previous(previous, dist, key):
    """Refuses, before anything is built, a previous release whose rpm/
    this one cannot go on from: none, one that the release would remove
    (its own folder), or one that the key did not sign."""
    if not previous or not key:
        return
    if os.path.commonpath([os.path.realpath(previous), os.path.realpath(dist)]) == os.path.realpath(dist):
        sys.exit("tools/release: %s is the folder that this release is made in: move it elsewhere, "
                 "then name it with --previous" % previous)
    before = os.path.join(previous, "rpm", "repodata")
    asc = os.path.join(before, "repomd.xml.asc")
    if not os.path.exists(asc):
        sys.exit("tools/release: %s holds no signed dnf repository: name the folder of the "
                 "previous release, as tools/release made it" % previous)
    # a follower's dnf knows only the key that signed before
    if signer(asc, os.path.join(before, "repomd.xml")) != fingerprint(key):
        sys.exit("tools/release: %s is not signed by %s, the key of this release: release with "
                 "the key of the previous one, which its followers hold" % (asc, fingerprint(key)))


def make(dist, rpms, key, previous=None):
    """Makes dist/rpm from the signed .rpm files of dist that rpms names (the
    .src.rpm is left out: dnf installs programs), going on from
    previous/rpm where previous is given (check_previous checked it);
    returns the names of its files, as paths under dist. Without a key it
    says in one line that it makes none."""
    if not key:
        print("tools/release: no dnf repository (rpm/): it is signed, and DAYDATE_GPG_KEY names no key")
        return []
    signing = fingerprint(key)
    repo = os.path.join(dist, "rpm")
    shutil.rmtree(repo, ignore_errors=True)
    if previous:
        shutil.copytree(os.path.join(previous, "rpm"), repo)
    os.makedirs(os.path.join(repo, "packages"), exist_ok=True)
    for name in rpms:
        if not name.endswith(".src.rpm"):
            shutil.copy2(os.path.join(dist, name), os.path.join(repo, "packages", name))
    # --update keeps what it read before of the packages that did not change
    run(["createrepo_c", "--quiet"] + (["--update"] if previous else []) + [repo])
    repomd = os.path.join(repo, "repodata", "repomd.xml")
    run(["gpg", "--batch", "--yes", "--local-user", signing, "--armor", "--detach-sign",
         "--output", repomd + ".asc", repomd])
    with open(os.path.join(repo, KEY), "w") as f:
        f.write(subprocess.run(["gpg", "--batch", "--armor", "--export", signing],
                               capture_output=True, text=True, check=True).stdout)
    url = os.environ["DAYDATE_HOMEPAGE"].rstrip("/") + "/rpm/"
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
    print("rpm/: a dnf repository of %s, for %s" % (
        ", ".join(sorted(os.listdir(os.path.join(repo, "packages")))), url))
    return sorted(os.path.relpath(os.path.join(d, n), dist)
                  for d, _, names in os.walk(repo) for n in names)
