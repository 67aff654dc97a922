# SPDX-License-Identifier: MIT

"""The release program's .deb alone: lintian, its fields, its manual page,
what it holds, and the package installed with apt in a Debian 12 root of its
own (a copy of tools/try-on-debian's): the suite and the manual page, then
removed. It changes nothing of this machine's packages.

The .deb's fields and files are read with python3-debian's DebFile.
"""

import gzip
import shutil
import subprocess
from pathlib import Path

import pytest

from conftest import TREE, as_root, build, deb_of, need, need_package, run, setting, source_of, suite_on, version

LABELS = ["package", "install"]
BUILDS = ["release", "release-packages", "debian-roots"]


def debfile():
    need_package("python3-debian")
    from debian import debfile as reader
    return reader.DebFile(str(deb_of()))


def control():
    """The fields of the .deb's control file."""
    return debfile().debcontrol()


def held(path):
    """The bytes of the file PATH (usr/...) of the .deb, or None where it holds none."""
    data = debfile().data.tgz()
    try:
        member = data.getmember("./" + path)
    except KeyError:
        return None
    assert member.isfile(), "the .deb's %s is no file" % path
    return data.extractfile(member).read()


def test_lintian_passes_on_the_deb():
    need("lintian")
    run("lintian", "--fail-on", "error,warning", "--info", deb_of())


# each field of the .deb's control file that is checked, and what it must be
FIELDS = {
    "Package": lambda: "daydate",
    "Version": lambda: version("release"),
    "Architecture": lambda: run("dpkg", "--print-architecture").strip(),
    "Maintainer": lambda: setting("DAYDATE_CONTACT"),
    "Homepage": lambda: setting("DAYDATE_HOMEPAGE"),
    # the sources of what the static program holds: the C library's, and the C++ runtime's
    "Built-Using": lambda: source_of("libc.a"),
    "Static-Built-Using": lambda: source_of("libc.a") + ", " + source_of("libstdc++.a"),
}


@pytest.mark.parametrize("field", FIELDS)
def test_deb_field(field):
    wanted, found = FIELDS[field](), control().get(field)
    assert found == wanted, "the .deb's %s is %r, not %r" % (field, found, wanted)


def test_deb_holds_the_program_as_an_executable_file():
    member = debfile().data.tgz().getmember("./usr/bin/daydate")
    assert member.isfile() and member.mode == 0o755, \
        "the .deb's usr/bin/daydate is no file of mode 755 (mode %o)" % member.mode
    assert (member.uname, member.gname) == ("root", "root"), \
        "the .deb's usr/bin/daydate belongs to %s:%s, not root:root" % (member.uname, member.gname)


@pytest.mark.parametrize("path, tree_file", [
    ("usr/share/man/man1/daydate.1.gz", "daydate.1"),
    ("usr/share/doc/daydate/changelog.gz", "CHANGELOG"),
    ("usr/share/doc/daydate/README.md", "README.md"),
    ("usr/share/doc/daydate/doc/cost.md", "doc/cost.md"),
    ("usr/share/doc/daydate/doc/development.md", "doc/development.md"),
    ("usr/share/doc/daydate/doc/packages.md", "doc/packages.md"),
    ("usr/share/doc/daydate/doc/reproducible.md", "doc/reproducible.md"),
    ("usr/share/lintian/overrides/daydate", "packaging/lintian-overrides"),
])
def test_deb_holds_the_trees_document(path, tree_file):
    data = held(path)
    assert data is not None, "the .deb holds no %s" % path
    if path.endswith(".gz"):
        data = gzip.decompress(data)
    with open(tree_file, "rb") as f:
        assert data == f.read(), "the .deb's %s is not the tree's %s" % (path, tree_file)


def test_deb_security_policy_names_the_contact_setting():
    data = held("usr/share/doc/daydate/SECURITY.md")
    assert data is not None, "the .deb holds no usr/share/doc/daydate/SECURITY.md"
    wanted = "Contact: " + setting("DAYDATE_CONTACT")
    assert wanted in data.decode("utf-8").split("\n"), \
        "the .deb's SECURITY.md has no line %r" % wanted


@pytest.mark.parametrize("page", ["tree", "deb"])
def test_mandoc_finds_no_warning_in_the_manual_page(page, tmp_path):
    need("mandoc")
    if page == "tree":
        path = "daydate.1"
    else:
        path = tmp_path / "daydate.1"
        path.write_bytes(gzip.decompress(held("usr/share/man/man1/daydate.1.gz")))
    run("mandoc", "-Tlint", "-Wwarning", path)


# --- the .deb installed with apt, in a Debian 12 root of its own

def in_root(folder, *command, input=None, check=True):
    """Runs a command in the Debian 12 root FOLDER, as root; what it wrote."""
    return run(*as_root("unshare", "--fork", "--pid", "--mount-proc=%s/proc" % folder, "chroot", folder,
                        "env", "-i", "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LC_ALL=C.UTF-8",
                        "DEBIAN_FRONTEND=noninteractive", *command), input=input, check=check)


def install(folder):
    shutil.copy(deb_of(), folder / "tmp")
    in_root(folder, "apt-get", "install", "-y", "-q", "/tmp/" + deb_of().name)


def on_path(folder):
    """Where the root's PATH finds daydate, or ""."""
    return in_root(folder, "sh", "-c", "command -v daydate || true").strip()


@pytest.fixture(scope="module")
def apt_root():
    """A copy of tools/try-on-debian's Debian 12 root of this machine's
    architecture, in build/deb-root, which apt installs daydate's .deb into;
    it goes at the end."""
    need("unshare", "chroot")
    build("release")
    arch = run("dpkg", "--print-architecture").strip()
    base = Path(run(*as_root(TREE / "tools" / "try-on-debian", "--base", arch)).split("\n")[-2])
    folder = TREE / "build" / "deb-root"
    run(*as_root("rm", "-rf", folder))
    run(*as_root("cp", "-a", base, folder))
    install(folder)
    yield folder
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


def test_apt_installs_daydate_as_usr_bin_daydate(apt_root):
    assert on_path(apt_root) == "/usr/bin/daydate", \
        "daydate on the root's PATH is %r, not /usr/bin/daydate" % on_path(apt_root)


def test_installed_daydate_converts_10(apt_root):
    found = in_root(apt_root, "daydate", input="10\n").strip()
    assert found == "1.02.2006", "the installed daydate gives %r for 10, not 1.02.2006" % found


def test_suite_passes_on_the_installed_program(apt_root):
    # the program is static: the installed file runs here as it is
    suite_on(apt_root / "usr/bin/daydate")


def test_man_shows_the_installed_manual_page(apt_root):
    page = in_root(apt_root, "man", "-P", "cat", "daydate")
    assert "turn a day number into a date" in page, "man daydate shows another page:\n" + page[:400]


def test_removing_the_deb_leaves_neither_program_nor_manual_page(apt_root):
    # last of the checks of the install: it removes what the fixture installed
    if not on_path(apt_root):
        install(apt_root)
    in_root(apt_root, "apt-get", "remove", "-y", "-q", "daydate")
    page = in_root(apt_root, "sh", "-c", "man -w daydate 2>/dev/null || true").strip()
    left = [found for found in (on_path(apt_root), page) if found]
    assert not left, "after apt remove, these are still there: %s" % ", ".join(left)
