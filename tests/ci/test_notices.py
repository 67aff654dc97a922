# SPDX-License-Identifier: MIT

"""The notices of the release program's Linux packages: the Debian copyright
file, the written offer, the SBOMs, the .buildinfo and SHA256SUMS; the terms
of each member that the link takes from an archive; and what a dynamic
build's packages name.

The copyright file is read with python3-debian and by lintian as a source
package's debian/copyright, the .buildinfo with python3-debian and against
what dpkg-genbuildinfo writes, the SBOMs with the CycloneDX library's
validator (setup cyclonedx) and json.
"""

import json
import os
import re
import shutil
import subprocess
import sys
from datetime import datetime, timezone
from email.utils import parsedate_to_datetime
from pathlib import Path

import pytest

from conftest import (HERE, TREE, build, deb_of, dpkg_genbuildinfo, offer_clauses, distro, fails, in_tarball, need, need_package, notices_name,
                      package_file, packaged_file, read_json, rpm_of, run, sbom_check, sbom_components,
                      sbom_problems, sbom_spoilt, sbom_validate, setting, source_of, source_tarball, sums_check,
                      TARBALL_NOTICES, tarball_notices, tarball_of, upstream, version, werror)

LABELS = ["package"]
BUILDS = ["release", "release-packages", "cyclonedx"]
# dpkg-genbuildinfo reads which packages are installed, which an install
# elsewhere changes while it runs (a package whose triggers are pending is
# not installed, to it)
LOCKS = ["dpkg"]

COPYRIGHT = "usr/share/doc/daydate/copyright"          # in the .deb


@pytest.fixture(scope="module")
def scratch(tmp_path_factory):
    """A folder for what the module unpacks and builds, removed at the end."""
    folder = tmp_path_factory.mktemp("notices")
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture(scope="module")
def notices(scratch):
    """The binary tarball's THIRD-PARTY-NOTICES."""
    return tarball_notices(scratch)


@pytest.fixture(scope="module")
def copyright(scratch):
    """The .deb's copyright file."""
    need("dpkg-deb")
    path = scratch / "copyright"
    path.write_bytes(packaged_file(deb_of(), COPYRIGHT))
    return path


def has_line(text, pattern):
    return re.search(pattern, text, re.M) is not None


def test_sha256sums_covers_every_package_with_its_sum():
    sums_check("release")


# --- the Debian copyright file

def test_debian_copyright_is_machine_readable_with_every_licence_text_and_body(copyright):
    need_package("python3-debian")
    run(HERE / "check-copyright", copyright,
        "--text", "GPL-3+ with GCC-Runtime-Library-3.1 exception=data/texts/LICENSE.GCC-exception-3.1",
        "--text", "LGPL-2.1+ with unlimited link exception=data/texts/LICENSE.LGPL-unlimited-link-exception",
        "--text", "GPL-2+ with GCC-Linking-2.0 exception=data/texts/LICENSE.GCC-exception-2.0",
        "The GNU C Library (glibc)", "The GCC runtime libraries", "The soft-float routines of libgcc",
        "The C++ demangler of libiberty")


@pytest.mark.parametrize("field, name", [("upstream_contact", "DAYDATE_CONTACT"), ("source", "DAYDATE_HOMEPAGE")])
def test_debian_copyright_header_names_the_publisher(copyright, field, name):
    need_package("python3-debian")
    from debian.copyright import Copyright
    with open(copyright, encoding="utf-8") as f:
        value = getattr(Copyright(f, strict=True).header, field)
    found = list(value) if isinstance(value, tuple) else [value]
    assert found == [setting(name)], "the copyright's %s is %s, not the setting %s, %r" % (
        field, found, name, setting(name))


def source_package_lint(copyright_text, folder):
    """lintian's verdict on a throwaway source package of the source tarball
    whose debian/copyright is COPYRIGHT_TEXT, as its Files patterns must let
    it: whether it takes it, and what it says."""
    need("dpkg-source", "lintian")
    need_package("python3-debian")
    from debian.deb822 import Deb822
    v = version("release")
    folder.mkdir()
    run("tar", "-xzf", source_tarball(), "-C", folder)
    debian = folder / ("daydate-" + v) / "debian"
    (debian / "source").mkdir(parents=True)
    (debian / "source" / "format").write_text("3.0 (native)\n")
    shutil.copy("CHANGELOG", debian / "changelog")
    (debian / "copyright").write_text(copyright_text, encoding="utf-8")
    source = Deb822({"Source": "daydate", "Maintainer": setting("DAYDATE_CONTACT"), "Section": "utils",
                     "Priority": "optional", "Standards-Version": "4.6.2",
                     "Build-Depends": "debhelper-compat (= 13), cmake"})
    binary = Deb822({"Package": "daydate", "Architecture": "any",
                     "Depends": "${misc:Depends}, ${shlibs:Depends}",
                     "Description": "turn a day number into a date\n daydate reads a day number."})
    (debian / "control").write_text(source.dump() + "\n" + binary.dump())
    shutil.copy(HERE / "source-package-rules", debian / "rules")
    run("dpkg-source", "-b", "daydate-" + v, cwd=folder)
    done = subprocess.run(["lintian", "-C", "debian/copyright,debian/copyright/dep5", "--fail-on",
                           "error,warning", folder / ("daydate_%s.dsc" % v)], capture_output=True, text=True)
    return done.returncode == 0, done.stdout + done.stderr


def test_lintian_takes_the_copyright_as_a_source_packages_debian_copyright(copyright, scratch):
    takes, said = source_package_lint(copyright.read_text(encoding="utf-8"), scratch / "source-copyright")
    assert takes, "lintian refuses the .deb's copyright as a source package's debian/copyright:\n" + said


def test_lintian_refuses_a_files_pattern_that_names_no_file_of_the_source(copyright, scratch):
    # the pattern that the copyright file once had, which names no file of the source
    text, n = re.subn(r"^Files: \*$", "Files: usr/bin/daydate\nCopyright: 2026 The daydate authors\n"
                      "License: Expat\n\nFiles: *", copyright.read_text(encoding="utf-8"), flags=re.M)
    assert n == 1, "the copyright has %d paragraphs Files: *, not one" % n
    takes, said = source_package_lint(text, scratch / "binary-pattern")
    assert not takes, "lintian takes a Files pattern that names no file of the source:\n" + said
    assert "superfluous-file-pattern usr/bin/daydate" in said, "lintian refuses it for another reason:\n" + said


# --- the written offer, in the copyright file and in the notices

@pytest.mark.parametrize("which", ["copyright", "notices"])
def test_written_offer_of_the_c_librarys_source(which, request):
    text = Path(request.getfixturevalue(which)).read_text(encoding="utf-8")
    missing = ["%s (%s)" % (what, pattern) for what, pattern in offer_clauses(build("release"))
               if not has_line(text, pattern)]
    assert not missing, "the written offer in the %s does not say: %s" % (which, "; ".join(missing))


# --- the notices of the binary tarball, which the .rpm holds too

def test_notices_name_the_c_library_by_its_version_and_the_gcc_runtime(notices):
    arch = run("dpkg", "--print-architecture").strip()
    glibc = run("dpkg-query", "-W", "-f=${Version}", "libc6-dev:" + arch).split("-")[0]
    notices_name(notices, "The GNU C Library (glibc) " + glibc, "The GCC runtime libraries")


@pytest.mark.parametrize("what, pattern", [
    ("the LGPL in full: its title", r"GNU LESSER GENERAL PUBLIC LICENSE"),
    ("the LGPL in full: its version", r"Version 2\.1, February 1999"),
    ("the LGPL in full: its terms", r"TERMS AND CONDITIONS FOR COPYING, DISTRIBUTION AND MODIFICATION"),
    ("where the C library's source is", r"apt-get source glibc="),
])
def test_notices_hold(notices, what, pattern):
    assert has_line(notices.read_text(encoding="utf-8"), pattern), \
        "the notices do not hold %s: no line matches %s" % (what, pattern)


def test_notices_name_the_source_tarball(notices):
    name = "daydate-%s.tar.gz" % version("release")
    assert name in notices.read_text(encoding="utf-8"), "the notices do not name the source tarball " + name


def test_rpms_notices_are_the_tarballs(notices, scratch):
    need("rpm2cpio", "cpio")
    assert packaged_file(rpm_of(), "/usr/share/doc/daydate/THIRD-PARTY-NOTICES", scratch) == notices.read_bytes(), \
        "the .rpm's THIRD-PARTY-NOTICES differs from the tarball's"


# --- the SBOM beside each binary package

@pytest.mark.parametrize("package", [deb_of, rpm_of, tarball_of], ids=["deb", "rpm", "tarball"])
def test_sbom_is_valid_and_says_of_its_package_what_the_notices_say(package, notices):
    need("node", "dpkg-deb", "rpm", "rpm2cpio", "cpio")
    sbom_check(package(), notices)


def test_sbom_names_glibc_by_its_debian_source_package():
    version_ = re.fullmatch(r"\S+ \(= (.*)\)", source_of("libc.a")).group(1)
    wanted = "pkg:deb/debian/glibc@%s?arch=source&distro=%s" % (version_.replace("+", "%2B"), distro())
    purls = [c.get("purl") for c in sbom_components(read_json(str(deb_of()) + ".cdx.json")["components"])]
    assert wanted in purls, "the .deb's SBOM names no %s; its package URLs: %s" % (wanted, purls)


@pytest.mark.parametrize("fault, said", [
    ("sum", r"another SHA-256 of usr/bin/daydate"),
    ("path", r"names the program bin/daydate, which"),
    ("purl", r"package URL pkg:deb/debian/glibc@[^ ]*\+[^ ]* is not canonical"),
])
def test_check_of_the_sbom_catches(fault, said, notices, tmp_path):
    need("dpkg-deb")
    sbom = tmp_path / ("other-%s.cdx.json" % fault)
    with open(sbom, "w", encoding="utf-8") as f:
        json.dump(sbom_spoilt(str(deb_of()) + ".cdx.json", fault), f)
    problems = sbom_problems(deb_of(), sbom, notices)
    assert any(re.search(said, p) for p in problems), \
        "the check of an SBOM with the fault %s does not say %r; it says: %s" % (fault, said, problems)


def test_validator_rejects_an_sbom_whose_serial_number_is_no_urn(tmp_path):
    bom = read_json(str(deb_of()) + ".cdx.json")
    bom["serialNumber"] = "not a URN"
    broken = tmp_path / "broken.cdx.json"
    broken.write_text(json.dumps(bom), encoding="utf-8")
    with pytest.raises(AssertionError) as refused:
        sbom_validate(broken)
    assert "serialNumber" in str(refused.value), "the validator refuses it for another reason: %s" % refused.value


# --- the .deb's record of the build

def buildinfo():
    return package_file("release", r"\.buildinfo$")


def read_buildinfo(path=None):
    need_package("python3-debian")
    from debian.deb822 import BuildInfo
    with open(path or buildinfo(), encoding="utf-8") as f:
        return BuildInfo(f)


def test_buildinfo_is_a_debian_buildinfo_with_every_field():
    need_package("python3-debian")
    run(HERE / "check-buildinfo", "deb-buildinfo", buildinfo())


def test_buildinfo_is_for_the_deb_alone():
    found = [entry["name"] for entry in read_buildinfo()["Checksums-Sha256"]]
    assert found == [deb_of().name], "the .buildinfo is for %s, not %s alone" % (found, deb_of().name)


def test_buildinfo_build_date_is_when_cpack_ran():
    # cpack packs the program once it is built, and writes SHA256SUMS last
    built = parsedate_to_datetime(read_buildinfo()["Build-Date"]).timestamp()
    start = int((build("release") / "daydate").stat().st_mtime)
    end = (package_file("release", r"^SHA256SUMS$")).stat().st_mtime
    assert start <= built <= end, "the .buildinfo's Build-Date is %s, not between %s and %s" % tuple(
        datetime.fromtimestamp(t, timezone.utc) for t in (built, start, end))


@pytest.fixture(scope="module")
def genbuildinfo(scratch):
    """What dpkg-genbuildinfo writes for the release build's .deb."""
    return dpkg_genbuildinfo(deb_of(), build("release"), scratch)


def test_dpkg_genbuildinfos_record_is_a_debian_buildinfo(genbuildinfo):
    run(HERE / "check-buildinfo", "deb-buildinfo", genbuildinfo)


def test_buildinfo_says_what_dpkg_genbuildinfo_says(genbuildinfo):
    run(HERE / "check-buildinfo", "deb-buildinfo", buildinfo(), "--compare", genbuildinfo)


def test_compare_catches_a_buildinfo_that_lacks_dpkg(genbuildinfo):
    from debian.deb822 import Deb822
    with open(buildinfo(), encoding="utf-8") as f:
        record = Deb822(f)
    packages = [p.strip() for p in record["Installed-Build-Depends"].split(",")]
    kept = [p for p in packages if not p.startswith("dpkg (= ")]
    assert len(kept) == len(packages) - 1, "the .buildinfo names dpkg %d times, not once" % (len(packages) - len(kept))
    record["Installed-Build-Depends"] = "\n " + ",\n ".join(kept)
    lacking = genbuildinfo.parent / buildinfo().name     # beside the copy of the .deb that it names
    lacking.write_text(record.dump(), encoding="utf-8")
    said = fails(HERE / "check-buildinfo", "deb-buildinfo", lacking, "--compare", genbuildinfo)
    assert "lacks dpkg (= " in said, "check-buildinfo fails on it for another reason:\n" + said


def installed_build_depends():
    """Each package that the .buildinfo names as installed: NAME[:ARCH] (= VERSION)."""
    return ["%s%s (%s %s)" % (p["name"], ":" + p["archqual"] if p["archqual"] else "", *p["version"])
            for relation in read_buildinfo().relations["installed-build-depends"] for p in relation]


def test_buildinfo_records_the_c_librarys_package():
    path = os.path.realpath(run(os.environ.get("CXX", "c++"), "-print-file-name=libc.a").strip())
    package = run("dpkg", "-S", path).split(": ")[0]
    wanted = run("dpkg-query", "-W", "-f=${Package} (= ${Version})", package)
    assert wanted in installed_build_depends(), "the .buildinfo does not record %s" % wanted


def test_buildinfo_records_gzip():
    found = [p for p in installed_build_depends() if p.startswith("gzip (= ")]
    assert found, "the .buildinfo records no gzip (= VERSION)"


def test_buildinfo_records_cxxflags_as_ci_set_them():
    found = read_buildinfo().get_environment().get("CXXFLAGS")
    assert found == os.environ["CXXFLAGS"], "the .buildinfo records CXXFLAGS=%r, not %r" % (
        found, os.environ["CXXFLAGS"])


# --- the terms of the members that the link takes from archives

@pytest.mark.parametrize("name", ["THIRD-PARTY-NOTICES", "copyright"])
@pytest.mark.parametrize("member", [r"libgcc\.a\(addtf3\.o\)", r"libstdc\+\+\.a\(cp-demangle\.o\)"],
                         ids=["libgcc soft-float", "libstdc++ demangler"])
def test_release_builds_notices_name_by_member(name, member):
    text = (build("release") / name).read_text(encoding="utf-8")
    assert has_line(text, member), "the release build's %s names no %s" % (name, member.replace("\\", ""))


def test_rpms_licence_names_the_terms_of_the_members():
    licence = (build("release") / "spdx-licence").read_text().strip()
    wanted = (" AND LGPL-2.1-or-later WITH LicenseRef-scancode-unlimited-link-exception-lgpl"
              " AND GPL-2.0-or-later WITH GCC-exception-2.0")
    assert licence.endswith(wanted), "the .rpm's licence %r does not end with%s" % (licence, wanted)


def test_rpms_licence_is_a_valid_spdx_expression():
    need_package("python3-license-expression")
    run(HERE / "check-licence", (build("release") / "spdx-licence").read_text().strip())


def notices_of(link_map, out):
    """The notices of the release build's link, as its build writes them
    (packaging/notices, with the build's notices.json), from the link map
    MAP, into OUT; whether they were written, and what was said."""
    folder = build("release")
    out.mkdir()
    env = {**os.environ, "PYTHONPATH": str(TREE / "packaging"), "PYTHONDONTWRITEBYTECODE": "1"}
    said = ""
    for command in (["linked", "--map", link_map, "--output", out / "linked.json"],
                    ["third-party-notices", "--linked", out / "linked.json", "--output", out / "THIRD-PARTY-NOTICES"]):
        done = subprocess.run([sys.executable, "-m", "notices", command[0], "--config", folder / "notices.json",
                               *command[1:]], capture_output=True, text=True, env=env)
        said += done.stdout + done.stderr
        if done.returncode != 0:
            return False, said
    return True, said


def compiler():
    return os.environ.get("CXX", "c++")


def archive(name):
    """The archive that the compiler links: libgcc, libc, or the libm of the C library's version."""
    if name == "libgcc":
        return os.path.realpath(run(compiler(), "-print-libgcc-file-name").strip())
    libc = os.path.realpath(run(compiler(), "-print-file-name=libc.a").strip())
    if name == "libc":
        return libc
    package = run("dpkg", "-S", libc).split(": ")[0]
    libm = os.path.realpath(run(compiler(), "-print-file-name=libm-%s.a" % upstream(package)).strip())
    assert os.path.isfile(libm), "no libm-VERSION.a beside " + libc
    return libm


# ARCHIVE MEMBER EXPECTED: a link that takes one more member, and a line that
# the notices then hold, or what they stop with
@pytest.mark.parametrize("name, member, expected", [
    ("libgcc", "subtf3.o", r"^   Linked in:  .*, libgcc\.a\(subtf3\.o\)$"),
    ("libc", "random.o", r"stops: libc\.a\(random\.o\).* under other terms than the rest of The GNU C Library "
                         r"\(glibc\) \(libc6/copyright: 4\.4 BSD\)"),
    ("libm", "s_sin.o", r"^   Linked in:  (.*, )?libm-[0-9.]+\.a\(s_sin\.o\)(,|$)"),
    ("libm", "fegetround.o", r"stops: whose terms \S*members\.txt does not give: add a line for "
                             r"libm-[0-9.]+\.a\(fegetround\.o\) there"),
])
def test_notices_of_a_link_that_takes_one_more_member(name, member, expected, tmp_path):
    path = archive(name)
    link_map = tmp_path / "link.map"
    link_map.write_text((build("release") / "daydate.map").read_text() + " %s(%s)\n" % (path, member))
    written, said = notices_of(link_map, tmp_path / "out")
    if expected.startswith("stops: "):
        assert not written, "the notices of a link that takes %s(%s) do not stop" % (name, member)
        folded = re.sub(r"[ \n]+", " ", said)
        assert re.search(expected[len("stops: "):], folded), \
            "the notices of a link that takes %s(%s) stop, but not saying %s:\n%s" % (name, member, expected, said)
    else:
        assert written, "the notices of a link that takes %s(%s) fail:\n%s" % (name, member, said)
        text = (tmp_path / "out" / "THIRD-PARTY-NOTICES").read_text(encoding="utf-8")
        assert has_line(text, expected), "the notices of a link that takes %s(%s) name it not under its terms: " \
            "no line matches %s" % (name, member, expected)


# --- a dynamic build's packages name only what it holds

@pytest.fixture(scope="module")
def dynamic(scratch):
    """A build of the tree linked dynamically, and packed, in a folder of its own."""
    need("dpkg-deb")
    folder = scratch / "dynamic"
    run("cmake", "--preset", "release", "-B", folder, "-DDAYDATE_STATIC=OFF", "-DBUILD_TESTING=OFF")
    run("cmake", "--build", folder)
    run("cpack", cwd=folder)
    return folder


def dynamic_package(folder, pattern):
    found = [n for n in (folder / "package-files").read_text().split() if re.search(pattern, n)]
    assert len(found) == 1, "the dynamic build's package-files names %s, not one file matching %s" % (found, pattern)
    return folder / "packages" / found[0]


def test_dynamic_build_has_warnings_as_errors(dynamic):
    werror(dynamic)


def test_dynamic_deb_has_no_built_using(dynamic):
    need_package("python3-debian")
    from debian.debfile import DebFile
    found = DebFile(str(dynamic_package(dynamic, r"\.deb$"))).debcontrol().get("Built-Using")
    assert not found, "the dynamic .deb has the Built-Using %r" % found


def test_dynamic_deb_depends_on_libstdcxx(dynamic):
    need_package("python3-debian")
    from debian.deb822 import PkgRelation
    from debian.debfile import DebFile
    field = DebFile(str(dynamic_package(dynamic, r"\.deb$"))).debcontrol().get("Depends", "")
    depends = PkgRelation.parse_relations(field)
    names = [p["name"] for relation in depends for p in relation]
    assert any(n.startswith("libstdc++") for n in names), "the dynamic .deb depends on %s, not libstdc++" % names


def test_dynamic_programs_notices_name_no_c_or_cxx_library_as_linked_in(dynamic):
    text = in_tarball(dynamic_package(dynamic, r"-linux-.*\.tar\.gz$"), TARBALL_NOTICES).decode("utf-8")
    found = re.findall(r"^.*Linked in:.*(?:libc|libstdc\+\+)\.a.*$", text, re.M)
    assert not found, "the dynamic program's notices name as linked in: %s" % found


def test_dynamic_programs_notices_name_the_start_files(dynamic):
    text = in_tarball(dynamic_package(dynamic, r"-linux-.*\.tar\.gz$"), TARBALL_NOTICES).decode("utf-8")
    assert has_line(text, r"Linked in:.*crt1\.o"), "the dynamic program's notices name no crt1.o as linked in"
