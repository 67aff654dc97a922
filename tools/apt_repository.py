# SPDX-License-Identifier: MIT

"""The signed apt repository of a release: the .deb of every Debian target,
in a folder that the publisher puts at HOMEPAGE/apt/, where apt finds it.

    python3 -m tools.apt_repository FOLDER --key KEY --homepage URL [--previous DIR] DEB...

tools/release makes it as apt/ in the release folder; run by hand
(python3 -m tools.apt_repository, in the tree), it makes FOLDER anew
from the .deb files given. FOLDER holds:

    pool/main/daydate_VERSION_ARCH.deb    every .deb, this release's and those
                                          of the releases before it
    dists/stable/main/binary-ARCH/Packages, Packages.gz
                                          the index of each architecture, by
                                          apt-ftparchive (apt-utils)
    dists/stable/Release                  the checksums of the indexes, by
                                          apt-ftparchive
    dists/stable/InRelease, Release.gpg   Release signed by KEY (gpg): inline,
                                          and detached
    daydate-archive-keyring.gpg           the public key, as a binary keyring,
                                          the form that apt's Signed-By takes
                                          in every version that knows it
    daydate.sources                       the deb822 source that names the
                                          repository at HOMEPAGE/apt/ and the
                                          keyring in /etc/apt/keyrings/

--previous DIR carries on from the repository of the last release (DIR is
that release's folder, or its apt/ folder): its Release must verify with its
own keyring and every index and .deb must have the checksums that it names.
Its .deb files all stay, so that apt moves a user from one release to the
next and an older version can still be had (apt install daydate=VERSION); a
.deb of the same name must have the same bytes, and a new one must be newer
than every one that the repository holds for its architecture
(tools/repository.py, the rule of the dnf repository too).
"""

import gzip
import hashlib
import os
import shutil
import sys

try:
    from debian import deb822, debfile
    from debian.debian_support import Version
except ImportError:
    # tools/release imports this module in every mode, also in those that make no repository
    deb822 = debfile = Version = None

from tools import repository, signing
from tools.common import Refused, refusal, sha256
from tools.processes import check

SUITE = "stable"
COMPONENT = "main"
KEYRING = "daydate-archive-keyring.gpg"
SOURCES = "daydate.sources"
# where the README has the user put the keyring, which daydate.sources names
INSTALLED_KEYRING = "/etc/apt/keyrings/" + KEYRING
# the checksums of a Packages entry, by the library that computes each
HASHES = {"MD5sum": hashlib.md5, "SHA1": hashlib.sha1, "SHA256": hashlib.sha256, "SHA512": hashlib.sha512}


def need_debian():
    if deb822 is None:
        raise Refused("python3-debian is missing for %s" % sys.executable,
                      "apt-get install python3-debian, and run it with Debian's /usr/bin/python3")


def control(deb):
    """The control fields of a .deb, as dpkg reads them."""
    return debfile.DebFile(deb).debcontrol()


def url(homepage):
    """Where the repository is: apt/ under the publisher's homepage."""
    return homepage.rstrip("/") + "/apt/"


def read(folder, fpr=None):
    """The .deb files of the repository in FOLDER (a release's folder, or
    its apt/), read back against its Release, signed (InRelease and
    Release.gpg) by its own keyring's key, or by fpr where given: every index
    that Release names of the size and checksum it gives, every .deb that an
    index names there, of the size and checksums that it gives. {name: path}"""
    need_debian()
    apt = os.path.join(folder, "apt") if os.path.isdir(os.path.join(folder, "apt")) else folder
    dists = os.path.join(apt, "dists", SUITE)
    release = os.path.join(dists, "Release")
    keyring = os.path.join(apt, KEYRING)
    for path in (release, release + ".gpg", os.path.join(dists, "InRelease"), keyring):
        if not os.path.isfile(path):
            raise Refused("%s holds no apt repository: it lacks %s" % (folder, os.path.relpath(path, apt)),
                          "name the folder of the last release, or its apt/ folder")
    for signature, signed in ((release + ".gpg", release), (os.path.join(dists, "InRelease"), None)):
        by = signing.signer(signature, signed, keyring)
        if by is None or (fpr and by != fpr):
            raise Refused("%s does not verify with %s%s" % (signature, keyring, " as signed by %s" % fpr if fpr else ""),
                          "name the repository as the last release made it")
    with open(release) as f:
        named = {entry["name"]: entry for entry in deb822.Release(f).get("SHA256", [])}
    debs = {}
    for index, entry in sorted(named.items()):
        path = os.path.join(dists, index)
        if not os.path.isfile(path) or os.path.getsize(path) != int(entry["size"]) or sha256(path) != entry["sha256"]:
            raise Refused("%s is not the one that %s names" % (path, release), "take the last release's apt/ as it is")
        if os.path.basename(index) != "Packages":
            continue
        with open(path) as f:
            for package in deb822.Packages.iter_paragraphs(f):
                deb = os.path.join(apt, package["Filename"])
                if not os.path.isfile(deb) or os.path.getsize(deb) != int(package["Size"]) \
                        or any(package.get(field, digest) != digest for field, digest in digests(deb).items()):
                    raise Refused("%s is not the one that %s names" % (deb, path),
                                  "take the last release's apt/ as it is")
                debs[os.path.basename(deb)] = deb
    if not debs:
        raise Refused("the repository in %s holds no .deb" % apt, "name the folder of the last release")
    return debs


def digests(path):
    """{field: checksum} of a file, for each checksum field of an index."""
    found = {field: make() for field, make in HASHES.items()}
    with open(path, "rb") as f:
        for piece in iter(lambda: f.read(1 << 20), b""):
            for h in found.values():
                h.update(piece)
    return {field: h.hexdigest() for field, h in found.items()}


def verify(folder, debs, fpr):
    """Refuses the repository in FOLDER unless it reads back whole, signed by
    fpr, and holds each of the .deb files debs (paths) with its bytes."""
    pool = read(folder, fpr)
    for deb in debs:
        name = os.path.basename(deb)
        if name not in pool or sha256(pool[name]) != sha256(deb):
            raise Refused("apt/ does not hold %s as the release does" % name, "release again")


def identity(deb):
    """(architecture, version, version as written) of a .deb, for the rule
    of tools/repository.py."""
    fields = control(deb)
    return fields["Architecture"], Version(fields["Version"]), fields["Version"]


def write_sources(path, homepage):
    """The deb822 source of the repository, for /etc/apt/sources.list.d/."""
    source = deb822.Deb822()
    source["Types"] = "deb"
    source["URIs"] = url(homepage)
    source["Suites"] = SUITE
    source["Components"] = COMPONENT
    source["Signed-By"] = INSTALLED_KEYRING
    with open(path, "w") as f:
        f.write(source.dump())


def make(folder, debs, fpr, homepage, previous=None):
    """Makes the repository in FOLDER, which must not be there yet, from the
    .deb files DEBS (and those of the repository in PREVIOUS), signed by the
    key fpr; returns the paths of its files, relative to FOLDER."""
    need_debian()
    for tool in ("apt-ftparchive", "gpg", "gpgv"):
        if not shutil.which(tool):
            raise Refused("%s is missing" % tool, "apt-get install apt-utils gnupg gpgv")
    pool = repository.carried(debs, read(previous) if previous else {}, identity)
    os.makedirs(os.path.join(folder, "pool", COMPONENT))
    for name, path in sorted(pool.items()):
        shutil.copy2(path, os.path.join(folder, "pool", COMPONENT, name))
    architectures = sorted({control(path)["Architecture"] for path in pool.values()})

    # an index for each architecture, by apt-ftparchive, with the paths
    # relative to the repository's root, as apt asks for them
    dists = os.path.join(folder, "dists", SUITE)
    for arch in architectures:
        binary = os.path.join(dists, COMPONENT, "binary-" + arch)
        os.makedirs(binary)
        index = check(["apt-ftparchive", "--arch", arch, "packages", "pool/" + COMPONENT], say=False,
                      cwd=folder, capture=True, binary=True).stdout
        with open(os.path.join(binary, "Packages"), "wb") as f:
            f.write(index)
        with gzip.GzipFile(os.path.join(binary, "Packages.gz"), "wb", mtime=0) as f:
            f.write(index)
    settings = {"Origin": "daydate", "Label": "daydate", "Suite": SUITE, "Codename": SUITE,
                "Architectures": " ".join(architectures), "Components": COMPONENT,
                "Description": "daydate, from its publisher"}
    options = [a for name, value in settings.items()
               for a in ("-o", "APT::FTPArchive::Release::%s=%s" % (name, value))]
    # written beside dists/stable, so that it does not checksum itself
    release = check(["apt-ftparchive", *options, "release", "."], say=False, cwd=dists,
                    capture=True, binary=True).stdout
    with open(os.path.join(dists, "Release"), "wb") as f:
        f.write(release)
    signed = os.path.join(dists, "Release")
    signing.sign(fpr, signed, os.path.join(dists, "InRelease"), "--digest-algo", "SHA512", "--clearsign")
    signing.sign(fpr, signed, os.path.join(dists, "Release.gpg"), "--digest-algo", "SHA512", "--detach-sign")
    with open(os.path.join(folder, KEYRING), "wb") as f:
        f.write(signing.public_key(fpr, armor=False))
    write_sources(os.path.join(folder, SOURCES), homepage)
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def main(args):
    usage = "usage: python3 -m tools.apt_repository FOLDER --key KEY --homepage URL [--previous DIR] DEB..."
    folder, options, debs = None, {}, []
    while args:
        arg = args.pop(0)
        if arg in ("--key", "--homepage", "--previous") and args and arg not in options:
            options[arg] = args.pop(0)
        elif arg.startswith("-") or (folder is None and arg.endswith(".deb")):
            sys.exit(usage)
        elif folder is None:
            folder = arg
        else:
            debs.append(arg)
    if not folder or not debs or "--key" not in options or "--homepage" not in options:
        sys.exit(usage)
    shutil.rmtree(folder, ignore_errors=True)
    try:
        files = make(folder, debs, signing.fingerprint(options["--key"]), options["--homepage"],
                     options.get("--previous"))
    except Refused as refused:
        sys.exit(refusal("tools.apt_repository", refused))
    pool = [f for f in files if f.endswith(".deb")]
    print("%s: an apt repository of %d .deb files, for %s" % (folder, len(pool), url(options["--homepage"])))


if __name__ == "__main__":
    main(sys.argv[1:])
