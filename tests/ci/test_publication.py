# SPDX-License-Identifier: MIT

"""tools/release publishes a release whole or not at all: a full disk at
several points, SIGINT at several moments, SIGTERM to tools/release alone,
a late refusal and a createrepo_c that fails silently each leave
build/dist as it was (the release that was there, byte for byte, or none)
and the previous release unchanged, say what happened in one line, and
leave no process running; the next run makes the whole release.

The releases are made, signed with a throwaway key, in a clone of the tree
whose presets pack the package workflow alone, from the packages of CI's
release build (--reuse): the clone's build/release holds them, linked,
with the clone's commit as theirs. A full disk is a tmpfs mounted on the
clone's build/dist, as root.
"""

import os
import re
import shutil
import signal
import subprocess
from pathlib import Path

import pytest

from conftest import HERE, PUBLISHER, as_root, build, clone, need, packages, run
from publishing import one_workflow, snapshot, throwaway_key

LABELS = ["release"]
BUILDS = ["release-packages"]


def commit(tree, message):
    run("git", "-c", "user.name=CI", "-c", "user.email=ci@example.org", "commit", "-q", "-am", message, cwd=tree)


def linked(source, dest):
    """A hard link where the file system takes one, else a copy."""
    try:
        os.link(source, dest)
    except OSError:
        shutil.copy2(source, dest)


@pytest.fixture(scope="module")
def tree(tmp_path_factory):
    """The clone, its build/release CI's packed one, and its environment."""
    need("gpg", "rpmsign", "rpmkeys", "createrepo_c", "apt-ftparchive", "gpgv", "mount")
    packages("release")
    work = tmp_path_factory.mktemp("publication")
    tree = clone(work, "tree")
    one_workflow(tree)
    commit(tree, "Pack the package workflow alone")
    shutil.copytree(build("release"), tree / "build" / "release", copy_function=linked, symlinks=True,
                    ignore=shutil.ignore_patterns("packed-commit", "_CPack_Packages", "CMakeFiles"))
    for found in build("release").glob("CMakeFiles/*/CMakeCXXCompiler.cmake"):
        (tree / "build" / "release" / found.relative_to(build("release"))).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(found, tree / "build" / "release" / found.relative_to(build("release")))
    (tree / "build" / "release" / "packed-commit").write_text(run("git", "rev-parse", "HEAD", cwd=tree))
    home = work / "gnupg"
    fpr = throwaway_key(home, "publication CI")
    env = {**os.environ, **PUBLISHER, "GNUPGHOME": str(home), "DAYDATE_GPG_KEY": fpr}
    for name in ("DAYDATE_AUTHENTICODE_P12", "DAYDATE_AUTHENTICODE_PASSWORD_FILE"):
        env.pop(name, None)
    dist = tree / "build" / "dist"
    dist.mkdir()
    yield {"tree": tree, "env": env, "dist": dist, "work": work}
    subprocess.run(["gpgconf", "--kill", "all"], env=env, check=False)


def start(tree, *options, env=None):
    """tools/release --reuse --no-sources in the clone, in a session of its
    own, as a terminal starts it; its outputs together."""
    return subprocess.Popen([tree["tree"] / "tools" / "release", "--reuse", "--no-sources", *options],
                            cwd=tree["tree"], env=env or tree["env"], stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, start_new_session=True)


def release(tree, *options, env=None):
    child = start(tree, *options, env=env)
    said = child.communicate()[0]
    return child.returncode, said


def contents(folder):
    """What publishing.snapshot gives of folder, or None where it is absent."""
    return snapshot(folder) if Path(folder).exists() else None


def final(tree):
    v = run("cmake", "-DFILE=CMakeLists.txt", "-P", "cmake/version.cmake", cwd=tree["tree"]).strip()
    return tree["dist"] / ("daydate-" + v)


def children_left(tree):
    """The processes that still run with the clone in their command line."""
    found = []
    for proc in Path("/proc").glob("[0-9]*"):
        try:
            line = (proc / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if str(tree["tree"]) in line:
            found.append(line)
    return found


def as_it_was(tree, before, said):
    """build/dist holds the release that was there, byte for byte, or none,
    and nothing else; no process of the run is left."""
    assert contents(final(tree)) == before, "the release folder changed:\n" + said[-2000:]
    there = sorted(p.name for p in tree["dist"].iterdir())
    assert there == ([final(tree).name] if before else []), "build/dist holds %s:\n%s" % (there, said[-2000:])
    assert not children_left(tree), "processes of the release run on: %s" % children_left(tree)


def whole(tree):
    """The release folder's SHA256SUMS names every other file, each with its checksum."""
    folder = final(tree)
    sums = dict(reversed(line.split("  ", 1)) for line in (folder / "SHA256SUMS").read_text().splitlines())
    run("sha256sum", "--strict", "--quiet", "-c", "SHA256SUMS", cwd=folder)
    files = sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())
    assert sorted(sums) == [f for f in files if f not in ("SHA256SUMS", "SHA256SUMS.asc")]
    return snapshot(folder)


@pytest.fixture(scope="module")
def made(tree):
    """The first release, whole: its files."""
    status, said = release(tree)
    assert status == 0, "tools/release exited with %d:\n%s" % (status, said[-4000:])
    assert said.rstrip().endswith("SHA256SUMS, SHA256SUMS.asc, verified"), said[-2000:]
    return whole(tree)


def pages(folder):
    """What the files of folder take in a tmpfs: whole pages of 4 KiB."""
    return sum(-(-p.stat().st_size // 4096) * 4096 for p in Path(folder).rglob("*") if p.is_file())


@pytest.fixture
def tmpfs(tree):
    """Mounts a tmpfs of the size given on build/dist (with what it held
    before copied in), unmounted after."""
    mounted = []

    def mount(size, holding=None):
        run(*as_root("mount", "-t", "tmpfs", "-o", "size=%dk" % (size // 1024), "tmpfs", tree["dist"]))
        mounted.append(tree["dist"])
        if holding:
            shutil.copytree(holding, tree["dist"] / holding.name, symlinks=True)
    yield mount
    for folder in mounted:
        run(*as_root("umount", folder))


NO_ROOM = re.compile(r"^tools/release: build/dist/daydate-[^ ]+\.unfinished has no room for the release: it needs "
                     r"about [0-9.]+ MB there, [0-9.]+ MB are free: make room, then release again$")


@pytest.mark.parametrize("share, present", [(0.3, False), (0.7, False), (0.9, False), (0.99, False),
                                            (0.8, True)], ids=["30%", "70%", "90%", "99%", "80%-beside-a-release"])
def test_a_full_disk_leaves_build_dist_as_it_was_and_says_so_in_one_line(tree, made, tmpfs, share, present):
    kept = tree["work"] / "kept"
    if present and not kept.exists():
        shutil.copytree(final(tree), kept / final(tree).name, symlinks=True)
    size = int(pages(final(tree)) * (share + (1 if present else 0)))
    tmpfs(size, kept / final(tree).name if present else None)
    status, said = release(tree)
    last = said.rstrip("\n").split("\n")[-1]
    where = [line for line in said.splitlines() if line.startswith(("+ ", "==="))][-1:]
    print("a tmpfs of %d KiB: stopped after %s" % (size // 1024, where))
    assert status == 1 and NO_ROOM.match(last), "a full disk, %d KiB: status %d, last line\n%s\n%s" % (
        size // 1024, status, last, said[-3000:])
    assert "Traceback" not in said, said[-3000:]
    as_it_was(tree, made if present else None, said)


MOMENTS = ["=== the package workflow", "+ rpmsign", "+ createrepo_c"]


@pytest.mark.parametrize("signum, moment", [(signal.SIGINT, m) for m in MOMENTS] + [(signal.SIGTERM, MOMENTS[2])],
                         ids=["SIGINT-%s" % m.split()[-1] for m in MOMENTS] + ["SIGTERM-createrepo_c"])
def test_a_signal_ends_every_child_and_leaves_the_release_that_was_there(tree, made, signum, moment):
    # to tools/release alone, as kill PID sends it (a terminal's Ctrl-C goes to
    # its process group, which holds tools/release alone: each child has its own)
    child = start(tree)
    said = []
    for line in child.stdout:
        said.append(line)
        if moment in line:
            os.kill(child.pid, signum)
            break
    said = "".join(said) + child.stdout.read()
    child.wait()
    assert child.returncode == 128 + signum, "tools/release, sent %s at %r, exited with %d:\n%s" % (
        signum.name, moment, child.returncode, said[-3000:])
    assert said.rstrip().endswith("tools/release: stopped by signal %d; build/dist is as it was before" % signum), \
        said[-2000:]
    as_it_was(tree, made, said)


def test_a_late_refusal_leaves_the_release_and_the_previous_one(tree, made):
    # the previous release is this very one, copied: its .deb files are the
    # new ones, byte for byte, but its .rpm files were signed at another time
    previous = tree["work"] / "previous"
    shutil.copytree(final(tree), previous)
    before = contents(previous)
    status, said = release(tree, "--previous", previous)
    last = said.rstrip("\n").split("\n")[-1]
    assert status == 1 and re.match(r"tools/release: the repository holds daydate-[^ ]+\.x86_64\.rpm already, "
                                    r"with other bytes: give the new package another version", last), \
        "a previous .rpm of the same name, other bytes: status %d, last line %r\n%s" % (status, last, said[-3000:])
    as_it_was(tree, made, said)
    assert contents(previous) == before, "the previous release changed"


def test_a_repository_that_createrepo_c_left_broken_is_not_published(tree, made, tmp_path):
    # createrepo_c exits with status 0 on a full disk, its files empty
    (tmp_path / "createrepo_c").symlink_to(HERE / "createrepo-c-full-disk")
    env = {**tree["env"], "PATH": "%s:%s" % (tmp_path, tree["env"]["PATH"])}
    status, said = release(tree, env=env)
    last = said.rstrip("\n").split("\n")[-1]
    assert status == 1 and re.match(r"tools/release: .*/rpm/repodata/[^ ]*sqlite[^ ]* is not the one that "
                                    r".*/repomd\.xml names", last), \
        "createrepo_c left its files empty: status %d, last line %r\n%s" % (status, last, said[-3000:])
    as_it_was(tree, made, said)


def test_after_every_fault_a_run_makes_the_release_whole(tree, made):
    status, said = release(tree)
    assert status == 0, said[-3000:]
    again = whole(tree)
    # repodata's files are named by their checksums, which the .rpm files'
    # signatures, made at another time, change
    names = lambda files: sorted(re.sub(r"^(rpm/repodata/)[0-9a-f]{64}-", r"\1", n) for n in files)
    assert names(again) == names(made), "the release holds other files than the first"
    same = [n for n in made if n.endswith(".deb") or n.startswith("apt/pool/")]
    assert same and all(again[n] == made[n] for n in same), "the .deb files differ from the first release's"
