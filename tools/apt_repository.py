#!/usr/bin/python3
# SPDX-License-Identifier: MIT

"""The signed apt repository of a release: the .deb of every Debian target,
in a folder that the publisher puts at HOMEPAGE/apt/, where apt finds it.

    tools/apt_repository.py FOLDER --key KEY --homepage URL [--previous DIR] DEB...

tools/release makes it as apt/ in the release folder; run by hand, it makes
FOLDER from the .deb files given. FOLDER holds:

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
than every one that the repository holds for its architecture.
"""

import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys

try:
    from debian import deb822, debfile
    from debian.debian_support import Version
except ImportError:
    # tools/release imports this module in every mode, also in those that make no repository
    deb822 = debfile = Version = None

SUITE = "stable"
COMPONENT = "main"
KEYRING = "daydate-archive-keyring.gpg"
SOURCES = "daydate.sources"
# where the README has the user put the keyring, which daydate.sources names
INSTALLED_KEYRING = "/etc/apt/keyrings/" + KEYRING


class Refused(Exception):
    """A repository that cannot be made: why, and what to do."""


def need_debian():
    if deb822 is None:
        raise Refused("python3-debian is missing for %s" % sys.executable,
                      "apt-get install python3-debian, and run it with Debian's /usr/bin/python3")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def fingerprint(key):
    """The fingerprint of the key KEY of the user's GnuPG keyring."""
    listing = subprocess.run(["gpg", "--batch", "--with-colons", "--fingerprint", key],
                             capture_output=True, text=True).stdout
    found = re.search(r"^fpr:+([0-9A-F]{40}):", listing, re.M)
    if not found:
        raise Refused("gpg knows no key %s" % key, "set DAYDATE_GPG_KEY to a key of your keyring")
    return found.group(1)


def control(deb):
    """The control fields of a .deb, as dpkg reads them."""
    return debfile.DebFile(deb).debcontrol()


def url(homepage):
    """Where the repository is: apt/ under the publisher's homepage."""
    return homepage.rstrip("/") + "/apt/"


def previous_repository(folder):
    """The .deb files of the repository in FOLDER (a release's folder, or
    its apt/), checked against its signed Release: {name: path}."""
    need_debian()
    apt = os.path.join(folder, "apt") if os.path.isdir(os.path.join(folder, "apt")) else folder
    release = os.path.join(apt, "dists", SUITE, "Release")
    keyring = os.path.join(apt, KEYRING)
    for path in (release, release + ".gpg", keyring):
        if not os.path.isfile(path):
            raise Refused("%s holds no apt repository: it lacks %s" % (folder, os.path.relpath(path, apt)),
                          "name the folder of the last release, or its apt/ folder")
    verified = subprocess.run(["gpgv", "--keyring", os.path.abspath(keyring), release + ".gpg", release],
                              capture_output=True, text=True)
    if verified.returncode != 0:
        raise Refused("%s does not verify with %s" % (release, keyring),
                      "name the repository as the last release made it", verified.stderr.splitlines())
    with open(release) as f:
        named = {entry["name"]: entry["sha256"] for entry in deb822.Release(f).get("SHA256", [])}
    debs = {}
    for index, digest in sorted(named.items()):
        path = os.path.join(apt, "dists", SUITE, index)
        if not os.path.isfile(path) or sha256(path) != digest:
            raise Refused("%s is not the one that %s names" % (path, release), "take the last release's apt/ as it is")
        if os.path.basename(index) != "Packages":
            continue
        with open(path) as f:
            for package in deb822.Packages.iter_paragraphs(f):
                deb = os.path.join(apt, package["Filename"])
                if not os.path.isfile(deb) or sha256(deb) != package["SHA256"]:
                    raise Refused("%s is not the one that %s names" % (deb, path),
                                  "take the last release's apt/ as it is")
                debs[os.path.basename(deb)] = deb
    if not debs:
        raise Refused("the repository in %s holds no .deb" % apt, "name the folder of the last release")
    return debs


def carried(debs, previous):
    """The .deb files of the new repository, {name: path}: the previous
    ones and the new, each new one newer than the previous of its
    architecture."""
    newest = {}
    for path in previous.values():
        fields = control(path)
        arch = fields["Architecture"]
        if arch not in newest or Version(fields["Version"]) > newest[arch]:
            newest[arch] = Version(fields["Version"])
    pool = dict(previous)
    for deb in debs:
        name = os.path.basename(deb)
        if name in previous:
            if sha256(previous[name]) != sha256(deb):
                raise Refused("the repository holds %s already, with other bytes" % name,
                              "give the new package another version (a rebuild: VERSION+bN in CHANGELOG)")
            continue
        fields = control(deb)
        arch = fields["Architecture"]
        if arch in newest and Version(fields["Version"]) <= newest[arch]:
            raise Refused("%s is not newer than %s, which the repository holds for %s"
                          % (name, newest[arch], arch), "release a newer version")
        pool[name] = deb
    return pool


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


def make(folder, debs, key, homepage, previous=None):
    """Makes the repository in FOLDER from the .deb files DEBS (and those of
    the repository in PREVIOUS), signed by KEY; returns the paths of its
    files, relative to FOLDER."""
    need_debian()
    for tool in ("apt-ftparchive", "gpg", "gpgv"):
        if not shutil.which(tool):
            raise Refused("%s is missing" % tool, "apt-get install apt-utils gnupg gpgv")
    fpr = fingerprint(key)
    pool = carried(debs, previous_repository(previous) if previous else {})
    shutil.rmtree(folder, ignore_errors=True)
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
        index = subprocess.run(["apt-ftparchive", "--arch", arch, "packages", "pool/" + COMPONENT],
                               cwd=folder, capture_output=True, check=True).stdout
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
    release = subprocess.run(["apt-ftparchive", *options, "release", "."], cwd=dists,
                             capture_output=True, check=True).stdout
    with open(os.path.join(dists, "Release"), "wb") as f:
        f.write(release)
    sign = ["gpg", "--batch", "--yes", "--local-user", fpr, "--digest-algo", "SHA512"]
    subprocess.run(sign + ["--clearsign", "--output", os.path.join(dists, "InRelease"),
                           os.path.join(dists, "Release")], check=True)
    subprocess.run(sign + ["--detach-sign", "--output", os.path.join(dists, "Release.gpg"),
                           os.path.join(dists, "Release")], check=True)

    with open(os.path.join(folder, KEYRING), "wb") as f:
        f.write(subprocess.run(["gpg", "--batch", "--export", fpr], capture_output=True, check=True).stdout)
    write_sources(os.path.join(folder, SOURCES), homepage)
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def main(args):
    usage = "usage: tools/apt_repository.py FOLDER --key KEY --homepage URL [--previous DIR] DEB..."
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
    try:
        files = make(folder, debs, options["--key"], options["--homepage"], options.get("--previous"))
    except Refused as refused:
        why, todo = refused.args[:2]
        details = refused.args[2] if len(refused.args) > 2 else []
        sys.exit("tools/apt_repository.py: %s: %s%s" % (why, todo, "".join("\n  " + d for d in details)))
    pool = [f for f in files if f.endswith(".deb")]
    print("%s: an apt repository of %d .deb files, for %s" % (folder, len(pool), url(options["--homepage"])))


if __name__ == "__main__":
    main(sys.argv[1:])
