# SPDX-License-Identifier: MIT

"""The release program's tarballs: the binary tarball's folder and what it
holds, and the source tarball: one folder, the tracked files, the commit's
version and time.

Both are read with Python's tarfile.
"""

import gzip
import subprocess
import tarfile

import pytest

from conftest import deb_of, in_tarball, packaged_file, run, setting, source_tarball, tarball_of, version

LABELS = ["package"]
BUILDS = ["release", "release-packages"]


def names(tarball):
    with tarfile.open(tarball) as t:
        return t.getnames()


# --- the binary tarball

def test_binary_tarball_holds_one_folder_of_its_own_name():
    folder = tarball_of().name[:-len(".tar.gz")]
    others = sorted({name.split("/")[0] for name in names(tarball_of())} - {folder})
    assert not others, "%s holds other folders than %s: %s" % (tarball_of().name, folder, ", ".join(others))


@pytest.mark.parametrize("path, tree_file", [
    ("share/man/man1/daydate.1.gz", "daydate.1"),
    ("share/doc/daydate/CHANGELOG", "CHANGELOG"),
    ("share/doc/daydate/LICENSE", "LICENSE"),
    ("share/doc/daydate/README.md", "README.md"),
    ("share/doc/daydate/doc/cost.md", "doc/cost.md"),
    ("share/doc/daydate/doc/development.md", "doc/development.md"),
    ("share/doc/daydate/doc/packages.md", "doc/packages.md"),
    ("share/doc/daydate/doc/reproducible.md", "doc/reproducible.md"),
])
def test_binary_tarball_holds_the_trees_document(path, tree_file):
    data = in_tarball(tarball_of(), path)
    if path.endswith(".gz"):
        data = gzip.decompress(data)
    with open(tree_file, "rb") as f:
        assert data == f.read(), "the tarball's %s is not the tree's %s" % (path, tree_file)


def test_binary_tarballs_program_is_the_debs():
    assert in_tarball(tarball_of(), "bin/daydate") == packaged_file(deb_of(), "usr/bin/daydate"), \
        "the tarball's bin/daydate differs from the .deb's usr/bin/daydate"


def test_binary_tarballs_security_policy_names_the_contact_setting():
    text = in_tarball(tarball_of(), "share/doc/daydate/SECURITY.md").decode("utf-8")
    wanted = "Contact: " + setting("DAYDATE_CONTACT")
    assert wanted in text.split("\n"), "the tarball's SECURITY.md has no line %r" % wanted


# --- the source tarball

def test_source_tarball_holds_one_folder():
    wanted = "daydate-" + version("release")
    found = sorted({name.split("/")[0] for name in names(source_tarball())})
    assert found == [wanted], "the source tarball holds the folders %s, not %s alone" % (found, wanted)


def test_source_tarball_holds_the_tracked_files():
    folder = "daydate-%s/" % version("release")
    with tarfile.open(source_tarball()) as t:
        found = sorted(m.name[len(folder):] for m in t.getmembers() if not m.isdir() and m.name.startswith(folder))
    tracked = sorted(run("git", "ls-files", "-z").split("\0")[:-1])
    missing, more = sorted(set(tracked) - set(found)), sorted(set(found) - set(tracked))
    assert found == tracked, "the source tarball lacks the tracked %s and holds the untracked %s" % (
        missing or "(none)", more or "(none)")


def test_source_tarballs_project_names_its_version(tmp_path):
    listing = tmp_path / "CMakeLists.txt"
    listing.write_bytes(in_tarball(source_tarball(), "CMakeLists.txt"))
    done = subprocess.run(["cmake", "-DFILE=%s" % listing, "-P", "cmake/version.cmake"],
                          capture_output=True, text=True)
    found = (done.stdout + done.stderr).strip()
    assert found == version("release"), "the source tarball's project() names %r, not %s" % (
        found, version("release"))


def test_source_tarball_records_the_commits_time():
    wanted = run("git", "log", "-1", "--format=%ct").strip()
    found = in_tarball(source_tarball(), "packaging/commit-time").decode("utf-8").split("\n")[0]
    assert found == wanted, "the source tarball's packaging/commit-time says %r, the commit %s" % (found, wanted)
