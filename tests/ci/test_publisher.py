# SPDX-License-Identifier: MIT

"""The publisher's settings: placeholders said so at configure, set ones in
every package, unsafe ones refused.

cmake/publisher.cmake takes DAYDATE_CONTACT and DAYDATE_HOMEPAGE from -D,
else from the environment (on the first configure, or over a placeholder),
else leaves placeholders, and says so. Each check configures a clone of the
tree of its own, without CI's publisher in the environment.
"""

import os
import re
import subprocess
from pathlib import Path

import pytest
from debian import copyright

from conftest import PLACEHOLDERS, PUBLISHER, as_root, cache, clone, configure_messages, need, offer_clauses, read_json, run

LABELS = ["configure", "package"]
BUILDS = ["cyclonedx"]

CONTACT = "Ann Example <ann@example.org>"
HOMEPAGE = "https://example.org/daydate/"
PLACEHOLDER = "Placeholder Publisher <placeholder@daydate.invalid>"


def without_publisher(**settings):
    """The environment without CI's publisher, with these settings."""
    environment = {k: v for k, v in os.environ.items() if k not in PUBLISHER}
    return {**environment, **settings}


def configure(tree, *options, environment=None, check=True):
    """cmake --preset release in the clone, without CI's publisher in the
    environment; returns what it wrote on both outputs."""
    done = subprocess.run(["cmake", "--preset", "release", *options], cwd=tree, capture_output=True, text=True,
                          env=environment or without_publisher())
    output = done.stdout + done.stderr
    if check:
        assert done.returncode == 0, "cmake --preset release %s exited with %d:\n%s" % (
            " ".join(options), done.returncode, output[-3000:])
    return done.returncode, output


def configure_messages_of(output, work):
    log = Path(work) / "configure.log"
    log.write_text(output)
    return configure_messages(log)


def placeholder_lines(output, work):
    return [m for m in configure_messages_of(output, work) if m.startswith(PLACEHOLDERS)]


@pytest.fixture(scope="module")
def tree(tmp_path_factory):
    """A clone of the tree for this file's checks, which goes when they end."""
    work = tmp_path_factory.mktemp("publisher")
    yield clone(work, "publisher")
    subprocess.run(as_root("rm", "-rf", str(work)), check=False)


def test_configure_says_nothing_of_the_publisher(tree, work):
    # the publisher matters only to whoever publishes the packages: packing says it
    _, output = configure(tree, "-B", "build/placeholders", "-DBUILD_TESTING=OFF")
    said = [m for m in configure_messages_of(output, work) if "publisher" in m]
    assert not said, "configure speaks of the publisher: %s" % said


def test_packing_says_once_that_the_packages_name_a_placeholder_publisher(tree, work):
    need("dpkg-deb", "rpm")
    configure(tree, "-B", "build/placeholders", "-DBUILD_TESTING=OFF")
    run("cmake", "--build", "build/placeholders", cwd=tree)
    done = subprocess.run(["cpack", "--config", "build/placeholders/CPackConfig.cmake"], cwd=tree,
                          capture_output=True, text=True, env=without_publisher())
    assert done.returncode == 0, "cpack exited with %d:\n%s" % (done.returncode, (done.stdout + done.stderr)[-3000:])
    lines = placeholder_lines(done.stdout + done.stderr, work)
    assert len(lines) == 1, "packing says %d times that the packages name a placeholder publisher, not once:\n%s" % (
        len(lines), (done.stdout + done.stderr)[-3000:])
    assert re.search(r"DAYDATE_CONTACT=.* and -DDAYDATE_HOMEPAGE=", lines[0]), \
        "the line does not name both settings: %s" % lines[0]


# the environment's contact, -D's, the build folder's contact before, and the contact found
@pytest.mark.parametrize("environment, given, before, found", [
    (CONTACT, "", "", CONTACT),
    (CONTACT, "Bo Example <bo@example.org>", "", "Bo Example <bo@example.org>"),
    (CONTACT, "", "Bo Example <bo@example.org>", "Bo Example <bo@example.org>"),
    (CONTACT, "", PLACEHOLDER, CONTACT),
    ("", "", "", PLACEHOLDER),
], ids=["environment", "given", "folder-set", "folder-placeholder", "none"])
def test_environment_gives_the_default_contact(tree, environment, given, before, found):
    # on the first configure, in a build folder that holds a placeholder, and
    # never over a setting given
    run("rm", "-rf", tree / "build" / "environment")
    folder = ["-B", "build/environment", "-DBUILD_TESTING=OFF"]
    if before:
        configure(tree, *folder, "-DDAYDATE_CONTACT=" + before)
    configure(tree, *folder, *(["-DDAYDATE_CONTACT=" + given] if given else []),
              environment=without_publisher(DAYDATE_CONTACT=environment))
    contact = cache(tree / "build" / "environment", "DAYDATE_CONTACT")
    assert contact == found, "the contact from the environment (%s), -D (%s) and the folder (%s) is %r, not %r" % (
        environment or "none", given or "none", before or "new", contact, found)


@pytest.fixture(scope="module")
def published(tree, tmp_path_factory):
    """The release build of the clone with both settings given, packed: its
    configure's output and its build folder."""
    need("dpkg-deb", "rpm", "node")
    _, output = configure(tree, "-DDAYDATE_CONTACT=" + CONTACT, "-DDAYDATE_HOMEPAGE=" + HOMEPAGE)
    run("cmake", "--build", "--preset", "release", cwd=tree)
    packed = run("cpack", "--preset", "package", cwd=tree)
    return output, tree / "build" / "release", packed


def package(folder, pattern):
    """The one file of the build's packages whose name matches."""
    found = [n for n in (folder / "package-files").read_text().split() if re.search(pattern, n)]
    assert len(found) == 1, "%s/package-files names %s for %s, not one file" % (folder, found, pattern)
    return folder / "packages" / found[0]


def test_packing_names_no_placeholder_once_both_are_set(published, work):
    _, _, packed = published
    lines = placeholder_lines(packed, work)
    assert not lines, "packing still says: %s" % lines


def test_deb_names_the_publisher(published):
    deb = package(published[1], r"\.deb$")
    found = [run("dpkg-deb", "-f", deb, field).strip() for field in ("Maintainer", "Homepage")]
    assert found == [CONTACT, HOMEPAGE], \
        "the .deb's Maintainer and Homepage are %s, not %s" % (found, [CONTACT, HOMEPAGE])


@pytest.mark.parametrize("pattern", [r"(?<!\.src)\.rpm$", r"\.src\.rpm$"], ids=["rpm", "source-rpm"])
def test_rpm_names_the_publisher(published, pattern):
    rpm = package(published[1], pattern)
    found = run("rpm", "-qp", "--queryformat", "%{PACKAGER}|%{URL}", rpm).split("|")
    assert found == [CONTACT, HOMEPAGE], "%s's Packager and URL are %s, not %s" % (rpm.name, found, [CONTACT, HOMEPAGE])


@pytest.fixture(scope="module")
def documents(published, tmp_path_factory):
    """The .deb's documents folder, unpacked."""
    folder = tmp_path_factory.mktemp("publisher-deb")
    run("dpkg-deb", "-x", package(published[1], r"\.deb$"), folder)
    return folder / "usr" / "share" / "doc" / "daydate"


def test_copyright_names_the_publisher(documents):
    with open(documents / "copyright", encoding="utf-8") as f:
        header = copyright.Copyright(f).header
    assert header.upstream_contact == (CONTACT,), \
        "the copyright's Upstream-Contact is %s, not %s" % (header.upstream_contact, CONTACT)
    assert header.source == HOMEPAGE, "the copyright's Source is %s, not %s" % (header.source, HOMEPAGE)


def test_copyright_holds_the_written_offer_of_the_sources(published, documents):
    offered(documents / "copyright", published[1])


def test_security_md_names_the_publisher(documents):
    lines = (documents / "SECURITY.md").read_text().splitlines()
    assert "Contact: " + CONTACT in lines, "SECURITY.md has no line Contact: %s" % CONTACT


def test_sbom_names_the_publisher_as_supplier(published):
    supplier = read_json(str(package(published[1], r"\.deb$")) + ".cdx.json")["metadata"]["supplier"]
    found = (supplier["name"], supplier["contact"][0]["email"], supplier["url"][0])
    assert found == ("Ann Example", "ann@example.org", HOMEPAGE), "the SBOM's supplier is %s" % (found,)


def offered(file, folder):
    """FILE holds the written offer of the C library's source that the build
    folder's packages must make (conftest.offer_clauses)."""
    text = Path(file).read_text()
    for what, pattern in offer_clauses(folder):
        assert re.search(pattern, text, re.M), "%s: %s: no line matches %s" % (Path(file).name, what, pattern)


@pytest.mark.parametrize("name, value", [
    ("DAYDATE_CONTACT", "Ann <ann@example.org>%(id)"),
    ("DAYDATE_CONTACT", "Ann <ann@example.org>'; id; '"),
    ("DAYDATE_CONTACT", "Ann <ann@example.org>\nX-Field: y"),
    ("DAYDATE_CONTACT", "ann@example.org"),
    ("DAYDATE_HOMEPAGE", "https://example.org/%(id)"),
    ("DAYDATE_HOMEPAGE", "https://example.org/'$(id)'"),
    ("DAYDATE_HOMEPAGE", "ftp://example.org/"),
    ("DAYDATE_HOMEPAGE", "https://example.org/a b"),
], ids=["contact-percent", "contact-quote", "contact-newline", "contact-address-alone",
        "homepage-percent", "homepage-command", "homepage-ftp", "homepage-blank"])
def test_configure_refuses_an_unsafe_setting(tree, name, value):
    status, output = configure(tree, "--fresh", "-B", "build/refused", "-D%s=%s" % (name, value), check=False)
    assert status != 0, "configure takes %s=%r:\n%s" % (name, value, output[-2000:])
    assert re.search(r'^  %s is "' % name, output, re.M), "configure refuses %s=%r without saying why:\n%s" % (
        name, value, output[-2000:])
