# SPDX-License-Identifier: MIT

"""The 32-bit Windows program and its .zip: warnings as errors and the
hardening flags, the tested daydate.exe in the .zip with the guide, licence,
changelog and notices in CR LF, SHA256SUMS and the SBOM, the guide's Command
Prompt lines under Wine, and the build without Wine.

The .zip is read with zipfile, its program with pefile, its record of the
build and the notices of Debian's packages with python3-debian. The guide's
Command Prompt lines are run by tests/ci/check-guide, as a user types them.
"""

import os
import re
import zipfile

import pytest
from debian import deb822

from conftest import (TREE, as_root, build, cache, distro, fails, hardening_flags, hiding, need, need_package,
                      package_file, packaged, packages, read_json, run, sbom_check, sbom_components,
                      sums_check, version, werror, without)

LABELS = ["windows", "package", "configure"]
BUILDS = ["win32", "cyclonedx"]

TEXTS = ["README", "LICENSE", "CHANGELOG", "THIRD-PARTY-NOTICES", "SECURITY"]


def zip_archive():
    return package_file("win32", r"\.zip$")


def top():
    """The one folder that the .zip unpacks into."""
    return "daydate-%s-win32" % version("win32")


def member(name):
    """The bytes of a file of the .zip's folder."""
    with zipfile.ZipFile(zip_archive()) as z:
        return z.read("%s/%s" % (top(), name))


def notices():
    return member("THIRD-PARTY-NOTICES.txt").decode("utf-8")


def debian_field(package, field):
    """A field of an installed Debian package, as dpkg-query gives it."""
    return run("dpkg-query", "-W", "-f=${%s}" % field, package)


def built_using(package):
    """The source packages that an installed Debian package names in its
    Built-Using: {source: version}."""
    relations = deb822.PkgRelation.parse_relations(debian_field(package, "Built-Using"))
    return {alt["name"]: alt["version"][1] for rel in relations for alt in rel}


# --- the program

def test_win32_builds_with_warnings_as_errors_and_the_hardening_flags():
    packages("win32")
    werror(build("win32"))
    hardening_flags(build("win32"))


def test_the_program_is_a_32_bit_windows_console_program():
    need_package("python3-pefile")
    import pefile
    exe = pefile.PE(str(build("win32") / "daydate.exe"), fast_load=True)
    machine = pefile.MACHINE_TYPE[exe.FILE_HEADER.Machine]
    subsystem = pefile.SUBSYSTEM_TYPE[exe.OPTIONAL_HEADER.Subsystem]
    assert (machine, subsystem) == ("IMAGE_FILE_MACHINE_I386", "IMAGE_SUBSYSTEM_WINDOWS_CUI"), \
        "daydate.exe is for %s, %s, not a 32-bit x86 console program" % (machine, subsystem)


# --- the .zip

def test_the_zip_holds_its_files_in_one_folder():
    with zipfile.ZipFile(zip_archive()) as z:
        names = z.namelist()
    # every path that the .zip unpacks, its folders too
    found = sorted({"/".join(n.rstrip("/").split("/")[:i + 1]) for n in names
                    for i in range(len(n.rstrip("/").split("/")))})
    expected = [top()] + ["%s/%s" % (top(), n) for n in
                          ["CHANGELOG.txt", "LICENSE.txt", "README.txt", "SECURITY.txt",
                           "THIRD-PARTY-NOTICES.txt", "daydate.exe"]]
    assert found == expected, "the .zip unpacks %s, not %s" % (found, expected)


def test_the_zips_program_is_the_tested_one():
    assert member("daydate.exe") == (build("win32") / "daydate.exe").read_bytes(), \
        "the .zip's daydate.exe is not build/win32/daydate.exe, the one the suite ran on"


def test_the_zips_readme_is_the_guide_for_windows_users():
    assert re.search(r"^PowerShell", member("README.txt").decode("utf-8"), re.M), \
        "the .zip's README.txt has no line that starts with PowerShell: it is not the guide for Windows"


@pytest.mark.parametrize("text", TEXTS)
def test_each_text_of_the_zip_is_there_and_ends_its_lines_in_cr_lf(text):
    data = member(text + ".txt")
    assert data, "the .zip's %s.txt is empty" % text
    lines = data.split(b"\n")
    if data.endswith(b"\n"):
        lines.pop()
    bare = [n for n, line in enumerate(lines, 1) if not line.endswith(b"\r")]
    assert not bare, "%s.txt: %d lines end without CR LF, the first line %d" % (text, len(bare), bare[0])


def test_the_notices_name_the_gcc_runtime_and_the_mingw_runtime():
    need("i686-w64-mingw32-g++-win32")
    crt = debian_field("mingw-w64-i686-dev", "Version").split("-")[0]
    text = notices()
    for body in ("The GCC runtime libraries", "The MinGW-w64 runtime (mingw-w64-crt) " + crt):
        assert re.search(r"^[0-9]\. " + re.escape(body), text, re.M), \
            "THIRD-PARTY-NOTICES.txt names no %s" % body


@pytest.mark.parametrize("pattern", [
    r"Zope Public License", r"Lucent Technologies", r"David M\. Gay", r"GCC Runtime Library Exception",
    r"DISCLAIMS ALL WARRANTIES", r"daydate-{version}\.tar\.gz", r"under the MIT licence \(LICENSE\.txt\)"])
def test_the_notices_hold(pattern):
    pattern = pattern.format(version=re.escape(version("win32")))
    assert re.search(pattern, notices()), "THIRD-PARTY-NOTICES.txt holds no %s" % pattern


def test_the_notices_name_no_c_library_that_the_program_does_not_hold():
    assert "The GNU C Library" not in notices(), \
        "the Windows notices name The GNU C Library, which daydate.exe does not hold"


def test_the_notices_name_the_source_that_the_gcc_runtime_was_built_from():
    need("i686-w64-mingw32-g++-win32")
    libgcc = os.path.realpath(run("i686-w64-mingw32-g++-win32", "-print-libgcc-file-name").strip())
    owner = run("dpkg", "-S", libgcc).split(":")[0]
    gcc = {k: v for k, v in built_using(owner).items() if re.fullmatch(r"gcc-[0-9]+", k)}
    assert len(gcc) == 1, "%s names %s in its Built-Using, not one gcc-N" % (owner, gcc)
    (source, v), = gcc.items()
    line = "apt-get source %s=%s, or" % (source, v)
    assert re.search(r"^ *" + re.escape(line), notices(), re.M), \
        "THIRD-PARTY-NOTICES.txt has no line %r, the source of the GCC runtime (%s)" % (line, owner)


def test_the_packages_folder_holds_package_files_and_sha256sums_matches():
    sums_check("win32")


def test_the_zips_sbom_says_what_the_notices_say(work):
    need("node")
    need_package("python3-debian")
    path = work / "THIRD-PARTY-NOTICES.txt"
    path.write_bytes(member("THIRD-PARTY-NOTICES.txt"))
    sbom_check(zip_archive(), path)


def sbom_components_of_zip():
    return list(sbom_components(read_json(str(zip_archive()) + ".cdx.json")["components"]))


def test_the_sbom_names_the_mingw_runtime_by_its_debian_source_package():
    expected = "pkg:deb/debian/mingw-w64@%s?arch=source&distro=%s" % (
        debian_field("mingw-w64-i686-dev", "source:Version"), distro())
    purls = [c.get("purl") for c in sbom_components_of_zip()]
    assert expected in purls, "the .zip's SBOM names no %s; its package URLs: %s" % (expected, purls)


def test_the_sbom_names_the_gcc_runtime_by_the_source_it_is_built_from():
    gcc = {k: v for k, v in built_using("gcc-mingw-w64-i686-win32").items() if re.fullmatch(r"gcc-[0-9]+", k)}
    assert len(gcc) == 1, "gcc-mingw-w64-i686-win32 names %s in its Built-Using, not one gcc-N" % gcc
    (source, v), = gcc.items()
    expected = [(source, v, "pkg:deb/debian/%s@%s?arch=source&distro=%s" % (source, v.replace("+", "%2B"), distro()))]
    found = [(c["name"], c["version"], c["purl"]) for c in sbom_components_of_zip() if c.get("bom-ref") == "gcc"]
    assert found == expected, "the SBOM's component gcc (name version purl) is %s, not %s" % (found, expected)


def test_the_zips_record_of_the_build_is_for_the_zip_alone():
    need_package("python3-debian")
    record = package_file("win32", r"\.build-record$")
    run(TREE / "tests/ci/check-buildinfo", "record", record)
    with open(record, encoding="utf-8") as f:
        names = [c["name"] for c in deb822.BuildInfo(f)["Checksums-Sha256"]]
    assert names == [zip_archive().name], "the .zip's record of the build has checksums of %s" % names


def test_no_file_of_the_zips_folder_is_a_debian_buildinfo():
    found = [p.name for p in packaged("win32", r".") if p.name.endswith(".buildinfo")]
    assert not found, "build/win32/package-files names Debian .buildinfo files: %s" % found


def test_security_txt_names_the_contact_setting():
    contact = cache(build("win32"), "DAYDATE_CONTACT")
    line = ("Contact: %s\r" % contact).encode("utf-8")
    assert line in member("SECURITY.txt").split(b"\n"), \
        "SECURITY.txt has no line %r, the contact setting" % line


# --- the guide, as a user has it after its first steps: the .zip and
# SHA256SUMS downloaded into one folder, the .zip unpacked there

@pytest.fixture
def downloads(work, monkeypatch):
    need("wine")
    folder = work / "guide"
    folder.mkdir()
    for name in (zip_archive(), packages("win32") / "SHA256SUMS"):
        (folder / name.name).write_bytes(name.read_bytes())
    with zipfile.ZipFile(zip_archive()) as z:
        z.extractall(folder)
    monkeypatch.setenv("WINEPREFIX", str(work / "wineprefix"))
    return folder / top()


def test_every_line_of_the_guide_fits_in_80_columns():
    lines = member("README.txt").decode("utf-8").replace("\r", "").split("\n")
    wide = [n for n, line in enumerate(lines, 1) if len(line) > 80]
    assert not wide, "README.txt: lines %s are wider than 80 columns" % wide


def test_the_guides_command_prompt_lines_write_what_it_shows(downloads):
    run(TREE / "tests/ci/check-guide", downloads / "README.txt", downloads)


def test_check_guide_fails_on_a_guide_that_shows_a_wrong_date(downloads, work):
    guide = (downloads / "README.txt").read_bytes()
    # the first date that a Command Prompt line writes, made wrong
    wrong = re.sub(rb"^( *)1\.02\.2006\r$", rb"\g<1>2.02.2006\r", guide, count=1, flags=re.M)
    changed = [a for a, b in zip(guide.split(b"\n"), wrong.split(b"\n")) if a != b]
    assert len(changed) == 1, "the wrong guide differs from the guide in %d lines, not one" % len(changed)
    path = work / "wrong-guide.txt"
    path.write_bytes(wrong)
    output = fails(TREE / "tests/ci/check-guide", path, downloads)
    assert re.search(r"^  expected: \['2\.02\.2006'\]", output, re.M), \
        "check-guide fails on the wrong date without naming the line:\n" + output[-2000:]


# --- without Wine

@pytest.fixture(scope="module")
def no_wine(tmp_path_factory):
    """The win32 preset configured and built with Wine hidden, and the
    output of its suite run so."""
    need("wine", "i686-w64-mingw32-g++-win32", "unshare")
    folder = tmp_path_factory.mktemp("win32-no-wine") / "build"
    without("wine", "cmake", "--preset", "win32", "-B", folder)
    without("wine", "cmake", "--build", folder)
    yield folder, fails(*hiding("wine", "ctest", "--test-dir", folder, "--output-on-failure"))
    run(*as_root("rm", "-rf", folder.parent))


def test_without_wine_the_win32_preset_builds_with_warnings_as_errors(no_wine):
    folder, _ = no_wine
    assert (folder / "daydate.exe").is_file(), "without Wine the win32 preset built no daydate.exe"
    werror(folder)


def test_without_wine_the_suite_fails_saying_what_to_install(no_wine):
    _, output = no_wine
    assert re.search(r"^the suite runs daydate.exe under Wine, which is missing: .*apt-get install wine",
                     output, re.M), "the suite without Wine does not say what to install:\n" + output[-3000:]


def test_without_wine_the_checks_that_need_no_wine_pass(no_wine):
    _, output = no_wine
    assert re.search(r"daydate\.Standalone .* Passed", output), \
        "without Wine, daydate.Standalone did not pass:\n" + output[-3000:]
