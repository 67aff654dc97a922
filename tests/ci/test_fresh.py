# SPDX-License-Identifier: MIT

"""The documents' install lines, each tried where nothing else is installed:
in a copy of tools/try-on-debian's bare Debian 12 root (debootstrap
--variant=minbase, with man-db), apt installs exactly the packages of one line, read from
the document, and the commands of its code block then pass in a clone of the
tree's last commit. README.md's line builds, runs and tests the program, and
without what only packing needs its packing stops, naming the packages that
the packing line of doc/packages.md adds; that line makes the release
packages, which are byte for byte this machine's (CI's setup.release-packages);
README.md's WebAssembly line makes the module and its packages, which are
this machine's too (setup.wasi).

The roots take this machine's Debian archive (its sources that Debian's
archive keyring signs), and share one folder of downloaded packages,
build/fresh/archives. The roots run the commands with CI's flags and
publisher, so that their packages can be compared with CI's.
"""

import os
import shutil
import subprocess
import time
from pathlib import Path

import pytest
from debian import deb822

from conftest import PUBLISHER, RECORDS, TREE, apt_installs, as_root, need, run, shell_blocks

LABELS = ["install", "package", "wasi"]
BUILDS = ["release-packages", "wasi", "debian-roots"]

WORK = TREE / "build" / "fresh"
ARCHIVES = WORK / "archives"
DEBIAN_KEYRING = "/usr/share/keyrings/debian-archive-keyring.gpg"
PATH = "PATH=/usr/sbin:/usr/bin:/sbin:/bin"
# the environment of CI's builds that their bytes depend on
PASSED = ["CXXFLAGS", *PUBLISHER]


def block(document, preset):
    """The one code block of the document that runs the workflow PRESET and
    installs packages with apt-get; its commands (conftest.shell_blocks)."""
    found = [b for b in shell_blocks(document)
             if apt_installs(b) and any(words == ["cmake", "--workflow", "--preset", preset] for _, words, _ in b)]
    assert len(found) == 1, "%s has %d code blocks that install packages and run cmake --workflow --preset %s, " \
        "not one" % (document, len(found), preset)
    return found[0]


def debian_sources():
    """This machine's apt sources of Debian's archive, in deb822 (the
    paragraphs that Debian's archive keyring signs)."""
    paragraphs = []
    for path in sorted(Path("/etc/apt/sources.list.d").glob("*.sources")):
        with open(path, encoding="utf-8") as f:
            paragraphs += [p for p in deb822.Deb822.iter_paragraphs(f) if p.get("Signed-By") == DEBIAN_KEYRING]
    assert paragraphs, "no file of /etc/apt/sources.list.d/*.sources names an archive signed by " + DEBIAN_KEYRING
    return "\n".join(str(p) for p in paragraphs)


class Root:
    """A copy of the bare Debian 12 root, and the commands run in it."""

    def __init__(self, folder, line):
        self.folder, self.line = folder, line
        self.times, self.notes = [], []

    def sh(self, command):
        """Runs a command line in the root as root; (exit status, output)."""
        env = ["%s=%s" % (name, os.environ[name]) for name in PASSED if name in os.environ]
        done = subprocess.run(as_root("unshare", "--fork", "--pid", "--mount-proc=%s/proc" % self.folder,
                                      "chroot", self.folder, "env", "-i", PATH, "LC_ALL=C.UTF-8", "HOME=/root",
                                      "DEBIAN_FRONTEND=noninteractive", *env, "sh", "-c", command),
                              stdin=subprocess.DEVNULL, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def ok(self, command, cwd="/"):
        """Runs it where it must pass, and keeps its time; its output."""
        start = time.monotonic()
        status, output = self.sh("cd %s && %s" % (cwd, command))
        self.times.append((command, time.monotonic() - start))
        assert status == 0, "in a bare Debian 12 root with the line `%s`, `%s` exited with %d:\n%s" % (
            self.line, command, status, "\n".join(output.rstrip().split("\n")[-25:]))
        return output

    def install(self, packages):
        """apt-get installs the packages, taking and leaving the downloads in build/fresh/archives."""
        cache = self.folder / "var/cache/apt/archives"
        for deb in ARCHIVES.glob("*.deb"):
            if not (cache / deb.name).exists():
                os.link(deb, cache / deb.name)
        self.ok("apt-get install -y -q " + " ".join(packages))
        for deb in cache.glob("*.deb"):
            if not (ARCHIVES / deb.name).exists():
                os.link(deb, ARCHIVES / deb.name)

    def report(self):
        print("in the root with `%s`:" % self.line)
        for command, seconds in self.times:
            print("  %6.1f s  %s" % (seconds, command))
        for note in self.notes:
            print("  " + note)


def prepared():
    """tools/try-on-debian's Debian 12 root of amd64, with this machine's
    Debian sources: made once, kept in build/fresh/root, its package lists
    brought up to date each time.
    Its dpkg does not wait for each file to reach the disk, and man-db does
    not index the manual pages after each install: neither changes what is
    installed."""
    base = Path(run(*as_root(TREE / "tools" / "try-on-debian", "--base", "amd64")).split("\n")[-2])
    kept, sources = WORK / "root", debian_sources()
    stamp = WORK / "root.sources"
    if stamp.is_file() and stamp.read_text() == sources and (kept / "usr/bin/apt-get").exists():
        Root(kept, "").ok("apt-get update -q")
        return kept
    making = WORK / "making"
    run(*as_root("rm", "-rf", kept, making, stamp))
    WORK.mkdir(parents=True, exist_ok=True)
    run(*as_root("cp", "-a", base, making))
    (making / "etc/apt/sources.list").write_text("")
    (making / "etc/apt/sources.list.d/debian.sources").write_text(sources)
    (making / "etc/dpkg/dpkg.cfg.d/unsafe-io").write_text("force-unsafe-io\n")
    (making / "var/lib/man-db/auto-update").unlink(missing_ok=True)
    Root(making, "").ok("apt-get clean && apt-get update -q")
    run(*as_root("mv", making, kept))
    stamp.write_text(sources)
    return kept


@pytest.fixture
def root(request, capsys):
    """A fresh copy of the prepared root, which goes when the check ends."""
    need("debootstrap", "unshare", "chroot")
    ARCHIVES.mkdir(parents=True, exist_ok=True)
    folder = WORK / ("root-" + request.node.name.split("[")[0])
    run(*as_root("rm", "-rf", folder))
    run(*as_root("cp", "-a", prepared(), folder))
    made = []

    def make(line):
        made.append(Root(folder, line))
        return made[-1]
    yield make
    with capsys.disabled():
        for r in made:
            r.report()
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


def follow(root, commands):
    """Installs the block's packages in the root, clones the tree's last
    commit into it, and runs the block's other commands there, each of them
    where the block says what it prints ("# prints TEXT") printing that."""
    root.install(apt_installs(commands))
    clone = root.folder / "home" / "daydate"
    run("git", "init", "-q", clone)
    run("git", "-C", clone, "fetch", "-q", "--no-tags", TREE, "HEAD")
    run("git", "-C", clone, "checkout", "-q", "--detach", "FETCH_HEAD")
    for line, words, comment in commands:
        if words[0] == "sudo":
            continue
        output = root.ok(line, cwd="/home/daydate")
        if comment.startswith("prints "):
            assert output == comment[len("prints "):] + "\n", "in the root with `%s`, `%s` printed %r, " \
                "where the README says it prints %s" % (root.line, line, output, comment[len("prints "):])
    return clone


def same_packages(mine, theirs, skip=()):
    """The package files of SHA256SUMS that differ between two packages
    folders, but for the records of the build (which name the packages that
    each builder has installed) and the names in skip."""
    def sums(folder):
        return {name: digest for digest, name in (line.split() for line in (folder / "SHA256SUMS").read_text().splitlines())}
    a, b = sums(mine), sums(theirs)
    assert set(a) == set(b), "the root's packages are %s, CI's %s" % (sorted(a), sorted(b))
    return sorted(n for n in a if a[n] != b[n] and not RECORDS.search(n) and n not in skip)


def line_of(commands):
    return " ".join(w for _, words, _ in commands if words[:3] == ["sudo", "apt-get", "install"] for w in words)


def test_the_readme_line_builds_runs_and_tests_the_program_and_packing_names_the_rest(root):
    commands = block("README.md", "test")
    r = root(line_of(commands))
    follow(r, commands)
    # packing stops, naming what the packing line adds to this one
    status, output = r.sh("cd /home/daydate && cpack --preset package")
    named = [line.split()[3:] for line in output.splitlines() if line.split()[:3] == ["sudo", "apt-get", "install"]]
    wanted = sorted(set(apt_installs(block("doc/packages.md", "package"))) - set(apt_installs(commands)))
    assert status != 0 and [sorted(n) for n in named] == [wanted], "in the root with `%s`, packing should stop and name " \
        "the packages that doc/packages.md's line adds, %s; it exited with %d:\n%s" % (
            r.line, " ".join(wanted), status, output[-2000:])


def test_the_packing_line_makes_this_machines_packages(root):
    ours = TREE / "build" / "release" / "packages"
    if not (ours / "SHA256SUMS").is_file():
        pytest.skip("build/release/packages is missing: run setup.release-packages first")
    commands = block("doc/packages.md", "package")
    r = root(line_of(commands))
    clone = follow(r, commands)
    theirs = clone / "build" / "release" / "packages"
    deb, = theirs.glob("*.deb")
    r.notes.append("sha256 of %s, the root's and this machine's: %s %s" % (
        deb.name, run("sha256sum", deb).split()[0], run("sha256sum", ours / deb.name).split()[0]))
    differ = same_packages(theirs, ours)
    assert not differ, "the root's build of the packages differs from this machine's in %s" % " ".join(differ)


def test_the_webassembly_line_makes_this_machines_module(root):
    ours = TREE / "build" / "wasi"
    if not (ours / "packages" / "SHA256SUMS").is_file():
        pytest.skip("build/wasi/packages is missing: run setup.wasi first")
    commands = block("README.md", "wasi")
    r = root(line_of(commands))
    clone = follow(r, commands)
    module = [run("sha256sum", folder / "daydate.wasm").split()[0] for folder in (clone / "build" / "wasi", ours)]
    r.notes.append("sha256 of daydate.wasm, the root's and this machine's: %s %s" % tuple(module))
    assert module[0] == module[1], "the root's daydate.wasm differs from this machine's"
    # npm packs the npm package: it is the same only where npm is
    npm = [r.ok("npm --version").strip(), run("npm", "--version").strip()] if shutil.which("npm") else ["", ""]
    skip = () if npm[0] == npm[1] else tuple(n for n in os.listdir(ours / "packages") if ".tgz" in n)
    if skip:
        r.notes.append("not compared: %s, which npm %s packs here and npm %s in the root" % (
            " ".join(skip), npm[1], npm[0]))
    differ = same_packages(clone / "build" / "wasi" / "packages", ours / "packages", skip)
    assert not differ, "the root's WebAssembly packages differ from this machine's in %s" % " ".join(differ)
