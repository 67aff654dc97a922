# SPDX-License-Identifier: MIT

"""tools/release: --reuse with throwaway keys makes one folder, one
SHA256SUMS, every signature verified, the unsigned bytes CI's own, the
signed program rebuilt the same; a placeholder or unsafe publisher refused,
a draft marked as such; a runtime older than the archive offers refused.

The release is made in the tree itself from CI's builds of every packing
workflow (--reuse), signed with a GnuPG key and a code-signing certificate
made for it; the draft in a clone of the tree of its own, whose presets
pack one workflow alone; the check of the runtime on copies of the build
folder of linux-s390x.
"""

import gzip
import hashlib
import os
import re
import shutil
import subprocess
import tarfile
import zipfile
from pathlib import Path

import pytest
from debian import deb822

from conftest import (HERE, PUBLISHER, TREE, as_root, build, clone, cross_targets, need, packages, package_file,
                      read_json, run, sbom_validate, version)
from publishing import one_workflow, throwaway_key

LABELS = ["release", "cross"]
BUILDS = ["release", "release-packages", "win32", "wasi", "cyclonedx", "linux-*"]

RELEASE = TREE / "tools" / "release"
SIGNING = ("DAYDATE_GPG_KEY", "DAYDATE_AUTHENTICODE_P12", "DAYDATE_AUTHENTICODE_PASSWORD_FILE",
           "DAYDATE_AUTHENTICODE_TIMESTAMP")
PLACEHOLDER = "Placeholder Publisher <placeholder@daydate.invalid>"
# what names a placeholder publisher, in any file
PLACEHOLDER_RE = re.compile(rb"placeholder@daydate\.invalid|daydate\.invalid/placeholder")


def environment(drop=(), **settings):
    """The environment without the signing settings and those named in
    drop, with these settings."""
    return {**{k: v for k, v in os.environ.items() if k not in SIGNING + tuple(drop)}, **settings}


def release(*args, cwd=TREE, env=None):
    """tools/release of the tree at cwd: its exit status and what it wrote on both outputs."""
    done = subprocess.run([Path(cwd) / "tools" / "release", *args], cwd=cwd, env=env or environment(),
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, done.stdout


def refused(*args, cwd=TREE, env=None):
    """tools/release must fail; what it wrote."""
    status, said = release(*args, cwd=cwd, env=env)
    assert status != 0, "tools/release %s succeeded:\n%s" % (" ".join(args), said[-3000:])
    return said


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def sums(folder):
    """SHA256SUMS of a folder: {name: digest}."""
    found = {}
    for line in (Path(folder) / "SHA256SUMS").read_text().splitlines():
        digest, name = line.split("  ", 1)
        found[name] = digest
    return found


def sums_match(folder):
    """Every file that SHA256SUMS names has its checksum."""
    wrong = [n for n, d in sums(folder).items() if not (Path(folder) / n).is_file() or sha256(Path(folder) / n) != d]
    assert not wrong, "%s/SHA256SUMS does not match %s" % (folder, ", ".join(wrong))


def cleaned(work):
    """Removes a folder, as root, where a build may have left what the user cannot."""
    subprocess.run(as_root("rm", "-rf", str(work)), check=False)


# --- tools/release --check-runtime: a target of another processor links the
# newest runtime that Debian's archive offers for it

def s390x():
    packages("linux-s390x")
    return build("linux-s390x")


def newest_libc(folder):
    """The version of libc6-dev that tools/sysroot downloaded into the build folder."""
    for line in (Path(folder) / "sysroot" / "packages").read_text().splitlines():
        fields = line.split("\t")
        if fields[0] == "libc6-dev":
            return fields[1]
    raise AssertionError("%s/sysroot/packages names no libc6-dev" % folder)


def build_copy(work, cache):
    """A copy of linux-s390x's build folder as tools/release reads it, its
    DAYDATE_CROSS_RUNTIME the given one and its runtime as a build
    downloaded it before the archive's last update (libc6-dev 2.36-8)."""
    original, copy = s390x(), work / cache / "build"
    (copy / "sysroot").mkdir(parents=True)
    (copy / "CMakeFiles").mkdir()
    for found in original.glob("CMakeFiles/[0-9]*"):
        shutil.copytree(found, copy / "CMakeFiles" / found.name)
    shutil.copytree(original / "sysroot" / "apt", copy / "sysroot" / "apt")
    lines = (original / "CMakeCache.txt").read_text().split("\n")
    lines = ["DAYDATE_CROSS_RUNTIME:STRING=" + cache if line.startswith("DAYDATE_CROSS_RUNTIME:") else line
             for line in lines]
    (copy / "CMakeCache.txt").write_text("\n".join(lines))
    rows = []
    for line in (original / "sysroot" / "packages").read_text().splitlines():
        fields = line.split("\t")
        if fields[0] == "libc6-dev":
            fields[1] = "2.36-8"
        rows.append("\t".join(fields) + "\n")
    (copy / "sysroot" / "packages").write_text("".join(rows))
    return copy


@pytest.mark.parametrize("cache, said", [
    ("debian", r"^tools/release: build links libc6-dev:s390x 2\.36-8, not {newest} that the archive offers "
               r"for s390x: configure it again"),
    ("cross", r"^tools/release: build links the cross compiler's own runtime, not Debian's newest for s390x: "
              r"configure it with -DDAYDATE_CROSS_RUNTIME=debian"),
], ids=["older-runtime", "cross-compilers-runtime"])
def test_release_refuses_a_target_runtime_older_than_the_archive_offers(work, cache, said):
    copy = build_copy(work, cache)
    log = refused("--check-runtime", copy)
    pattern = said.format(newest=re.escape(newest_libc(s390x())))
    assert re.search(pattern, log, re.M), \
        "tools/release does not say why, nor what to do: no line matches %s in:\n%s" % (pattern, log)


def test_release_takes_the_newest_runtime_of_the_target():
    status, log = release("--check-runtime", s390x())
    assert status == 0, "tools/release refuses linux-s390x's own runtime:\n" + log
    line = "linux-s390x: libc6-dev:s390x %s, the newest offered" % newest_libc(s390x())
    assert line in log.splitlines(), "tools/release does not say %r:\n%s" % (line, log)


# --- tools/release refuses a placeholder or unsafe publisher; --draft

DRAFT_CONTACT = "Ann Example <ann@example.org>"


@pytest.fixture(scope="module")
def draft_tree(tmp_path_factory):
    work = tmp_path_factory.mktemp("draft")
    yield clone(work, "draft")
    cleaned(work)


@pytest.mark.parametrize("given, missing", [
    ({}, 'DAYDATE_CONTACT="Name <address>" and DAYDATE_HOMEPAGE=URL'),
    ({"DAYDATE_HOMEPAGE": "https://example.org/"}, 'DAYDATE_CONTACT="Name <address>"'),
    ({"DAYDATE_CONTACT": DRAFT_CONTACT}, "DAYDATE_HOMEPAGE=URL"),
    ({"DAYDATE_CONTACT": PLACEHOLDER, "DAYDATE_HOMEPAGE": "https://example.org/"}, 'DAYDATE_CONTACT="Name <address>"'),
], ids=["none", "homepage", "contact", "placeholder-contact"])
def test_release_refuses_a_placeholder_publisher_in_one_line(draft_tree, given, missing):
    said = refused(cwd=draft_tree, env=environment(PUBLISHER, **given))
    expected = ("tools/release: the packages would name a placeholder publisher: set %s (in the environment or a "
                "--publisher file), or make a draft with --draft\n" % missing)
    assert said == expected, "given %s, tools/release says\n%s\nnot\n%s" % (given or "none", said, expected)


@pytest.mark.parametrize("setting", [
    "DAYDATE_CONTACT=Ann <ann@example.org>$(touch {ran})",
    "DAYDATE_HOMEPAGE=https://example.org/`touch {ran}`",
    "DAYDATE_CONTACT=%s\nX: y" % PLACEHOLDER,
], ids=["command", "backquotes", "not-a-setting"])
def test_release_refuses_an_unsafe_publisher_file_and_runs_nothing(draft_tree, work, setting):
    # a value that a shell would run is refused as configure refuses it, and not run
    ran, file = work / "ran", work / "publisher"
    file.write_text(setting.format(ran=ran) + "\n")
    said = refused("--publisher", file, cwd=draft_tree, env=environment(PUBLISHER))
    assert re.match(r'tools/release: ([^ ]+ is "|%s:2 is not a setting)' % re.escape(str(file)), said), \
        "tools/release refuses %r without saying why:\n%s" % (setting, said)
    assert said.count("\n") == 1 and said.endswith("\n"), "tools/release says why in more than one line:\n" + said
    assert not ran.exists(), "a setting's value ran as a command: %r" % setting


@pytest.fixture(scope="module")
def draft(draft_tree, tmp_path_factory):
    """A draft, made in the clone, of a release whose presets pack the
    package workflow alone, with the contact from a --publisher file and the
    homepage left a placeholder: its folder and what tools/release said."""
    need("dpkg-deb", "rpmbuild")
    one_workflow(draft_tree)
    run("git", "-c", "user.name=CI", "-c", "user.email=ci@example.org", "commit", "-q", "-am",
        "Pack the package workflow alone", cwd=draft_tree)
    file = tmp_path_factory.mktemp("draft-publisher") / "publisher"
    file.write_text('# the publisher\nDAYDATE_CONTACT="%s"\n' % DRAFT_CONTACT)
    status, log = release("--publisher", file, "--draft", "--no-sources", cwd=draft_tree, env=environment(PUBLISHER))
    assert status == 0, "tools/release --draft exited with %d:\n%s" % (status, log[-4000:])
    v = run("cmake", "-DFILE=CMakeLists.txt", "-P", "cmake/version.cmake", cwd=draft_tree).strip()
    return draft_tree / "build" / "dist" / ("daydate-%s-draft" % v), log, v


def test_draft_folder_says_that_it_is_a_draft(draft):
    dist = draft[0]
    found = sorted(p.name for p in dist.parent.iterdir())
    assert found == [dist.name], "build/dist holds %s, not %s alone" % (found, dist.name)
    sums_match(dist)


def test_draft_sha256sums_names_draft_and_the_packages(draft, draft_tree):
    run("cmake", "--preset", "release", "-B", "build/names", "-DBUILD_TESTING=OFF", cwd=draft_tree)
    names = [n for n in (draft_tree / "build" / "names" / "package-files").read_text().split() if n != "SHA256SUMS"]
    expected = sorted(["DRAFT", *names])
    found = sorted(sums(draft[0]))
    assert found == expected, "the draft's SHA256SUMS names\n  %s\nnot\n  %s" % (
        "\n  ".join(found), "\n  ".join(expected))


def test_draft_says_what_is_a_placeholder(draft):
    dist, log, v = draft
    expected = ("A draft of daydate %s, not a release: do not publish it.\n"
                "Its packages name a placeholder for DAYDATE_HOMEPAGE.\n" % v)
    found = (dist / "DRAFT").read_text()
    assert found == expected, "DRAFT says\n%s\nnot\n%s" % (found, expected)
    line = "tools/release: a draft: the packages name a placeholder for DAYDATE_HOMEPAGE"
    assert line in log.splitlines(), "tools/release does not say %r:\n%s" % (line, log[-3000:])


def test_draft_packages_name_the_contact_of_the_publisher_file(draft):
    # by the configure of the workflow
    deb, = draft[0].glob("daydate_*.deb")
    found = [run("dpkg-deb", "-f", deb, field).strip() for field in ("Maintainer", "Homepage")]
    expected = [DRAFT_CONTACT, "https://daydate.invalid/placeholder/"]
    assert found == expected, "the draft's .deb names Maintainer and Homepage %s, not %s" % (found, expected)


def test_draft_says_what_no_sources_leaves_out(draft):
    said = "tools/release: no sources/ (--no-sources): the packages' written offer stands alone for glibc "
    assert any(line.startswith(said) for line in draft[1].splitlines()), \
        "tools/release does not say %r...:\n%s" % (said, draft[1][-3000:])


# --- tools/release --reuse in the tree, with throwaway keys

def every_build_packed():
    """The builds of every packing workflow, packed by their setups."""
    for preset in ["release", "win32", "wasi"] + ["linux-" + t["arch"] for t in cross_targets()]:
        packages(preset)


def test_release_refuses_an_untracked_file():
    # a stray file is refused before anything is built; unsigned is said first
    need("dpkg-deb", "rpm")
    stray = TREE / "stray-file"
    stray.touch()
    try:
        said = refused()
    finally:
        stray.unlink()
    assert re.search(r"^  stray-file$", said, re.M), "tools/release does not name the stray file:\n" + said
    assert "unsigned: SHA256SUMS and the .rpm files get no signature" in said, \
        "tools/release does not say, without keys, that the release is unsigned:\n" + said


def test_release_reuse_refuses_packages_of_another_commit():
    every_build_packed()
    stamp = build("release") / "packed-commit"
    packed = stamp.read_bytes()
    stamp.write_text("0" * 40 + "\n")
    try:
        said = refused("--reuse")
    finally:
        stamp.write_bytes(packed)
    head = run("git", "rev-parse", "HEAD").strip()
    pattern = r"/build/release holds packages of commit 0{40}, not of %s" % head
    assert re.search(pattern, said), "tools/release does not name the build folder and the commits:\n" + said


def test_release_reuse_refuses_packages_of_another_publisher():
    every_build_packed()
    said = refused("--reuse", env=environment(DAYDATE_CONTACT="Someone Else <else@example.org>"))
    pattern = (r"/build/release holds packages of another publisher: DAYDATE_CONTACT=%s .*, not "
               r"DAYDATE_CONTACT=Someone Else" % re.escape(PUBLISHER["DAYDATE_CONTACT"]))
    assert re.search(pattern, said), "tools/release does not name the build folder and both publishers:\n" + said


@pytest.fixture(scope="module")
def keys(tmp_path_factory):
    """The publisher's keys, made here: a GnuPG key and a self-signed
    code-signing certificate in a PKCS#12 file with a password."""
    need("gpg", "openssl")
    folder = tmp_path_factory.mktemp("keys")
    folder.chmod(0o700)
    gnupg = folder / "gnupg"
    env = {"GNUPGHOME": str(gnupg)}
    fingerprint = throwaway_key(gnupg, "daydate CI")
    run("openssl", "req", "-x509", "-newkey", "rsa:3072", "-nodes", "-keyout", folder / "code.key",
        "-out", folder / "code.pem", "-days", "1", "-subj", "/CN=daydate CI", "-addext",
        "extendedKeyUsage=codeSigning")
    (folder / "password").write_text(run("openssl", "rand", "-hex", "16"))
    run("openssl", "pkcs12", "-export", "-inkey", folder / "code.key", "-in", folder / "code.pem",
        "-out", folder / "code.p12", "-passout", "file:%s" % (folder / "password"))
    yield {"folder": folder, "gnupg": gnupg, "fingerprint": fingerprint}
    subprocess.run(["gpgconf", "--kill", "all"], env={**os.environ, **env}, check=False)
    cleaned(folder)


def first_fingerprint(listing):
    """The first fingerprint of a gpg --with-colons listing."""
    for line in listing.splitlines():
        fields = line.split(":")
        if fields[0] == "fpr":
            return fields[9]
    raise AssertionError("gpg lists no fingerprint:\n" + listing)


@pytest.fixture(scope="module")
def released(keys):
    """tools/release --reuse, signed with the keys: the release's folder and what it said."""
    need("gpg", "openssl", "osslsigncode", "rpm", "rpmsign", "rpmlint", "node", "rpm2cpio", "cpio", "dpkg-deb",
         "apt-get")
    every_build_packed()
    folder = keys["folder"]
    status, log = release("--reuse", env=environment(
        GNUPGHOME=str(keys["gnupg"]), DAYDATE_GPG_KEY=keys["fingerprint"],
        DAYDATE_AUTHENTICODE_P12=str(folder / "code.p12"),
        DAYDATE_AUTHENTICODE_PASSWORD_FILE=str(folder / "password")))
    print(log)
    assert status == 0, "tools/release --reuse exited with %d:\n%s" % (status, log[-4000:])
    return TREE / "build" / "dist" / ("daydate-" + version("release")), log


def public_key():
    return "daydate-%s-signing-key.asc" % version("release")


def test_release_reuse_builds_only_the_workflow_whose_program_it_signs(released):
    # every workflow's packages are CI's own, but for the signed .zip's
    found = [line for line in released[1].splitlines() if re.fullmatch(r"=== the [^ ]+ workflow", line)]
    assert found == ["=== the win32 workflow"], "tools/release --reuse built %s" % found


def test_release_sha256sums_matches_and_names_every_other_file(released):
    dist = released[0]
    sums_match(dist)
    files = sorted(str(p.relative_to(dist)) for p in dist.rglob("*")
                   if p.is_file() and p.name not in ("SHA256SUMS", "SHA256SUMS.asc"))
    assert sorted(sums(dist)) == files, "SHA256SUMS names\n  %s\nwhere the release holds\n  %s" % (
        "\n  ".join(sorted(sums(dist))), "\n  ".join(files))


def test_release_holds_every_package_the_key_and_the_sources(released):
    # every package of every packing build, the public key, its fingerprint and the sources
    named = set()
    for listing in (TREE / "build").glob("*/package-files"):
        named |= set(listing.read_text().split())
    found = sorted(sums(released[0]))
    # and the signed repositories, whose checks are their own (test_apt_repository, test_dnf_repository)
    repositories = {n for n in found if n.startswith(("apt/", "rpm/"))}
    for signed in ("apt/dists/stable/InRelease", "rpm/repodata/repomd.xml.asc"):
        assert signed in repositories, "the release's SHA256SUMS names no %s" % signed
    expected = sorted((named | {public_key(), "SIGNING-KEY-FINGERPRINT"} | repositories |
                       {n for n in found if n.startswith("sources/")}) - {"SHA256SUMS"})
    assert found == expected, "the release's SHA256SUMS names\n  %s\nnot\n  %s" % (
        "\n  ".join(found), "\n  ".join(expected))


def linked_sources():
    """Each (source package, version) that a build's built-using names."""
    wanted = set()
    for path in (TREE / "build").glob("*/built-using"):
        for relation in deb822.PkgRelation.parse_relations(path.read_text().strip()):
            for r in relation:
                if r["version"] and r["version"][0] == "=":
                    wanted.add((r["name"], r["version"][1]))
    return sorted(wanted)


def test_release_sources_hold_each_c_library_whole_or_say_it_lacks_it(released):
    # for each C library version that a build's notices name, its Debian
    # source package whole, as its .dsc names its files, or the one line that
    # says that the release lacks it
    dist, log = released
    wanted = linked_sources()
    assert wanted, "no build's built-using names a source package"
    fetched = []
    for package, v in wanted:
        dsc = dist / "sources" / ("%s_%s.dsc" % (package, re.sub(r"^[0-9]+:", "", v)))
        if dsc.is_file():
            with open(dsc, encoding="utf-8") as f:
                files = deb822.Dsc(f)["Checksums-Sha256"]
            wrong = [f["name"] for f in files if not (dsc.parent / f["name"]).is_file()
                     or sha256(dsc.parent / f["name"]) != f["sha256"]]
            assert files and not wrong, "%s names files that sources/ lacks or that differ: %s" % (dsc.name, wrong)
            fetched.append("%s %s" % (package, v))
        else:
            pattern = (r"^tools/release: sources/ lacks %s, which apt-get source cannot get \(.+\); the packages' "
                       r"written offer stands$" % re.escape("%s %s" % (package, v)))
            assert re.search(pattern, log, re.M), "the release lacks %s %s and does not say so" % (package, v)
    if not fetched:
        pytest.skip("the archive gave none of the sources that the packages name: %s" % wanted)
    print("sources/ holds whole: " + ", ".join(fetched))


def unpack(package, into):
    """A package's files, as its own tool unpacks them, into the folder."""
    into.mkdir()
    name = package.name
    if name.endswith(".rpm"):
        run("cpio", "-idm", "--quiet", input=run("rpm2cpio", package, binary=True), cwd=into, binary=True)
    elif name.endswith(".deb"):
        run("dpkg-deb", "-R", package, into / "root")
    elif name.endswith(".zip"):
        with zipfile.ZipFile(package) as z:
            z.extractall(into)
    elif name.endswith((".tar.gz", ".tgz")):
        with tarfile.open(package) as t:
            t.extractall(into)


def naming_a_placeholder(folder):
    """The files under the folder that name a placeholder publisher."""
    return sorted(p for p in Path(folder).rglob("*") if p.is_file() and not p.is_symlink()
                  and PLACEHOLDER_RE.search(p.read_bytes()))


@pytest.fixture(scope="module")
def unpacked(released, tmp_path_factory):
    """Each file of the release, unpacked into a folder of its name, the
    manual page and the changelog in the packages unzipped."""
    folder = tmp_path_factory.mktemp("unpacked")
    for f in sorted(released[0].iterdir()):
        if f.is_file():
            unpack(f, folder / f.name)
    # the source RPM's tarball is the release's, checked on its own
    for gz in list(folder.rglob("*.gz")):
        if gz.is_file() and not gz.name.endswith(".tar.gz"):
            gz.with_suffix("").write_bytes(gzip.decompress(gz.read_bytes()))
            gz.unlink()
    yield folder
    cleaned(folder)


def source_tarball():
    return package_file("release", r"^daydate-%s\.tar\.gz$" % re.escape(version("release"))).name


def test_release_names_no_placeholder_publisher_but_in_the_source_tarball(released, unpacked):
    # every file as it is (the .rpm's header, the texts), and what the packages hold
    source = unpacked / source_tarball()
    found = [p for p in naming_a_placeholder(released[0]) + naming_a_placeholder(unpacked)
             if source not in p.parents]
    assert not found, "files of the release name a placeholder publisher:\n  " + "\n  ".join(map(str, found))


def test_source_tarball_names_a_placeholder_in_the_commits_own_files_alone(unpacked):
    tracked = sorted(run("git", "grep", "-lE", PLACEHOLDER_RE.pattern.decode()).split())
    assert tracked, "no file of the commit names the placeholders, as cmake/publisher.cmake must"
    top = unpacked / source_tarball() / source_tarball()[:-len(".tar.gz")]
    found = sorted(str(p.relative_to(top)) for p in naming_a_placeholder(top))
    assert found == tracked, "the source tarball's files that name a placeholder are\n  %s\n" \
        "not the commit's own\n  %s" % ("\n  ".join(found), "\n  ".join(tracked))


def test_source_rpm_holds_the_release_source_tarball_and_its_recipe(released, unpacked):
    source_rpm, = unpacked.glob("*.src.rpm")
    files = sorted(p for p in source_rpm.rglob("*") if p.is_file())
    assert len(files) == 2, "the source RPM holds %s, not the source tarball and its recipe" % [p.name for p in files]
    tarballs = [p for p in files if p.name.endswith(".tar.gz")]
    assert tarballs, "the source RPM holds no tarball"
    for tarball in tarballs:
        assert tarball.read_bytes() == (released[0] / tarball.name).read_bytes(), \
            "the source RPM's %s is not the release's" % tarball.name


def test_signing_key_fingerprint_names_the_key_that_signed(released, keys):
    found = (released[0] / "SIGNING-KEY-FINGERPRINT").read_text()
    expected = "%s  %s\n" % (keys["fingerprint"], public_key())
    assert found == expected, "SIGNING-KEY-FINGERPRINT says %r, not %r" % (found, expected)


def test_sha256sums_signature_verifies(released, keys):
    dist = released[0]
    run("gpg", "--verify", dist / "SHA256SUMS.asc", dist / "SHA256SUMS", env={"GNUPGHOME": str(keys["gnupg"])})


def test_sha256sums_signature_verifies_with_the_release_key_alone(released, keys, work):
    # as a downloader checks it
    dist, home = released[0], work / "downloader"
    home.mkdir(mode=0o700)
    env = {"GNUPGHOME": str(home)}
    try:
        run("gpg", "--batch", "--quiet", "--import", dist / public_key(), env=env)
        found = first_fingerprint(run("gpg", "--with-colons", "--list-keys", env=env))
        assert found == keys["fingerprint"], \
            "the release's key is %s, not %s that signed" % (found, keys["fingerprint"])
        run("gpg", "--batch", "--verify", dist / "SHA256SUMS.asc", dist / "SHA256SUMS", env=env)
    finally:
        subprocess.run(["gpgconf", "--kill", "all"], env={**os.environ, **env}, check=False)


def test_rpm_verifies_every_rpm_against_the_publisher_key(released, work):
    dist, root = released[0], work / "release-root"
    root.mkdir()
    run("rpm", "--root", root, "--initdb")
    run("rpm", "--root", root, "--import", dist / public_key())
    rpms = sorted(p.name for p in dist.glob("*.rpm"))
    assert rpms, "the release holds no .rpm"
    for name in rpms:
        found = run("rpm", "--root", root, "-K", name, cwd=dist).strip()
        assert found == "%s: digests signatures OK" % name, "rpm -K says: " + found


def test_rpmlint_finds_no_error_in_the_signed_rpm_and_source_rpm(released, work):
    # with the key in the rpm database that it reads (named by the .rpmmacros
    # of a HOME of its own): no unknown key, no missing signature
    dist, home = released[0], work / "rpmlint"
    (home / "db").mkdir(parents=True)
    (home / ".rpmmacros").write_text("%%_dbpath %s\n" % (home / "db"))
    env = {"HOME": str(home)}
    run("rpm", "--initdb", env=env)
    run("rpm", "--import", dist / public_key(), env=env)
    rpm = dist / package_file("release", r"(?<!\.src)\.rpm$").name
    source_rpm = dist / package_file("release", r"\.src\.rpm$").name
    report = run("rpmlint", "-c", "packaging/rpmlint.toml", "-r", "packaging/rpmlintrc", rpm, source_rpm,
                 env=env, check=False)
    found = re.findall(r"^ *([0-9]+) packages and .* checked; ([0-9]+) errors", report, re.M)
    assert found == [("2", "0")], "rpmlint on the release's x86-64 .rpm and source RPM:\n" + report


@pytest.fixture(scope="module")
def signed_exe(released, tmp_path_factory):
    """The release's daydate.exe, from its .zip."""
    folder = tmp_path_factory.mktemp("release-zip")
    with zipfile.ZipFile(released[0] / package_file("win32", r"\.zip$").name) as z:
        z.extractall(folder)
    found = list(folder.rglob("daydate.exe"))
    assert len(found) == 1, "the release's .zip holds %d daydate.exe, not one" % len(found)
    return found[0]


def test_release_exe_carries_a_signature_that_verifies(signed_exe, keys):
    run("osslsigncode", "verify", "-CAfile", keys["folder"] / "code.pem", "-in", signed_exe)


def test_release_msi_carries_a_signature_that_verifies(released, keys):
    msi = [p for p in released[0].glob("*-win32.msi")]
    assert len(msi) == 1, "the release holds %d installers, not one" % len(msi)
    run("osslsigncode", "verify", "-CAfile", keys["folder"] / "code.pem", "-in", msi[0])


def test_release_exe_without_its_signature_is_ci_tested_program(released, signed_exe, work):
    unsigned = work / "unsigned.exe"
    run("osslsigncode", "remove-signature", "-in", signed_exe, "-out", unsigned)
    tested = build("win32") / "daydate.exe"
    assert unsigned.read_bytes() == tested.read_bytes(), \
        "the signed daydate.exe without its signature is not CI's tested program, %s" % tested
    assert "sha256 " + sha256(tested) in released[1], \
        "the release does not print the tested program's checksum, sha256 %s" % sha256(tested)


def test_release_sboms_name_their_packages_and_are_valid(released):
    # signed packages included
    dist = released[0]
    sboms = sorted(dist.glob("*.cdx.json"))
    assert sboms, "the release holds no SBOM"
    for sbom in sboms:
        found = read_json(sbom)["metadata"]["component"]["hashes"][0]["content"]
        package = dist / sbom.name[:-len(".cdx.json")]
        assert found == sha256(package), "%s names another package than the release's %s, by SHA-256" % (
            sbom.name, package.name)
    sbom_validate(*sboms)


def test_release_records_of_the_builds_read_and_match(released):
    dist = released[0]
    records = [("deb-buildinfo", p) for p in sorted(dist.glob("*.buildinfo"))] + \
              [("record", p) for p in sorted(dist.glob("*.build-record"))]
    assert records, "the release holds no record of a build"
    for kind, record in records:
        run(HERE / "check-buildinfo", kind, record)


def test_release_unsigned_files_are_ci_own(released):
    # every file that no signature changes has the bytes that one of CI's own
    # builds made (the dynamic build names its .deb and tarball as the
    # release build does); a signed package's SBOM and record name it
    dist, others = released[0], []
    for name in sorted(sums(dist)):
        if re.search(r"(\.rpm|-win32\.(zip|msi)|\.rpm\.cdx\.json|-win32\.(zip|msi)\.cdx\.json"
                     r"|-win32\.zip\.build-record)$", name):
            continue
        if name in (public_key(), "SIGNING-KEY-FINGERPRINT") or name.startswith("sources/"):
            continue    # the publisher's, and Debian's, checked on their own
        if name.startswith(("apt/", "rpm/")) and not name.startswith("apt/pool/"):
            continue    # the repositories' own files, which their own checks hold to the packages
        # a .deb in the apt repository's pool is the one beside the others
        copies = sorted((TREE / "build").glob("*/packages/" + name.rsplit("/", 1)[-1]))
        if not any(c.read_bytes() == (dist / name).read_bytes() for c in copies):
            others.append("%s (CI's: %s)" % (name, ", ".join(str(c.relative_to(TREE)) for c in copies) or "none"))
    assert not others, "files of the release differ from every one that CI's builds made:\n  " + "\n  ".join(others)
