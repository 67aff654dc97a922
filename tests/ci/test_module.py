# SPDX-License-Identifier: MIT

"""The WebAssembly module: the suite under Node.js's WASI and under the
page's host, its imports and size, its packages and SHA256SUMS; and its
.zip: the tested module, a README for its runtimes, the licence, the notices
of what the link took in, its SBOM.

The suite ran in the workflow wasi (setup.wasi), whose CTest log these
checks read; the .zip is read with zipfile.
"""

import re
import sys
import zipfile
from pathlib import PurePosixPath

import pytest

from conftest import (TREE, build, cache, need, need_package, notices_name, package_file, packages, run,
                      sbom_check, sums_check, upstream, version, werror)

LABELS = ["wasi", "package"]
BUILDS = ["wasi", "cyclonedx"]


def suite_log():
    """What CTest wrote of the workflow's suite, every case's line in it."""
    packages("wasi")
    return (build("wasi") / "Testing" / "Temporary" / "LastTest.log").read_text(errors="replace")


def test_the_wasi_build_has_warnings_as_errors():
    werror(build("wasi"))


def test_the_suite_measured_the_modules_memory():
    assert re.search(r"test_blanks_before_the_number_take_no_memory .* ok$", suite_log(), re.M), \
        "the suite's log has no line of test_blanks_before_the_number_take_no_memory that ends in ok"


# The cases that a host cannot give the module, each skipped with the reason
# that the suite gives for that host: under Node.js's WASI a closed standard
# descriptor; under the page's host, every case of a closed, unreadable or
# full descriptor
@pytest.mark.parametrize("cases, reason, count", [
    (r"_closed_standard_(in|out)put", r"Node\.js opens a closed standard descriptor", 2),
    (r"_(closed_standard_(in|out)put|unreadable_standard_input|full_device)", r"the page's WASI host gives", 4),
], ids=["node-wasi", "page-host"])
def test_the_suite_skipped_what_the_host_cannot_give_saying_why(cases, reason, count):
    found = re.findall(r"^.*%s .* skipped .%s.*$" % (cases, reason), suite_log(), re.M)
    assert len(found) == count, "expected %d cases skipped because %s, found %d:\n%s" % (
        count, reason.replace("\\", ""), len(found), "\n".join(found))


def test_the_module_imports_only_wasi_preview_1():
    pattern = r"daydate\.wasm: [0-9]+ bytes; imports [0-9]+ functions, all from wasi_snapshot_preview1"
    found = re.search(pattern, suite_log())
    assert found, "the suite's log has no line that matches %s" % pattern
    print(found.group(0))


def test_the_suite_ran_every_group_under_the_pages_host_too():
    groups = sorted("host." + g for g in run(sys.executable, "tests/blackbox.py", "--list").split())
    ran = sorted(re.findall(r"^[0-9]+/[0-9]+ Testing: (host\..*)$", suite_log(), re.M))
    assert ran == groups, "expected the groups %s under the page's host (host.GROUP), found %s" % (groups, ran)


def test_the_packages_folder_holds_what_package_files_names_with_its_sha256sums():
    sums_check("wasi")


# --- the .zip

FILES = ["LICENSE", "README.md", "SECURITY.md", "THIRD-PARTY-NOTICES", "daydate.html", "daydate.wasm"]


@pytest.fixture(scope="module")
def archive():
    return package_file("wasi", r"-wasm32-wasi\.zip$")


@pytest.fixture(scope="module")
def unpacked(archive, tmp_path_factory):
    """The .zip's one folder, unpacked by zipfile."""
    folder = tmp_path_factory.mktemp("wasi-zip")
    with zipfile.ZipFile(archive) as z:
        z.extractall(folder)
    return folder / archive.name[:-len(".zip")]


def test_the_zip_holds_its_files_in_one_folder(archive):
    top = archive.name[:-len(".zip")]
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
    # every path that unpacking makes, each folder that a name implies too
    paths = set()
    for name in names:
        path = PurePosixPath(name)
        paths.add(str(path))
        paths.update(str(p) for p in path.parents if str(p) != ".")
    expected = sorted([top] + [top + "/" + f for f in FILES])
    assert sorted(paths) == expected, "expected the .zip to hold %s, found %s" % (expected, sorted(paths))


@pytest.mark.parametrize("name", ["daydate.wasm", "daydate.html"])
def test_the_zip_holds_the_tested(unpacked, name):
    assert (unpacked / name).read_bytes() == (build("wasi") / name).read_bytes(), \
        "the .zip's %s is not build/wasi/%s, the tested one" % (name, name)


def test_the_releases_page_is_the_tested_one():
    page = package_file("wasi", r"\.html$")
    assert page.read_bytes() == (build("wasi") / "daydate.html").read_bytes(), \
        "the release's %s is not build/wasi/daydate.html, the tested one" % page.name


def test_the_zip_holds_daydates_licence(unpacked):
    assert (unpacked / "LICENSE").read_bytes() == (TREE / "LICENSE").read_bytes(), \
        "the .zip's LICENSE is not daydate's"


@pytest.mark.parametrize("package", [r"-wasm32-wasi\.zip$", r"\.html$"], ids=["zip", "page"])
def test_the_sbom_says_what_the_zips_notices_say(unpacked, package):
    need("node")
    sbom_check(package_file("wasi", package), unpacked / "THIRD-PARTY-NOTICES")


def test_the_zips_record_of_its_build_is_readable():
    need_package("python3-debian")
    print(run(TREE / "tests/ci/check-buildinfo", "record", package_file("wasi", r"\.build-record$")))


@pytest.mark.parametrize("runtime", ["wasmtime daydate.wasm", "wasmer run daydate.wasm", "wasmedge daydate.wasm"])
def test_the_readme_says_how_to_run_it_untested_under(unpacked, runtime):
    pattern = r"^echo 10 \| %s .*# .*\buntested\b" % re.escape(runtime)
    assert re.search(pattern, (unpacked / "README.md").read_text(), re.M), \
        "the .zip's README.md has no line that matches %s" % pattern


@pytest.mark.parametrize("what, pattern", [
    ("the hosts that are tested", r"^daydate is tested under Node\.js's WASI \(`node:wasi`\) and under the page's host"),
    ("how to run it under Node.js", r"^npm install -g \./daydate-VERSION\.tgz( |$)"),
], ids=["tested-hosts", "node"])
def test_the_readme_says(unpacked, what, pattern):
    assert re.search(pattern, (unpacked / "README.md").read_text(), re.M), \
        "the .zip's README.md does not say %s: no line matches %s" % (what, pattern)


def test_the_notices_name_each_body_of_code_that_the_link_took_in(unpacked):
    need_package("wasi-libc", "libc++-14-dev-wasm32", "libclang-rt-14-dev-wasm32")
    notices_name(unpacked / "THIRD-PARTY-NOTICES",
                 "The WASI C library (wasi-libc) " + upstream("wasi-libc"),
                 "The LLVM C++ runtime (libc++, libc++abi) " + upstream("libc++-14-dev-wasm32"),
                 "LLVM's compiler runtime (compiler-rt builtins) " + upstream("libclang-rt-14-dev-wasm32"))


def test_the_notices_name_wasi_libcs_files(unpacked):
    pattern = r"Linked in: +crt1-command\.o, libc\.a$"
    assert re.search(pattern, (unpacked / "THIRD-PARTY-NOTICES").read_text(), re.M), \
        "THIRD-PARTY-NOTICES has no line that matches %s" % pattern


@pytest.mark.parametrize("text", [
    "Copyright (C) 2005-2019 Rich Felker",
    "The above copyright notice and this permission notice shall be included",
    "Copyright (c) 2015-2017 Nuxi",
    "Redistributions in binary form must reproduce",
    "University of Illinois/NCSA",
    "The compiler_rt library is dual licensed",
    "The libc++ and libc++abi libraries are each dual licensed",
    "apt-get source wasi-libc=",
    "daydate-VERSION.tar.gz",
])
def test_the_notices_hold(unpacked, text):
    text = text.replace("VERSION", version("wasi"))
    assert text in (unpacked / "THIRD-PARTY-NOTICES").read_text(), "THIRD-PARTY-NOTICES does not hold %r" % text


def test_the_notices_name_no_code_that_the_module_does_not_hold(unpacked):
    found = [line for line in (unpacked / "THIRD-PARTY-NOTICES").read_text().splitlines()
             if re.search(r"GNU C Library|GCC runtime|MinGW", line)]
    assert not found, "the module's notices name code that it does not hold:\n" + "\n".join(found)


def test_security_md_names_the_contact_setting(unpacked):
    line = "Contact: " + cache(build("wasi"), "DAYDATE_CONTACT")
    lines = (unpacked / "SECURITY.md").read_text().splitlines()
    assert line in lines, "the .zip's SECURITY.md has no line %r" % line


@pytest.mark.parametrize("name", ["README.md", "LICENSE", "THIRD-PARTY-NOTICES", "SECURITY.md"])
def test_the_zips_text_ends_its_lines_in_lf_alone(unpacked, name):
    crs = sum(line.endswith(b"\r") for line in (unpacked / name).read_bytes().split(b"\n"))
    assert crs == 0, "the .zip's %s ends %d lines in CR, not in LF alone" % (name, crs)
