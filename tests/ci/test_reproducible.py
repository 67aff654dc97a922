# SPDX-License-Identifier: MIT

"""The same bytes from a second build (another folder, umask, time zone and
locale; a locale that is missing or translated; the unpacked source tarball
without git), the times that packages record, and the refusal to pack a
version that is not committed.

Each second build is made in a clone of the tree's last commit, in a folder
of the check's own, and compared with the tree's builds by same_bytes
(doc/reproducible.md).
"""

import contextlib
import email.utils
import io
import os
import re
import shutil
import subprocess
import tarfile
from datetime import datetime, timezone

import pytest

from conftest import (TREE, as_root, build, clone, need, need_package, package_file, packages,
                      run, same_bytes, shipped, version, werror, without)
from publishing import new_version

LABELS = ["reproducible"]
BUILDS = ["release", "release-packages", "win32", "wasi"]
# A .buildinfo names the packages that dpkg has installed, as they stand
# when it is made: a second build while another check installs or removes a
# package would name others
LOCKS = ["dpkg"]

# each build that is shipped: its preset, and the package preset that packs it
PACKED = [("release", "package"), ("win32", "win32"), ("wasi", "wasi")]
# another time zone, far from UTC, and the locale that CI builds under
ELSEWHERE = {"TZ": "Pacific/Kiritimati", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
LOCALE_WARNING = re.compile(r"[Ss]etting locale failed|setlocale|cannot change locale")


def output_of(*command, cwd, env=None, unset=()):
    """Runs a command that must pass, and returns what it wrote on both
    outputs, in the order it wrote it."""
    environment = {**os.environ, **(env or {})}
    for name in unset:
        environment.pop(name, None)
    done = subprocess.run([str(c) for c in command], cwd=cwd, env=environment,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    assert done.returncode == 0, "%s in %s exited with %d:\n%s" % (
        " ".join(map(str, command)), cwd, done.returncode, done.stdout[-4000:])
    return done.stdout


@contextlib.contextmanager
def umask(mask):
    """Commands run meanwhile create files with this umask."""
    old = os.umask(mask)
    try:
        yield
    finally:
        os.umask(old)


def pack(tree, preset, package_preset, env=None):
    """Configures, builds and packs a preset in a clone, with warnings as
    errors, as a developer does by hand."""
    output_of("cmake", "--preset", preset, cwd=tree, env=env)
    output_of("cmake", "--build", "--preset", preset, cwd=tree, env=env)
    werror(tree / "build" / preset)
    output_of("cpack", "--preset", package_preset, cwd=tree, env=env)


def differing(files, tree):
    """The files whose counterparts in another tree hold other bytes (or are
    missing there); same_bytes shows how each differs."""
    found = []
    for f in files:
        other = tree / f.relative_to(TREE)
        if not other.is_file():
            found.append("%s (the second build made none)" % f.relative_to(TREE))
        elif not same_bytes(f, other):
            found.append(str(f.relative_to(TREE)))
    return found


def in_clone(tree, preset, pattern):
    """The files of a clone's packages whose names match, from its package-files."""
    folder = tree / "build" / preset
    return [folder / "packages" / n for n in (folder / "package-files").read_text().split()
            if re.search(pattern, n)]


@pytest.fixture(scope="module")
def place(tmp_path_factory):
    """A folder for the module's checks that share a build; it goes at the end."""
    folder = tmp_path_factory.mktemp("reproducible")
    yield folder
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


# --- a second build

@pytest.mark.parametrize("preset,package_preset", PACKED, ids=[p for p, _ in PACKED])
def test_a_second_build_elsewhere_gives_the_same_bytes(preset, package_preset, work):
    need("diffoscope")
    ours = [f for f in shipped() if build(preset) in f.parents]
    second = clone(work, "second")
    with umask(0o002):
        pack(second, preset, package_preset, env=ELSEWHERE)
    found = differing(ours, second)
    assert not found, "a second build (umask 002, TZ=Pacific/Kiritimati) gave other bytes (above): %s" % found


# --- other locales

@pytest.fixture(scope="module")
def locales(place):
    """French, which GNU ld, dpkg and git speak, made from the machine's
    locale sources into a folder of the check's own."""
    need("localedef")
    need_package("locales")
    folder = place / "locales"
    folder.mkdir()
    run("localedef", "-i", "fr_FR", "-f", "UTF-8", folder / "fr_FR.UTF-8")
    return folder


LOCALES = {
    "missing": {"LANG": "xx_XX.UTF-8", "LC_ALL": "xx_XX.UTF-8", "LANGUAGE": "xx"},
    "translated": {"LOCPATH": "{locales}", "LANG": "fr_FR.UTF-8", "LC_ALL": "fr_FR.UTF-8", "LANGUAGE": "fr"},
}


@pytest.fixture(scope="module", params=sorted(LOCALES))
def under_locale(request, place, locales):
    """The package workflow in a clone under a locale: the clone, what the
    workflow wrote, and the environment that named the locale."""
    need("diffoscope")
    packages("release")
    env = {k: v.format(locales=locales) for k, v in LOCALES[request.param].items()}
    tree = clone(place, "locale-" + request.param)
    return tree, output_of("cmake", "--workflow", "--preset", "package", cwd=tree, env=env), env


def test_under_another_locale_no_tool_warns_about_it(under_locale):
    _, log, env = under_locale
    warned = [line for line in log.split("\n") if LOCALE_WARNING.search(line)]
    assert not warned, "under %s a tool warned about the locale: %s" % (env, warned)


def test_under_another_locale_the_layouts_check_reads_the_link_map(under_locale):
    _, log, env = under_locale
    unread = [line for line in log.split("\n") if "is not a link map" in line]
    assert not unread, "under %s the layout's check could not read the link map: %s" % (env, unread)


def test_under_another_locale_the_packages_are_those_made_under_c_utf_8(under_locale):
    tree, _, env = under_locale
    ours = [packages("release") / n for n in (build("release") / "package-files").read_text().split()]
    found = differing(ours, tree)
    assert not found, "the packages made under %s differ from those made under C.UTF-8 (above): %s" % (env, found)


# --- the unpacked source tarball, without git or SOURCE_DATE_EPOCH

def test_the_source_tarball_gives_the_same_packages(work):
    need("unshare", "diffoscope")
    v = version("release")
    source = package_file("release", r"^daydate-%s\.tar\.gz$" % re.escape(v))
    with tarfile.open(source) as t:
        t.extractall(work / "source")
    tree = work / "source" / ("daydate-" + v)
    without("git", "env", "-u", "SOURCE_DATE_EPOCH", "-C", tree, "cmake", "--workflow", "--preset", "package")
    werror(tree / "build" / "release")
    ours = []
    for pattern in (r"\.deb$", r"(?<!\.src)\.rpm$", r"-linux-.*\.tar\.gz$"):
        package = package_file("release", pattern)
        ours += [package, package.with_name(package.name + ".cdx.json")]
    found = differing(ours, tree)
    assert not found, "the source tarball's build gave other packages than the checkout's (above): %s" % found


# --- the times that packages record

@pytest.fixture(scope="module")
def after_a_later_commit(place):
    """A clone packed, then packed again after a commit a day later than
    its last: the clone and the later commit's time."""
    need("dpkg-deb", "rpm", "rpmbuild")
    tree = clone(place, "commit-time")
    unset = ["SOURCE_DATE_EPOCH"]
    output_of("cmake", "--preset", "release", cwd=tree, unset=unset)
    output_of("cmake", "--build", "--preset", "release", cwd=tree, unset=unset)
    werror(tree / "build" / "release")
    output_of("cmake", "--build", "build/release", "--target", "package", cwd=tree, unset=unset)
    later = int(run("git", "log", "-1", "--format=%ct", cwd=tree)) + 86400
    date = "@%d +0000" % later
    run("git", "-c", "user.name=ci", "-c", "user.email=ci@daydate.invalid", "commit", "-q", "--allow-empty",
        "-m", "later", cwd=tree, env={"GIT_COMMITTER_DATE": date, "GIT_AUTHOR_DATE": date})
    output_of("cmake", "--build", "build/release", "--target", "package", cwd=tree, unset=unset)
    return tree, later


def utc(seconds):
    return datetime.fromtimestamp(seconds, timezone.utc).strftime("%Y-%m-%d %H:%M:%S UTC")


def first_member_time(data):
    """The time of the first member of a tar archive."""
    with tarfile.open(fileobj=io.BytesIO(data)) as t:
        return int(t.next().mtime)


def rpm_time(package):
    return int(run("rpm", "-qp", "--qf", "%{BUILDTIME}", package))


def tarball_time(package):
    return first_member_time(package.read_bytes())


def deb_time(package):
    return first_member_time(run("dpkg-deb", "--fsys-tarfile", package, binary=True))


@pytest.mark.parametrize("what,pattern,read", [
    ("the .rpm's build time", r"(?<!\.src)\.rpm$", rpm_time),
    ("the tarball's times", r"-linux-.*\.tar\.gz$", tarball_time),
    ("the .deb's times", r"\.deb$", deb_time),
], ids=["rpm", "tarball", "deb"])
def test_a_package_made_after_a_later_commit_records_its_time(after_a_later_commit, what, pattern, read):
    tree, later = after_a_later_commit
    package, = in_clone(tree, "release", pattern)
    found = read(package)
    assert found == later, "%s is %s, not the later commit's %s" % (what, utc(found), utc(later))


# --- a version that is not committed

@pytest.fixture(scope="module")
def uncommitted(place):
    """A clone whose CMakeLists.txt and CHANGELOG name the next version,
    uncommitted, and what the package workflow did there: the clone, the
    next version, and the workflow's exit status and output."""
    need("dpkg-deb", "rpmbuild")
    tree = clone(place, "uncommitted")
    v = run("cmake", "-DFILE=CMakeLists.txt", "-P", "cmake/version.cmake").strip()
    major_minor, patch = v.rsplit(".", 1)
    following = "%s.%d" % (major_minor, int(patch) + 1)
    new_version(tree, following, following, "A release.", email.utils.format_datetime(datetime.now(timezone.utc)))
    done = subprocess.run(["cmake", "--workflow", "--preset", "package"], cwd=tree,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return tree, following, done


def test_packing_an_uncommitted_version_fails(uncommitted):
    _, following, done = uncommitted
    assert done.returncode != 0, "the package workflow packed %s, whose version and CHANGELOG are " \
        "not committed:\n%s" % (following, done.stdout[-2000:])


@pytest.mark.parametrize("pattern", [r"^ *CMakeLists\.txt$", r"^ *CHANGELOG$", r"changes that are not committed"],
                         ids=["CMakeLists.txt", "CHANGELOG", "why"])
def test_packing_an_uncommitted_version_says_which_files_and_why(uncommitted, pattern):
    _, _, done = uncommitted
    assert re.search(pattern, done.stdout, re.M), \
        "the refusal has no line that matches %s:\n%s" % (pattern, done.stdout[-2000:])


def test_no_package_of_the_uncommitted_version_is_made(uncommitted):
    tree, following, _ = uncommitted
    folder = tree / "build" / "release" / "packages"
    made = [p.name for p in folder.glob("*%s*" % following)] if folder.is_dir() else []
    assert not made, "packages of the uncommitted version %s were made: %s" % (following, made)


def test_the_test_workflow_runs_on_the_uncommitted_tree(uncommitted):
    tree, _, _ = uncommitted
    output_of("cmake", "--workflow", "--preset", "test", cwd=tree)


# --- the module from a second clone, with a wasm-opt on the PATH

def test_a_second_clone_gives_the_same_module_and_never_runs_wasm_opt(work):
    need("clang++-14", "node", "npm", "diffoscope")
    ours = [build("wasi") / "daydate.wasm"] + \
        [packages("wasi") / n for n in (build("wasi") / "package-files").read_text().split()]
    second = clone(work, "wasi-second")
    # clang would run binaryen's wasm-opt after the link, were it installed
    stand_in = work / "stand-in"
    stand_in.mkdir()
    shutil.copy(TREE / "tests/ci/wasm-opt-stand-in", stand_in / "wasm-opt")
    with umask(0o002):
        pack(second, "wasi", "wasi", env={**ELSEWHERE, "PATH": "%s:%s" % (stand_in, os.environ["PATH"])})
    ran = stand_in / "ran"
    assert not ran.exists(), "a build ran the wasm-opt on the PATH: %s" % ran.read_text()
    found = differing(ours, second)
    assert not found, "a second build gave other bytes (above): %s" % found
