# SPDX-License-Identifier: MIT

"""The release's signed apt repository, tried in Debian 12 roots (amd64 and
i386) as the README has a user add it: apt installs daydate from it, takes
the next release and a rebuild with a newer runtime as upgrades, refuses a
changed index, another key, no signature and a changed .deb, and leaves the
root as it was once the package and the repository's files are removed; a
rebuild's packages carry its version, and tools/release --rebuild-due says
per target whether one is due.

The repository is made by tools/apt_repository.py, as tools/release makes
it, from CI's packages of 1.0.0 (amd64 and i386), with a throwaway GnuPG
key, and is served over HTTP on 127.0.0.1. The later releases are of amd64
alone, each packed from a clone whose CHANGELOG (and version) is changed:
a rebuild VERSION+b1, then the next version. The roots are copies of
tools/try-on-debian's Debian 12 system, with curl, whose apt knows no other
repository.
"""

import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

import pytest
from debian import deb822, debfile

from conftest import TREE, as_root, clone, fails, need, need_package, package_file, run
from publishing import gpg, new_version, serving, snapshot, throwaway_key

LABELS = ["release", "install"]
BUILDS = ["release-packages", "linux-i386", "debian-roots"]
# the architectures of the Debian 12 roots, which setup.debian-roots makes
ROOTS = ("amd64", "i386")

TOOL = ["-m", "tools.apt_repository"]     # tools/apt_repository.py, run in the tree
# the publisher's address in the README's commands
EXAMPLE = "https://example.org/daydate/"
KEYRING = "daydate-archive-keyring.gpg"
PATH = "PATH=/usr/sbin:/usr/bin:/sbin:/bin"
# what differs in a root after apt has run, whatever it did: the kernel's
# and the session's folders, apt's and dpkg's logs, caches and backups,
# man-db's index (which its trigger writes anew) and the empty folders that
# apt update makes for its lists
NOT_COMPARED = re.compile(r"^(proc|dev|tmp|run|var/log|var/cache/apt|var/cache/debconf|var/cache/man"
                          r"|var/lib/dpkg/[^/]*-old|var/lib/apt/lists/(lock|partial|auxfiles))(/|$)")


# --- keys, packages and repositories

def make_repository(place, folder, debs, previous=None, key=None):
    """tools/apt_repository.py: FOLDER from the .deb files, served at the server's address."""
    command = [sys.executable, *TOOL, folder, "--key", key or place.key, "--homepage", place.url]
    if previous:
        command += ["--previous", previous]
    return run(*command, *debs, cwd=TREE, env={"GNUPGHOME": str(place.keys)})


def packed_again(place, name, version=None):
    """The .deb of a clone of the tree whose CHANGELOG names NAME at its top
    (and whose project() says VERSION), packed by the release preset."""
    tree = clone(place.folder, "tree-" + name)
    note = "Rebuilt with glibc %s." % runtime_of(place.debs["amd64"])["glibc"] if "+b" in name else \
        "A release after the first."
    new_version(tree, name, version, note)
    run("git", "-C", tree, "commit", "-q", "-a", "-m", "daydate " + name)
    for step in (["cmake", "--preset", "release"], ["cmake", "--build", "--preset", "release"],
                 ["cpack", "--preset", "package"]):
        run(*step, cwd=tree)
    packages = tree / "build" / "release" / "packages"
    return packages / ("daydate_%s_amd64.deb" % name), packages


def runtime_of(deb):
    """{source: version} of what a .deb says that it links statically."""
    fields = debfile.DebFile(deb).debcontrol()
    return {r["name"]: r["version"][1] for group in deb822.PkgRelation.parse_relations(fields["Static-Built-Using"])
            for r in group}


def packages_index(repository, arch):
    with open(repository / "dists" / "stable" / "main" / ("binary-" + arch) / "Packages") as f:
        return list(deb822.Packages.iter_paragraphs(f))


class Place:
    """What the checks of this file share: the keys, the server, the packages."""


@pytest.fixture(scope="module")
def place(tmp_path_factory):
    need("apt-ftparchive", "gpg", "gpgv", "debootstrap", "unshare", "chroot", "dpkg-deb", "rpm")
    need_package("python3-debian")
    p = Place()
    p.folder = tmp_path_factory.mktemp("apt")
    p.keys = p.folder / "gnupg"
    p.key = throwaway_key(p.keys, "daydate CI")
    p.other = throwaway_key(p.keys, "someone else")
    p.debs = {"amd64": package_file("release", r"^daydate_[^_]+_amd64\.deb$"),
              "i386": package_file("linux-i386", r"^daydate_[^_]+_i386\.deb$")}
    served = p.folder / "served"
    served.mkdir()
    p.served = served / "apt"
    with serving(served) as url:
        p.url = url
        # the first release, then a rebuild, then the next version, each
        # carrying on from the one before
        p.first = p.folder / "first"
        make_repository(p, p.first, p.debs.values())
        p.rebuild, p.rebuild_packages = packed_again(p, "1.0.0+b1")
        p.rebuilt = p.folder / "rebuilt"
        make_repository(p, p.rebuilt, [p.rebuild], previous=p.first)
        p.next, _ = packed_again(p, "1.0.1", version="1.0.1")
        p.second = p.folder / "second"
        make_repository(p, p.second, [p.next], previous=p.rebuilt)
        yield p
    run("gpgconf", "--kill", "all", env={"GNUPGHOME": str(p.keys)}, check=False)
    subprocess.run(as_root("rm", "-rf", str(p.folder)), check=False)


def publish(place, repository):
    """Puts a repository where the server serves it."""
    shutil.rmtree(place.served, ignore_errors=True)
    shutil.copytree(repository, place.served)


# --- the Debian 12 roots

class Root:
    """A copy of a Debian 12 system, and the running of a user's commands in it."""

    def __init__(self, folder):
        self.folder = folder

    def sh(self, line):
        """Runs a command line in the root as root, answering y where apt
        asks whether to go on; (exit status, what it wrote)."""
        done = subprocess.run(as_root("unshare", "--fork", "--pid", "--mount-proc=%s/proc" % self.folder,
                                      "chroot", self.folder, "env", "-i", PATH, "LC_ALL=C.UTF-8", "sh", "-c", line),
                              input="y\n", capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def ok(self, line):
        status, output = self.sh(line)
        assert status == 0, "in the Debian 12 root, %s exited with %d:\n%s" % (line, status, output[-3000:])
        return output

    def files(self):
        """Every path of the root but those that NOT_COMPARED names, with
        its kind, mode, owner and contents (a link's target)."""
        return snapshot(self.folder, NOT_COMPARED)

    def installed(self):
        """The version of daydate that dpkg has installed, or None."""
        status, output = self.sh("dpkg-query -W -f='${Status} ${Version}' daydate")
        return output.split()[-1] if status == 0 and output.startswith("install ok installed") else None


def system(arch):
    """tools/try-on-debian's Debian 12 system of ARCH, one of ROOTS, once
    with curl, whose apt then knows no repository, and which writes dpkg's
    output to no terminal (the roots have no /dev/pts): made once, by
    setup.debian-roots or else here, and kept in build/apt-repository/ARCH.
    Its dpkg keeps no list of available packages, which debootstrap leaves
    and whose priorities dpkg would write into its status at the next
    install."""
    base = Path(run(*as_root(TREE / "tools" / "try-on-debian", "--base", arch)).split("\n")[-2])
    kept = TREE / "build" / "apt-repository" / arch / "system"
    if (kept / "etc" / "apt" / "apt.conf.d" / "90no-pty").exists():
        return kept
    making = kept.with_name("making")
    making.parent.mkdir(parents=True, exist_ok=True)
    run(*as_root("rm", "-rf", making))
    run(*as_root("cp", "-a", base, making))
    root = Root(making)
    root.ok("apt-get update -q && apt-get install -q -y --no-install-recommends curl")
    root.ok("apt-get clean && rm -rf /var/lib/apt/lists/* && : >/etc/apt/sources.list && dpkg --clear-avail && "
            "echo 'Dpkg::Use-Pty \"0\";' >/etc/apt/apt.conf.d/90no-pty")
    run(*as_root("mv", making, kept))
    return kept


@pytest.fixture
def root(place, request, tmp_path):
    """A fresh copy of the Debian 12 system of the architecture that the check names."""
    arch = getattr(request, "param", ROOTS[0])
    folder = tmp_path / ("root-" + arch)
    run(*as_root("cp", "-a", system(arch), folder))
    yield Root(folder)
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


def readme_commands(what):
    """For the root (without sudo, PUBLISHER for the publisher's address):
    the README's lines that add the repository and install daydate ("add"),
    the command that it gives for the upgrade ("upgrade"), and the removal
    of the package and of the two files that the lines put in place
    ("remove")."""
    text = (TREE / "README.md").read_text()
    blocks = [b for b in re.findall(r"```sh\n(.*?)```", text, re.S) if "/etc/apt/keyrings/" in b]
    assert len(blocks) == 1, "README.md has %d blocks of commands that add the apt repository, not one" % len(blocks)
    add = [line.split("  #")[0].strip() for line in blocks[0].splitlines() if line.strip()]
    assert add and add[-1] == "sudo apt update && sudo apt install daydate", \
        "README.md's block that adds the apt repository does not end with apt install daydate:\n%s" % blocks[0]
    upgrade = re.findall(r"`(sudo apt update && sudo apt upgrade)`", text)
    assert upgrade, "README.md gives no command that upgrades from the repository"
    placed = [found.group(1) for found in (re.search(r" -\S*o (/etc/apt/\S+)", line) for line in add) if found]
    lines = {"add": add, "upgrade": upgrade[:1],
             "remove": ["sudo apt purge daydate", "sudo rm " + " ".join(placed), "sudo apt update"]}[what]
    return [line.replace("sudo ", "").replace(EXAMPLE, "PUBLISHER") for line in lines]


def follow(root, place, what):
    """Runs the README's lines that do WHAT in the root; what they wrote."""
    return "".join(root.ok(line.replace("PUBLISHER", place.url)) for line in readme_commands(what))


def runs(root):
    answer = root.ok("echo 10 | daydate")
    assert answer == "1.02.2006\n", "in the root, echo 10 | daydate wrote %r, not 1.02.2006" % answer


# --- the repository's files

def test_the_index_of_each_architecture_names_its_deb_with_its_checksum(place):
    for arch, deb in place.debs.items():
        index = packages_index(place.first, arch)
        fields = debfile.DebFile(deb).debcontrol()
        found = [(p["Package"], p["Version"], p["Architecture"], p["Filename"], p["SHA256"]) for p in index]
        expected = [("daydate", fields["Version"], arch, "pool/main/" + deb.name,
                     hashlib.sha256(deb.read_bytes()).hexdigest())]
        assert found == expected, "the index of %s:\n  expected %s\n  found    %s" % (arch, expected, found)
        pooled = place.first / "pool" / "main" / deb.name
        assert pooled.read_bytes() == deb.read_bytes(), "%s is not the release's %s" % (pooled, deb.name)


def test_release_names_every_index_and_the_release_key_signs_it_inline_and_detached(place):
    dists = place.first / "dists" / "stable"
    with open(dists / "Release") as f:
        release = deb822.Release(f)
    named = {e["name"]: e["sha256"] for e in release["SHA256"]}
    indexes = {str(p.relative_to(dists)): hashlib.sha256(p.read_bytes()).hexdigest()
               for p in dists.glob("main/binary-*/Packages*")}
    assert named == indexes, "Release names %s, where dists/stable holds %s" % (named, indexes)
    assert (release["Suite"], release["Components"], release["Architectures"]) == ("stable", "main", "amd64 i386"), \
        "Release says Suite %s, Components %s, Architectures %s" % (
            release["Suite"], release["Components"], release["Architectures"])
    keyring = place.first / KEYRING
    for signed in (["InRelease"], ["Release.gpg", "Release"]):
        done = subprocess.run(["gpgv", "--status-fd", "1", "--keyring", keyring, *(dists / s for s in signed)],
                              capture_output=True, text=True)
        assert done.returncode == 0 and "VALIDSIG %s " % place.key in done.stdout, \
            "%s does not verify with %s:\n%s" % (signed[0], KEYRING, done.stdout + done.stderr)
    inline = gpg(place.keys, "--decrypt", dists / "InRelease")
    assert inline == (dists / "Release").read_text(), "InRelease signs other text than Release"


def test_the_keyring_holds_the_release_key_alone_as_a_binary_keyring(place):
    keyring = (place.first / KEYRING).read_bytes()
    assert not keyring.startswith(b"-----BEGIN"), "%s is armoured, not a binary keyring" % KEYRING
    shown = run("gpg", "--batch", "--with-colons", "--show-keys", place.first / KEYRING,
                env={"GNUPGHOME": str(place.keys)})
    found = re.findall(r"^fpr:+([0-9A-F]{40}):", shown, re.M)
    assert found == [place.key], "%s holds the keys %s, not the release's %s alone" % (KEYRING, found, place.key)


def test_the_sources_file_names_the_repository_under_the_homepage_and_the_installed_keyring(place):
    with open(place.first / "daydate.sources") as f:
        sources = list(deb822.Deb822.iter_paragraphs(f))
    found = [dict(s) for s in sources]
    expected = [{"Types": "deb", "URIs": place.url + "apt/", "Suites": "stable", "Components": "main",
                 "Signed-By": "/etc/apt/keyrings/" + KEYRING}]
    assert found == expected, "daydate.sources:\n  expected %s\n  found    %s" % (expected, found)


def test_a_repository_keeps_every_deb_of_those_before_it(place):
    expected = {"amd64": ["1.0.0", "1.0.0+b1", "1.0.1"], "i386": ["1.0.0"]}
    found = {arch: sorted(p["Version"] for p in packages_index(place.second, arch)) for arch in expected}
    assert found == expected, "the third repository's versions: expected %s, found %s" % (expected, found)
    pool = sorted(p.name for p in (place.second / "pool" / "main").iterdir())
    assert pool == sorted([d.name for d in place.debs.values()] + [place.rebuild.name, place.next.name]), \
        "the third repository's pool holds %s" % pool


# --- what tools/apt_repository.py refuses

def changed_control(deb, folder, **fields):
    """A copy of a .deb, with control fields changed, under its own file name in FOLDER."""
    folder.mkdir(exist_ok=True)
    unpacked = folder / ("unpacked-" + deb.name)
    run("dpkg-deb", "-R", deb, unpacked)
    control = unpacked / "DEBIAN" / "control"
    with open(control) as f:
        paragraph = deb822.Deb822(f)
    for name, value in fields.items():
        paragraph[name.replace("_", "-")] = value
    control.write_text(paragraph.dump())
    made = folder / ("daydate_%s_%s.deb" % (paragraph["Version"], paragraph["Architecture"]))
    run("dpkg-deb", "--root-owner-group", "-b", unpacked, made)
    shutil.rmtree(unpacked)
    return made


def tampered_index(repository):
    """Changes the amd64 index (both forms), as whoever changed it would."""
    binary = repository / "dists" / "stable" / "main" / "binary-amd64"
    with open(binary / "Packages") as f:
        index = list(deb822.Packages.iter_paragraphs(f))
    index[0]["Description"] = index[0]["Description"].replace("day number", "day numbex", 1)
    text = "\n".join(p.dump() for p in index).encode()
    (binary / "Packages").write_bytes(text)
    with gzip.GzipFile(binary / "Packages.gz", "wb", mtime=0) as f:
        f.write(text)


@pytest.mark.parametrize("case", ["same name, other bytes", "older version", "changed index", "unsigned"])
def test_the_tool_refuses_what_would_break_the_repository_it_carries_on(place, case, tmp_path):
    previous = tmp_path / "previous"
    shutil.copytree(place.second, previous)
    debs = [place.next]
    if case == "same name, other bytes":
        debs = [changed_control(place.debs["i386"], tmp_path / "debs", Description="other bytes\n same name")]
        said = r"the repository holds daydate_1\.0\.0_i386\.deb already, with other bytes"
    elif case == "older version":
        debs = [changed_control(place.debs["amd64"], tmp_path / "debs", Version="1.0.0+b0.1")]
        said = r"daydate_1\.0\.0\+b0\.1_amd64\.deb is not newer than 1\.0\.1, which the repository holds for amd64"
    elif case == "changed index":
        tampered_index(previous)
        said = r"dists/stable/main/binary-amd64/Packages is not the one that .*/Release names"
    else:
        for name in ("InRelease", "Release.gpg"):
            (previous / "dists" / "stable" / name).unlink()
        said = r"holds no apt repository: it lacks dists/stable/Release\.gpg"
    output = fails(sys.executable, *TOOL, tmp_path / "new", "--key", place.key, "--homepage", place.url,
                   "--previous", previous, *debs, cwd=TREE, env={"GNUPGHOME": str(place.keys)})
    assert re.search(said, output), "tools/apt_repository.py on %s:\n  expected %s\n  found    %s" % (
        case, said, output.strip())
    assert not (tmp_path / "new").exists(), "tools/apt_repository.py refused, yet made %s" % (tmp_path / "new")


def test_the_release_without_a_key_says_it_leaves_the_repository_out(work):
    tree = clone(work, "release")
    (tree / "stray-file").write_text("")    # so that it stops before building anything
    env = {"DAYDATE_GPG_KEY": ""}
    output = fails(tree / "tools" / "release", cwd=tree, env=env)
    line = "tools/release: no apt/: apt takes no unsigned repository (DAYDATE_GPG_KEY names no key)"
    assert line in output.split("\n"), "tools/release without a key does not say %r:\n%s" % (line, output)
    output = fails(tree / "tools" / "release", "--previous", work, cwd=tree, env=env)
    said = "tools/release: --previous carries on the apt repository, which needs a key"
    assert said in output, "tools/release --previous without a key does not say %r:\n%s" % (said, output)


# --- a rebuild's version, and when one is due

def test_a_rebuilds_packages_carry_its_version(place):
    folder = place.rebuild_packages
    fields = debfile.DebFile(place.rebuild).debcontrol()
    assert fields["Version"] == "1.0.0+b1", "the rebuild's .deb says Version %s, not 1.0.0+b1" % fields["Version"]
    rpm = folder / "daydate-1.0.0-2.x86_64.rpm"
    said = run("rpm", "-qp", "--queryformat", "%{NAME} %{VERSION} %{RELEASE}\n", rpm, folder / "daydate-1.0.0-2.src.rpm")
    assert said == "daydate 1.0.0 2\n" * 2, "the rebuild's .rpm and source RPM say %r, not daydate 1.0.0 2" % said
    top = run("rpm", "-qp", "--changelog", rpm).split("\n")[0]
    assert top.endswith(" - 1.0.0-2"), "the rebuild's .rpm's %%changelog starts %r, not with 1.0.0-2" % top
    with open(folder / "daydate_1.0.0+b1_amd64.buildinfo") as f:
        record = deb822.Deb822(f)
    assert (record["Source"], record["Version"]) == ("daydate (1.0.0)", "1.0.0+b1"), \
        "the rebuild's .buildinfo says Source %s, Version %s" % (record["Source"], record["Version"])
    sbom = json.loads((folder / "daydate_1.0.0+b1_amd64.deb.cdx.json").read_text())
    assert sbom["metadata"]["component"]["version"] == "1.0.0+b1", \
        "the rebuild's .deb's SBOM names version %s" % sbom["metadata"]["component"]["version"]
    names = sorted(p.name for p in folder.iterdir() if p.is_file() and p.name != "SHA256SUMS")
    listed = sorted(n for n in (folder.parent / "package-files").read_text().split() if n != "SHA256SUMS")
    assert names == listed, "the rebuild's packages are %s, where package-files names %s" % (names, listed)


def offered(arch, package, state):
    """The version of a package that the archive offers now for arch."""
    if arch == run("dpkg", "--print-architecture").strip():
        return re.search(r"Candidate: (\S+)", run("apt-cache", "policy", package)).group(1)
    return run(TREE / "tools" / "sysroot", "--offered", arch, state, package).split()[1]


def test_rebuild_due_says_for_each_target_whether_its_runtime_is_the_newest_offered(place, tmp_path):
    need("apt-cache", "dpkg-deb")
    release = tmp_path / "daydate-1.0.0"
    release.mkdir()
    shutil.copy(place.debs["amd64"], release)
    # an i386 package of the same release that links an old C library
    changed_control(place.debs["i386"], release,
                    Static_Built_Using=re.sub(r"glibc \(= [^)]+\)", "glibc (= 2.36-9+deb12u1)",
                                              debfile.DebFile(place.debs["i386"]).debcontrol()["Static-Built-Using"]))
    output = run(TREE / "tools" / "release", "--rebuild-due", release)
    print(output)
    lines = output.split("\n")
    linked = runtime_of(place.debs["amd64"])
    glibc_now = offered("amd64", "libc6-dev", tmp_path / "offered")
    if glibc_now == linked["glibc"]:
        expected = "amd64: no rebuild due: glibc %s, gcc-12 %s, the newest offered" % (linked["glibc"], linked["gcc-12"])
        assert expected in lines, "tools/release --rebuild-due does not say %r:\n%s" % (expected, output)
    i386 = offered("i386", "libc6-dev", tmp_path / "offered-i386")
    expected = "i386: a rebuild is due: glibc 2.36-9+deb12u1 linked, %s offered" % i386
    found = [line for line in lines if line.startswith("i386: ")]
    assert len(found) == 1 and found[0].startswith(expected), \
        "tools/release --rebuild-due: expected one line starting %r, found %s" % (expected, found)
    entry = ["daydate (1.0.0+b1) unstable; urgency=medium", "", "  * Rebuilt with glibc %s." % i386]
    at = lines.index(entry[0]) if entry[0] in lines else -1
    assert lines[at:at + 3] == entry, "tools/release --rebuild-due does not give the entry %s:\n%s" % (entry, output)


# --- apt, in the Debian 12 roots

def test_apt_installs_as_the_readme_says_and_upgrades_to_the_rebuild_and_the_next_version(place, root):
    before = root.files()
    publish(place, place.first)
    follow(root, place, "add")
    assert root.installed() == "1.0.0", "apt installed daydate %s, not 1.0.0" % root.installed()
    runs(root)
    for repository, version in ((place.rebuilt, "1.0.0+b1"), (place.second, "1.0.1")):
        publish(place, repository)
        said = follow(root, place, "upgrade")
        print("".join(line + "\n" for line in said.split("\n") if re.match(r"^(Get|Unpacking|Setting up)", line)))
        assert root.installed() == version, "apt upgrade installed daydate %s, not %s" % (root.installed(), version)
        runs(root)
    follow(root, place, "remove")
    assert root.installed() is None, "daydate is still installed after the README's removal"
    after = root.files()
    changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
    assert not changed, "removing daydate and the repository changed the root's files: %s" % changed[:20]


def signed_by_another(place, repository):
    for name, flag in (("InRelease", "--clearsign"), ("Release.gpg", "--detach-sign")):
        target = repository / "dists" / "stable" / name
        target.unlink()
        gpg(place.keys, "--local-user", place.other, flag, "--output", target, repository / "dists" / "stable" / "Release")


def unsigned(place, repository):
    for name in ("InRelease", "Release.gpg"):
        (repository / "dists" / "stable" / name).unlink()


def changed_deb(place, repository):
    deb = repository / "pool" / "main" / place.debs["amd64"].name
    data = bytearray(deb.read_bytes())
    data[-100] ^= 1
    deb.write_bytes(bytes(data))


# each fault, and the line of apt's that says why it refuses
FAULTS = {
    "changed Packages": (lambda place, repository: tampered_index(repository),
                         r"^E: Failed to fetch \S+/apt/dists/stable/main/binary-amd64/Packages\.gz\s+"
                         r"(Hash Sum mismatch|File has unexpected size)"),
    "another key": (signed_by_another, r"^E: The repository '\S+/apt stable InRelease' is not signed\.$"),
    "unsigned": (unsigned, r"^E: The repository '\S+/apt stable Release' is not signed\.$"),
    "changed .deb": (changed_deb, r"^E: Failed to fetch \S+/apt/pool/main/daydate_1\.0\.0_amd64\.deb\s+"
                                  r"Hash Sum mismatch"),
}


@pytest.mark.parametrize("fault", list(FAULTS))
def test_apt_refuses_a_repository_that_is_not_the_publishers(place, root, fault, tmp_path):
    spoil, refusal = FAULTS[fault]
    repository = tmp_path / "spoilt"
    shutil.copytree(place.first, repository)
    spoil(place, repository)
    publish(place, repository)
    status, said = 0, ""
    for line in readme_commands("add"):
        status, output = root.sh(line.replace("PUBLISHER", place.url))
        said += output
        if status:
            break
    print("%s:\n%s" % (fault, "".join(line + "\n" for line in said.split("\n") if re.match(r"^(E|W|Err):", line))))
    assert status != 0, "with %s, the README's commands passed:\n%s" % (fault, said)
    assert re.search(refusal, said, re.M), "with %s, apt did not say %s:\n%s" % (fault, refusal, said)
    if fault == "another key":
        assert "NO_PUBKEY %s" % place.other[-16:] in said, "apt does not name the other key %s:\n%s" % (
            place.other[-16:], said)
    assert root.installed() is None, "with %s, apt installed daydate %s" % (fault, root.installed())
    assert not (root.folder / "usr" / "bin" / "daydate").exists(), "with %s, /usr/bin/daydate is there" % fault


@pytest.mark.parametrize("root", ["i386"], indirect=True)
def test_apt_installs_the_i386_package_that_the_repository_carries_on(place, root):
    before = root.files()
    publish(place, place.second)
    follow(root, place, "add")
    assert root.installed() == "1.0.0", "apt installed daydate %s on i386, not 1.0.0" % root.installed()
    uname = root.ok("dpkg --print-architecture")
    assert uname == "i386\n", "the root's dpkg says it is %r, not i386" % uname
    runs(root)
    follow(root, place, "remove")
    after = root.files()
    changed = sorted(p for p in set(before) | set(after) if before.get(p) != after.get(p))
    assert not changed, "removing daydate and the repository changed the i386 root's files: %s" % changed[:20]
