# SPDX-License-Identifier: MIT

"""The release program's .rpm and source RPM: rpmlint, their fields and
folders, the .deb's program installed into an rpm root, and rpmbuild
--rebuild of the source RPM, whose build passes the suite and whose .rpm
holds the same program, notices and header.

Their fields are read with rpm -qp --queryformat, the rpm recipe's with
rpm --specfile, the CHANGELOG with python3-debian.
"""

import os
import re
import subprocess
from datetime import timezone
from email.utils import parsedate_to_datetime

import pytest

from conftest import (TARBALL_NOTICES, as_root, deb_of, fails, in_tarball, need, need_package, notices_bodies,
                      package_file, packaged_file, rpm_of, run, setting, source_tarball, suite_on, tarball_notices,
                      tarball_of, version)

LABELS = ["package", "install", "reproducible"]
BUILDS = ["release", "release-packages"]


def source_rpm():
    return package_file("release", r"\.src\.rpm$")


def query(package, form):
    """What rpm -qp --queryformat FORM says of a package."""
    need("rpm")
    return run("rpm", "-qp", "--queryformat", form, package)


def bundled(package):
    """What a package says it bundles, as rpm lists what it provides: bundled(glibc) = VERSION."""
    return sorted(p for p in query(package, "[%{PROVIDENEVRS}\n]").split("\n") if p.startswith("bundled("))


def unpack(package, folder):
    """The files of an .rpm or a source RPM, unpacked by rpm2cpio and cpio into FOLDER."""
    need("rpm2cpio", "cpio")
    folder.mkdir(parents=True)
    run("sh", "-c", 'rpm2cpio "$1" | cpio -idm --quiet', "sh", os.path.abspath(package), cwd=folder)
    return folder


def changelog():
    """The entries of the tree's CHANGELOG, as python3-debian reads it."""
    need_package("python3-debian")
    from debian.changelog import Changelog
    with open("CHANGELOG", encoding="utf-8") as f:
        return list(Changelog(f))


@pytest.fixture(scope="module")
def scratch(tmp_path_factory):
    """A folder for the module's roots and unpacked packages, removed as root at the end."""
    folder = tmp_path_factory.mktemp("rpm")
    yield folder
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


# --- rpmlint

@pytest.fixture(scope="module")
def rpmlint_errors():
    """Each package that rpmlint checked, and the errors it found on it."""
    need("rpmlint")
    done = subprocess.run(["rpmlint", "-c", "packaging/rpmlint.toml", "-r", "packaging/rpmlintrc",
                           rpm_of(), source_rpm()], capture_output=True, text=True)
    print(done.stdout + done.stderr)
    assert done.stdout.strip(), "rpmlint printed nothing on %s and %s" % (rpm_of().name, source_rpm().name)
    return re.findall(r"^(\S+): E: (.*)$", done.stdout, re.M)


def test_rpmlint_finds_no_error_but_the_missing_signature(rpmlint_errors):
    # the signature needs the publisher's key
    others = ["%s: %s" % e for e in rpmlint_errors if e[1] != "no-signature"]
    assert not others, "rpmlint finds errors: %s" % "; ".join(others)


def test_rpmlint_checks_both_packages(rpmlint_errors):
    unsigned = sorted(package for package, error in rpmlint_errors if error == "no-signature")
    wanted = sorted(["daydate.src", "daydate." + os.uname().machine])
    assert unsigned == wanted, "rpmlint finds unsigned %s, not %s" % (unsigned, wanted)


# --- the .rpm's fields

@pytest.fixture(scope="module")
def notices(scratch):
    """The notices of the binary tarball, which every Linux package holds."""
    return tarball_notices(scratch)


def licence(notices):
    """daydate's licence and that of each body of code that the notices name."""
    return " AND ".join(["MIT"] + [body["licence"] for body in notices_bodies(notices)[1]])


# each tag of the .rpm's header that is checked, and what it must be
TAGS = {
    "NAME": lambda notices: "daydate",
    "VERSION": lambda notices: version("release"),
    "RELEASE": lambda notices: "1",
    "ARCH": lambda notices: os.uname().machine,
    "LICENSE": licence,
    "PACKAGER": lambda notices: deb_control("Maintainer"),
    "URL": lambda notices: setting("DAYDATE_HOMEPAGE"),
}


def deb_control(field):
    need_package("python3-debian")
    from debian.debfile import DebFile
    return DebFile(str(deb_of())).debcontrol()[field]


@pytest.mark.parametrize("tag", TAGS)
def test_rpm_header(tag, notices):
    wanted, found = TAGS[tag](notices), query(rpm_of(), "%{" + tag + "}")
    assert found == wanted, "the .rpm's %s is %r, not %r" % (tag, found, wanted)


def test_rpm_licence_is_a_valid_spdx_expression():
    need_package("python3-license-expression")
    run("tests/ci/check-licence", query(rpm_of(), "%{LICENSE}"))


def test_check_licence_refuses_a_licence_that_spdx_does_not_know():
    need_package("python3-license-expression")
    said = fails("tests/ci/check-licence", "MIT AND Not-A-Licence")
    assert "Not-A-Licence" in said, "check-licence does not name the licence that it refuses:\n" + said


def test_rpm_says_it_bundles_the_c_library_and_the_cxx_runtime_by_their_debian_versions():
    arch = run("dpkg", "--print-architecture").strip()
    compiler = os.environ.get("CXX", "c++")
    runtime = "libstdc++-%s-dev:%s" % (run(compiler, "-dumpversion").strip(), arch)

    def source_version(package):
        return run("dpkg-query", "-W", "-f=${source:Version}", package)
    wanted = ["bundled(glibc) = " + source_version("libc6-dev:" + arch),
              "bundled(libgcc) = " + source_version(runtime),
              "bundled(libstdc++) = " + source_version(runtime)]
    found = bundled(rpm_of())
    assert found == wanted, "the .rpm bundles %s, not %s" % (found, wanted)


def test_rpm_changelog_starts_with_the_changelogs_top_entry():
    top = changelog()[0]
    day = parsedate_to_datetime(top.date).astimezone(timezone.utc).strftime("%a %b %d %Y")
    wanted = "%s|%s - %s-1" % (day, top.author, version("release"))
    found = query(rpm_of(), "[%{CHANGELOGTIME:day}|%{CHANGELOGNAME}\n]").split("\n")[0]
    assert found == wanted, "the .rpm's %%changelog starts with %r, not %r" % (found, wanted)


def test_rpm_changelog_holds_every_change_of_the_changelog():
    wanted = sum(line.startswith("  * ") for entry in changelog() for line in entry.changes())
    texts = query(rpm_of(), "[%{CHANGELOGTEXT}\n]").split("\n")
    found = sum(line.startswith("- ") for line in texts)
    assert found == wanted, "the .rpm's %%changelog holds %d changes, the CHANGELOG %d" % (found, wanted)


def test_licence_and_notices_are_the_rpms_license_files():
    found = [line.split(" ", 1)[1] for line in query(rpm_of(), "[%{FILEFLAGS:fflags} %{FILENAMES}\n]").split("\n")
             if "l" in line.split(" ", 1)[0] and line]
    wanted = ["/usr/share/doc/daydate/LICENSE", "/usr/share/doc/daydate/THIRD-PARTY-NOTICES"]
    assert found == wanted, "the .rpm's %%license files are %s, not %s" % (found, wanted)


def test_the_only_folders_that_the_rpm_owns_are_its_own():
    found = [line.split(" ", 1)[1] for line in query(rpm_of(), "[%{FILEMODES:perms} %{FILENAMES}\n]").split("\n")
             if line.startswith("d")]
    wanted = ["/usr/share/doc/daydate", "/usr/share/doc/daydate/doc"]
    assert found == wanted, "the .rpm owns the folders %s, not %s" % (found, wanted)


def test_rpm_security_policy_names_the_contact_setting(scratch):
    text = packaged_file(rpm_of(), "/usr/share/doc/daydate/SECURITY.md", scratch).decode("utf-8")
    wanted = "Contact: " + setting("DAYDATE_CONTACT")
    assert wanted in text.split("\n"), "the .rpm's SECURITY.md has no line %r" % wanted


# --- the source RPM

@pytest.fixture(scope="module")
def source_rpm_files(scratch):
    return unpack(source_rpm(), scratch / "source-rpm")


def test_source_rpm_holds_the_rpm_recipe_and_the_source_tarball():
    found = sorted(query(source_rpm(), "[%{FILENAMES}\n]").split())
    wanted = ["daydate-%s.tar.gz" % version("release"), "daydate.rpm-recipe"]
    assert found == wanted, "the source RPM holds %s, not %s" % (found, wanted)


def test_source_rpms_tarball_is_the_source_tarball(source_rpm_files):
    tarball = source_rpm_files / source_tarball().name
    assert tarball.is_file(), "the source RPM holds no %s" % source_tarball().name
    assert tarball.read_bytes() == source_tarball().read_bytes(), \
        "the source RPM's %s differs from build/release/packages'" % tarball.name


def differences(package, other, forms):
    """Where the header of a package says another thing than the other's:
    each FORM (a name: a query format) that differs, with both."""
    found = []
    for name, form in forms.items():
        mine, theirs = query(package, form), query(other, form)
        if mine != theirs:
            found.append("%s is %r, not %r" % (name, mine, theirs))
    return found


HEADER = {"LICENSE": "%{LICENSE}", "URL": "%{URL}", "PACKAGER": "%{PACKAGER}"}
CHANGELOG = "[%{CHANGELOGTIME:day}|%{CHANGELOGNAME}\n%{CHANGELOGTEXT}\n]"


def test_source_rpms_licence_url_packager_and_changelog_are_the_rpms():
    differ = differences(source_rpm(), rpm_of(), {**HEADER, "%changelog": CHANGELOG})
    assert not differ, "the source RPM's header differs from the .rpm's: " + "; ".join(differ)


def test_rpm_recipe_names_what_the_rpm_bundles(source_rpm_files):
    need("rpm")
    provides = run("rpm", "-q", "--specfile", "--provides", source_rpm_files / "daydate.rpm-recipe").split("\n")
    found = sorted(p for p in provides if p.startswith("bundled("))
    assert found == bundled(rpm_of()), "the rpm recipe provides %s, the .rpm %s" % (found, bundled(rpm_of()))


# --- the .rpm installed into a root of its own

def rpm_root(folder, *options):
    """The .rpm, installed by rpm -i into an empty root."""
    folder.mkdir()
    run(*as_root("rpm", "--root", folder, "--initdb"))
    run(*as_root("rpm", "--root", folder, "-i", "--nodeps", *options, rpm_of()))
    return folder


@pytest.fixture(scope="module")
def installed_root(scratch):
    return rpm_root(scratch / "root")


def test_rpm_excludedocs_installs_the_program_the_licence_and_the_notices_and_no_document(scratch):
    root = rpm_root(scratch / "root-nodocs", "--excludedocs")
    found = sorted("/" + str(p.relative_to(root)) for p in (root / "usr").rglob("*") if p.is_file())
    wanted = ["/usr/bin/daydate", "/usr/share/doc/daydate/LICENSE", "/usr/share/doc/daydate/THIRD-PARTY-NOTICES"]
    assert found == wanted, "rpm -i --excludedocs installs %s, not %s" % (found, wanted)


def test_rpms_program_is_the_debs(installed_root):
    # stripped once, by CPack
    program = installed_root / "usr/bin/daydate"
    assert program.read_bytes() == packaged_file(deb_of(), "usr/bin/daydate"), \
        "the .rpm's program differs from the .deb's"


def test_rpm_installs_the_manual_page(installed_root):
    assert (installed_root / "usr/share/man/man1/daydate.1.gz").is_file(), "the .rpm installs no manual page"


def test_suite_passes_on_the_program_installed_from_the_rpm(installed_root):
    suite_on(installed_root / "usr/bin/daydate")


# --- rpmbuild --rebuild of the source RPM

@pytest.fixture(scope="module")
def rebuilt(scratch):
    """The .rpm that rpmbuild --rebuild makes of the source RPM, unpacked, and
    what rpmbuild wrote."""
    need("rpmbuild")
    top = scratch / "rebuild"
    done = subprocess.run(["rpmbuild", "--rebuild", "--nodeps", "--define", "_topdir %s" % top, source_rpm()],
                          capture_output=True, text=True)
    log = done.stdout + done.stderr
    assert done.returncode == 0, "rpmbuild --rebuild %s failed:\n%s" % (source_rpm().name, log[-4000:])
    arch = os.uname().machine
    package = top / "RPMS" / arch / ("daydate-%s-1.%s.rpm" % (version("release"), arch))
    assert package.is_file(), "rpmbuild --rebuild made no %s:\n%s" % (package, log[-2000:])
    return {"package": package, "log": log, "files": unpack(package, scratch / "rebuilt")}


def test_rebuild_runs_the_suite_and_it_passes(rebuilt):
    assert re.search(r"^100% tests passed, 0 tests failed out of [1-9]", rebuilt["log"], re.M), \
        "rpmbuild --rebuild says no '100%% tests passed':\n%s" % rebuilt["log"][-2000:]


def test_suite_passes_on_the_rebuilt_program(rebuilt):
    suite_on(rebuilt["files"] / "usr/bin/daydate")


def test_rebuilt_program_is_the_debs_byte_for_byte(rebuilt):
    assert (rebuilt["files"] / "usr/bin/daydate").read_bytes() == packaged_file(deb_of(), "usr/bin/daydate"), \
        "the rebuilt program differs from the .deb's"


def test_rebuilt_rpms_notices_are_the_tarballs(rebuilt):
    notices = rebuilt["files"] / "usr/share/doc/daydate/THIRD-PARTY-NOTICES"
    assert notices.read_bytes() == in_tarball(tarball_of(), TARBALL_NOTICES), \
        "the rebuilt .rpm's THIRD-PARTY-NOTICES differs from the tarball's"


def test_rebuilt_rpms_licence_url_packager_and_bundled_are_the_rpms(rebuilt):
    differ = differences(rebuilt["package"], rpm_of(), HEADER)
    if bundled(rebuilt["package"]) != bundled(rpm_of()):
        differ.append("it bundles %s, not %s" % (bundled(rebuilt["package"]), bundled(rpm_of())))
    assert not differ, "the rebuilt .rpm's header differs from the .rpm's: " + "; ".join(differ)
