# SPDX-License-Identifier: MIT

"""The npm package: its files, version, licence and SBOM, installed by npm
install -g into a prefix of its own, the suite on its daydate command, under
the machine's Node.js and under Debian 12's own Node.js 18, and the whole
suite on its module and host in one Node.js 18.

The .tgz is read with tarfile and its package.json with json. The command is
installed as a user installs it, with nothing from the registry; Debian's
Node.js 18 is the one that setup.debian-node unpacked, found first on the
PATH by the command's #!/usr/bin/env node.
"""

import json
import os
import re
import shutil
import subprocess
import tarfile
from pathlib import Path

import pytest

from conftest import (TREE, build, need, need_package, package_file, packaged_paths, run, sbom_check,
                      setup_command, suite_on, version)

LABELS = ["wasi", "install"]
BUILDS = ["wasi", "cyclonedx", "debian-node"]

FILES = ["LICENSE", "README.md", "SECURITY.md", "THIRD-PARTY-NOTICES", "daydate.cjs", "daydate.html",
         "daydate.wasm", "host.js", "package.json"]


def tgz():
    return package_file("wasi", r"\.tgz$")


def member(name):
    """The bytes of package/NAME in the .tgz."""
    with tarfile.open(tgz()) as t:
        return t.extractfile("package/" + name).read()


def package_json():
    return json.loads(member("package.json"))


def test_the_npm_package_holds_its_files():
    assert sorted(packaged_paths(tgz())) == ["package/" + f for f in FILES], \
        "expected the npm package to hold %s, found %s" % (FILES, sorted(packaged_paths(tgz())))


def test_its_package_json_gives_the_projects_version_and_the_command():
    p = package_json()
    found = (p["version"], p["bin"]["daydate"])
    assert found == (version("wasi"), "daydate.cjs"), \
        "expected version %s and the command daydate.cjs, found %s and %s" % ((version("wasi"),) + found)


@pytest.mark.parametrize("name", ["daydate.wasm", "daydate.html", "SECURITY.md", "THIRD-PARTY-NOTICES"])
def test_it_holds_the_builds_own(name):
    # the tested module and page, and the build's SECURITY.md, with the
    # publisher's address, and notices
    assert member(name) == (build("wasi") / name).read_bytes(), \
        "the npm package's %s is not build/wasi/%s" % (name, name)


def test_its_command_runs_the_module_with_the_pages_own_host():
    # the page inlines wasi/host.js; the command requires the same file
    assert member("host.js") == (TREE / "wasi" / "host.js").read_bytes(), \
        "the npm package's host.js is not wasi/host.js, the page's host"


def licence_of_the_notices():
    """daydate's licence and that of each body of code that the notices name,
    each once, as one SPDX expression."""
    terms = ["MIT"]
    text = (build("wasi") / "THIRD-PARTY-NOTICES").read_text()
    for licence in re.findall(r"^   Licence: *(.*)$", text, re.M):
        terms += [t for t in licence.split(" AND ") if t not in terms]
    return " AND ".join(terms)


def test_its_licence_is_daydates_and_each_one_that_the_notices_name():
    expected = licence_of_the_notices()
    assert package_json()["license"] == expected, \
        "expected the licence %r, found %r" % (expected, package_json()["license"])


def test_its_licence_is_a_valid_spdx_expression():
    need_package("python3-license-expression")
    print(run(TREE / "tests/ci/check-licence", package_json()["license"]))


def test_its_sbom_says_what_the_notices_say():
    need("node")
    sbom_check(tgz(), build("wasi") / "THIRD-PARTY-NOTICES")


def npm_install(prefix):
    """npm install -g of the .tgz into PREFIX, as a user does, with nothing from the registry."""
    need("node", "npm")
    package = tgz()
    run("npm", "install", "-g", "--prefix", prefix, "--offline", "--no-audit", "--no-fund", "./" + package.name,
        cwd=package.parent)
    command = Path(prefix) / "bin" / "daydate"
    assert os.access(command, os.X_OK), "npm install -g put no daydate command into %s/bin" % prefix
    return command


@pytest.fixture(scope="module")
def installed(tmp_path_factory):
    """The daydate command, installed into a prefix of its own."""
    return npm_install(tmp_path_factory.mktemp("npm"))


def debian_node():
    """The folder of Debian 12's own node, which setup.debian-node unpacked."""
    folder = TREE / "build" / "debian-node" / "bin"
    if not (folder / "node").is_file():
        pytest.skip("build/debian-node is missing: run its setup first (%s)" % setup_command("debian-node"))
    return folder


@pytest.fixture(params=["machine", "debian-18"])
def node(request, monkeypatch):
    """The node that the command runs under: the machine's, or Debian's
    Node.js 18, which the PATH then finds first."""
    if request.param == "machine":
        need("node")
        return shutil.which("node")
    monkeypatch.setenv("PATH", "%s:%s" % (debian_node(), os.environ["PATH"]))
    return str(debian_node() / "node")


def test_debians_node_is_node_18():
    found = run(debian_node() / "node", "--version").strip()
    assert found.split(".")[0] == "v18", "expected Debian's node to be Node.js 18, found %s" % found


@pytest.mark.parametrize("node", ["debian-18"], indirect=True)
def test_the_path_finds_debians_node_first(node):
    # the command's #!/usr/bin/env node runs the node that the PATH finds
    found = shutil.which("node")
    assert found == node, "expected the command's node to be Debian's %s, found %s" % (node, found)


def test_the_installed_command_converts_10(installed, node):
    done = subprocess.run([installed], input=b"10\n", capture_output=True)
    assert (done.stdout, done.stderr) == (b"1.02.2006\n", b""), \
        "expected 1.02.2006 and nothing on standard error, found %r and %r" % (done.stdout, done.stderr)


# What a user types, and what it ends with: a full device is a failure, as
# for the native program; a closed standard output is not seen (the README's
# exit status says why), so the line goes nowhere and the status is 0; a
# real /dev/null takes the line
STANDARD_OUTPUT = [
    ("echo 10 | daydate > /dev/full", 1, "daydate: cannot write standard output: No space left on device\n"),
    ("echo 10 | daydate >&-", 0, ""),
    ("echo 10 | daydate > /dev/null", 0, ""),
]


@pytest.mark.parametrize("typed, status, stderr", STANDARD_OUTPUT, ids=[t for t, _, _ in STANDARD_OUTPUT])
def test_the_installed_commands_status_and_message_by_its_standard_output(installed, node, typed, status,
                                                                          stderr):
    path = "%s:%s" % (installed.parent, os.environ["PATH"])
    done = subprocess.run(["sh", "-c", typed], env=dict(os.environ, PATH=path), capture_output=True, text=True)
    assert (done.returncode, done.stderr) == (status, stderr), \
        "%s: expected status %d and %r on standard error, found %d and %r" % (
            typed, status, stderr, done.returncode, done.stderr)


def test_the_suite_passes_on_the_installed_command(installed, node):
    # a Node.js process for each case, as a user runs the command; the
    # random inputs meet the same module and host in one Node.js below
    log = suite_on(installed, options=["--node-wasi", "--no-random"], whole=True)
    print(log.strip().split("\n")[-1])
    for case, reason in (("take_no_memory", r"the memory of the process is Node\.js's"),
                         ("test_seeded_random_inputs", r"--no-random: ")):
        assert re.search(r"%s .* skipped .%s" % (case, reason), log), \
            "expected the suite to skip %s, saying why; it did not:\n%s" % (case, log[-2000:])


def test_the_whole_suite_passes_on_the_installed_module_and_host_in_debians_node_18(installed):
    # every case, the random inputs among them, each a new instance in one
    # Node.js 18: its own compile of the module, by the host that the
    # command runs it with
    package = installed.resolve().parent
    for name, tested in (("daydate.wasm", build("wasi") / "daydate.wasm"), ("host.js", TREE / "wasi" / "host.js")):
        assert (package / name).read_bytes() == tested.read_bytes(), \
            "the installed %s is not %s" % (package / name, tested)
    log = suite_on(debian_node() / "node", TREE / "tests" / "host-run.cjs", package / "daydate.wasm",
                   options=["--page-host", "--module-memory", "--batch"], whole=True)
    print(log.strip().split("\n")[-1])
    for case in ("test_seeded_random_inputs", "test_blanks_before_the_number_take_no_memory"):
        assert re.search(r"^%s .* ok$" % case, log, re.M), \
            "the suite under Debian's Node.js 18 did not end %s with ok:\n%s" % (case, log[-2000:])


def test_npm_uninstall_takes_the_command_away_again(work):
    npm_install(work / "npm")
    run("npm", "uninstall", "-g", "--prefix", work / "npm", "daydate")
    left = [str(p) for p in (work / "npm").rglob("daydate*")]
    assert not left, "npm uninstall left %s" % ", ".join(left)
