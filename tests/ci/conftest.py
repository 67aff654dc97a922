# SPDX-License-Identifier: MIT

"""What every file of CI's checks shares: the tree they check, the builds
that they read there, the rule that skips a check whose tool is missing, and
the running of commands.

A check reads the builds of the tree that holds it, which its setups make
(tests/ci/setups.py); it never builds into them. Where a build is missing,
the check is skipped, naming the setup to run first. A check that builds
something of its own does so in a clone of the tree (clone), in a folder of
its own that goes when it ends.

Where every check that ran was skipped or passed, and one was skipped, the
run exits with 77, which CTest counts as skipped (tests/ci/CMakeLists.txt).
"""

import base64
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile
import zlib
from pathlib import Path
from urllib.parse import quote, unquote

import pytest

from tools import common    # the tree's root is on the path (pytest.ini)

HERE = Path(__file__).resolve().parent
TREE = HERE.parent.parent    # the tree that these checks lie in, and check

# What CI reads of its tools (rpm -K, readelf, date) is in English, and its
# builds are made under C.UTF-8, which the locale check compares with others.
os.environ["LC_ALL"] = "C.UTF-8"
os.environ.pop("LANGUAGE", None)
os.environ["CXXFLAGS"] = " ".join(filter(None, [os.environ.get("CXXFLAGS"), "-Werror"]))
# Every build of CI names one throwaway publisher, which cmake/publisher.cmake
# takes from these, so that tools/release --reuse releases CI's own packages;
# the checks of the placeholders configure without them.
PUBLISHER = {"DAYDATE_CONTACT": "daydate CI <publisher@ci.example.org>",
             "DAYDATE_HOMEPAGE": "https://ci.example.org/daydate/"}
os.environ.update(PUBLISHER)
# the start of what packing says where the packages name a placeholder publisher
PLACEHOLDERS = "daydate: these packages name a placeholder publisher, which matters only if you publish them: "


# --- the skip-with-package rule: a check whose tool is missing is skipped,
# naming its Debian package from tests/ci/packages, the list that .ci/run
# installs

def _packages():
    """tests/ci/packages: the command (or file, or "-") and its package."""
    table = {}
    for line in (HERE / "packages").read_text().splitlines():
        fields = line.split()
        if fields and not fields[0].startswith("#"):
            table.setdefault(fields[0], fields[1])
    return table


PACKAGES = _packages()


def package_of(tool):
    """The Debian package that tests/ci/packages names for a command or file."""
    if re.fullmatch(r"[a-z0-9_]+-linux-[a-z0-9_]+-g\+\+", tool):
        return "g++-" + tool[:-len("-g++")].replace("_", "-")
    if tool not in PACKAGES:
        raise LookupError("tests/ci/packages names no package for " + tool)
    return PACKAGES[tool]


def need(*tools):
    """Skips the check where a command (or, by its absolute path, a file) is missing."""
    for tool in tools:
        found = Path(tool).exists() if tool.startswith("/") else shutil.which(tool)
        if not found:
            pytest.skip("%s is missing (apt-get install %s)" % (tool, package_of(tool)))


def installed(package):
    """Whether dpkg has the Debian package installed."""
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                            capture_output=True, text=True)
    return status.returncode == 0 and status.stdout == "install ok installed"


def need_package(*packages):
    """Skips the check where a Debian package that has no command is not installed."""
    for package in packages:
        if not installed(package):
            pytest.skip("%s is not installed (apt-get install %s)" % (package, package))


# --- running commands

def _tail(text, lines=30):
    text = text.rstrip("\n").split("\n")
    return "\n".join(("  " + line for line in text[-lines:])) if text != [""] else "  (nothing)"


def run(*command, cwd=None, env=None, input=None, binary=False, check=True):
    """Runs a command and returns what it writes on standard output. Where it
    fails and check is set, the check fails, naming the command and showing
    the end of what it wrote."""
    environment = None if env is None else {**os.environ, **env}
    done = subprocess.run([str(part) for part in command], cwd=cwd, env=environment,
                          input=input, capture_output=True, text=not binary)
    if check and done.returncode != 0:
        output = done.stdout + done.stderr if not binary else done.stderr.decode(errors="replace")
        raise AssertionError("%s exited with %d:\n%s" % (" ".join(map(str, command)),
                                                          done.returncode, _tail(output)))
    return done.stdout


def fails(*command, cwd=None, env=None, input=None):
    """Runs a command that must fail; returns what it wrote on both outputs."""
    environment = None if env is None else {**os.environ, **env}
    done = subprocess.run([str(part) for part in command], cwd=cwd, env=environment,
                          input=input, capture_output=True, text=True)
    output = done.stdout + done.stderr
    assert done.returncode != 0, "expected %s to fail; it succeeded:\n%s" % (
        " ".join(map(str, command)), _tail(output))
    return output


def as_root(*command):
    """The command, as root: through sudo where this is another user."""
    return list(command) if os.geteuid() == 0 else ["sudo", *command]


# --- the builds of the tree: the setups make them (tests/ci/setups.py)

def build(preset):
    """The build folder of a preset, which its setup has made."""
    folder = TREE / "build" / preset
    if not (folder / "CMakeCache.txt").is_file():
        pytest.skip("build/%s is missing: run its setup first (%s)" % (preset, setup_command(preset)))
    return folder


def packages(preset):
    """The packages folder of a preset's build, which its setup has packed."""
    folder = build(preset) / "packages"
    if not (folder / "SHA256SUMS").is_file():
        name = "release-packages" if preset == "release" else preset
        pytest.skip("build/%s/packages is missing: run its setup first (%s)" % (preset, setup_command(name)))
    return folder


def setup_command(name):
    """What makes a setup's build: CTest in CI's tree, or the setup itself."""
    return "ctest --preset ci -R '^setup\\.%s$', or tests/ci/setups.py %s" % (re.escape(name), name)


def cache(folder, name):
    """The value of a setting in a build folder's CMakeCache.txt, or None."""
    for line in (Path(folder) / "CMakeCache.txt").read_text().splitlines():
        key, _, value = line.partition("=")
        if key.split(":")[0] == name:
            return value
    return None


def version(preset):
    """The version that the build of a preset was configured with."""
    return cache(build(preset), "CMAKE_PROJECT_VERSION")


def packaged(preset, pattern):
    """The files of a build's packages that configure named in package-files
    and whose names match the regular expression; at least one."""
    names = (build(preset) / "package-files").read_text().split()
    found = [packages(preset) / name for name in names if re.search(pattern, name)]
    assert found, "build/%s/package-files names no file that matches %s" % (preset, pattern)
    return found


def package_file(preset, pattern):
    """The one file of a build's packages whose name matches."""
    found = packaged(preset, pattern)
    assert len(found) == 1, "build/%s/package-files names %d files that match %s, not one" % (
        preset, len(found), pattern)
    return found[0]


# --- the table of targets

def targets():
    """The Linux targets, each a dict of data/targets.json's columns by name,
    as tools/common.py reads them."""
    return common.targets()


def cross_targets():
    """The targets that a preset linux-ARCH builds, on another processor."""
    return [t for t in targets() if t["preset"] != "release"]


def pytest_addoption(parser):
    parser.addoption("--target", action="append", default=[], metavar="ARCH",
                     help="check only this target of another processor (a Debian architecture)")


def pytest_generate_tests(metafunc):
    # a check that takes the fixture target runs once for each target of
    # another processor, or for those that --target names
    if "target" in metafunc.fixturenames:
        chosen = metafunc.config.getoption("target")
        rows = [t for t in cross_targets() if not chosen or t["arch"] in chosen]
        metafunc.parametrize("target", rows, ids=[t["arch"] for t in rows])


# --- the folders that a check works in

@pytest.fixture(autouse=True)
def in_tree(monkeypatch):
    """Every check runs in the tree that it checks."""
    monkeypatch.chdir(TREE)


@pytest.fixture
def work(tmp_path):
    """A folder of the check's own, which goes when it ends; a clone in it
    may hold what a build as root left."""
    yield tmp_path
    subprocess.run(as_root("rm", "-rf", str(tmp_path)), check=False)


def clone(work, name):
    """A clone of the tree's last commit, in work/name."""
    dest = Path(work) / name
    run("git", "clone", "-q", "--shared", "--no-checkout", TREE, dest)
    run("git", "-C", dest, "checkout", "-q", "--detach", run("git", "-C", TREE, "rev-parse", "HEAD").strip())
    return dest


def configure_messages(log):
    """The lines that the configure says of itself ("daydate: ..."), from its output."""
    return [m.group(1) for m in re.finditer(r"^-- (daydate: .*)$", Path(log).read_text(), re.M)]


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


# --- the exit status: 77 where a check was skipped and none failed

def pytest_sessionfinish(session, exitstatus):
    reporter = session.config.pluginmanager.get_plugin("terminalreporter")
    if reporter is None or exitstatus != 0:
        return
    if reporter.stats.get("skipped"):
        session.exitstatus = 77


# --- what more than one subject checks of a build or a package

def werror(folder):
    """The build folder was configured with warnings as errors."""
    flags = cache(folder, "CMAKE_CXX_FLAGS") or ""
    assert "-Werror" in flags.split(), "%s builds without -Werror: CMAKE_CXX_FLAGS is %r" % (folder, flags)


# Debian's hardening flags, each as configure names it where the toolchain
# does not take it; -Wformat goes with -Werror=format-security. The lint
# holds this list to the configure's messages.
HARDENING = ["-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-Werror=format-security"]


def hardening_flags(folder):
    """The build folder compiles daydate with the hardening flags, as its
    Makefile gives them to the compiler."""
    flags = Path(folder) / "CMakeFiles" / "daydate.dir" / "flags.make"
    given = []
    for line in flags.read_text().splitlines():
        key, _, value = line.partition(" = ")
        if key in ("CXX_FLAGS", "CXX_DEFINES"):
            given += value.split()
    missing = [flag for flag in HARDENING + ["-Wformat"] if flag not in given]
    assert not missing, "%s compiles daydate without %s" % (flags, " ".join(missing))


def hardened(program):
    """The hardening that the laid-out program keeps: RELRO, a stack that
    cannot execute, and code apart from data: four LOAD segments, one of
    them R E."""
    from elftools.elf.elffile import ELFFile
    from elftools.elf.constants import P_FLAGS

    def flags(segment):
        f = segment["p_flags"]
        return "".join(c if f & bit else "" for c, bit in
                       (("R", P_FLAGS.PF_R), ("W", P_FLAGS.PF_W), ("E", P_FLAGS.PF_X))).replace("RE", "R E")

    with open(program, "rb") as f:
        segments = list(ELFFile(f).iter_segments())
    loads = [flags(s) for s in segments if s["p_type"] == "PT_LOAD"]
    assert loads in (["R", "R E", "R", "RW"], ["R", "R E", "RW", "RW"]), \
        "%s: the LOAD segments are %s, not R, R E, R (or the RELRO RW), RW" % (program, ", ".join(loads))
    relro = [s for s in segments if s["p_type"] == "PT_GNU_RELRO"]
    assert len(relro) == 1, "%s has %d GNU_RELRO segments, not one" % (program, len(relro))
    stack = [flags(s) for s in segments if s["p_type"] == "PT_GNU_STACK"]
    assert stack == ["RW"], "%s: the stack is %s, not RW" % (program, stack)


def hiding(tool, *command):
    """The command that runs COMMAND with the program TOOL hidden, in a mount
    namespace of its own (for fails, or for run)."""
    path = os.path.realpath(shutil.which(tool) or tool)
    return as_root("unshare", "-m", "sh", "-ec", 'mount --bind /dev/null "$1"; shift; exec "$@"',
                   "sh", path, *command)


def without(tool, *command, **options):
    """Runs a command with the program TOOL hidden, in a mount namespace of its own."""
    return run(*hiding(tool, *command), **options)


def suite_on(*program, options=(), whole=False):
    """The suite passes on an installed program (with a launcher in front of it).
    Returns the last line that it wrote, or all that it wrote where whole is set."""
    done = subprocess.run([sys.executable, "tests/blackbox.py", *options, "--", *map(str, program)],
                          capture_output=True, text=True)
    assert done.returncode == 0, "the suite on %s:\n%s" % (" ".join(map(str, program)),
                                                            _tail(done.stdout + done.stderr, 60))
    return done.stdout + done.stderr if whole else done.stderr.strip().split("\n")[-1]


def sums_check(preset):
    """The packages folder of a build holds what package-files names, and its
    SHA256SUMS covers every other one of them, with their sums."""
    folder = packages(preset)
    names = sorted((build(preset) / "package-files").read_text().split())
    assert sorted(p.name for p in folder.iterdir() if p.is_file()) == names, \
        "build/%s/packages holds other files than package-files names" % preset
    sums = {}
    for line in (folder / "SHA256SUMS").read_text().splitlines():
        digest, name = line.split("  ", 1)
        sums[name] = digest
    assert sorted(sums) == [n for n in names if n != "SHA256SUMS"], \
        "build/%s/packages/SHA256SUMS does not cover exactly the other files" % preset
    wrong = [n for n, d in sums.items() if hashlib.sha256((folder / n).read_bytes()).hexdigest() != d]
    assert not wrong, "build/%s/packages/SHA256SUMS does not match %s" % (preset, ", ".join(wrong))


def shipped():
    """Every file that is shipped: the packages of each build, and the
    Windows program and the module themselves."""
    files = []
    for preset, own in (("release", None), ("win32", "daydate.exe"), ("wasi", "daydate.wasm")):
        files += [packages(preset) / n for n in (build(preset) / "package-files").read_text().split()]
        if own:
            files.append(build(preset) / own)
    return files


# --- what a package holds, as the package's own tool reads it

def page_module(page):
    """The module that the page holds in its script, packed by deflate (raw)
    in base64 (wasi/page.py)."""
    found = re.findall(r"atob\('([A-Za-z0-9+/=]+)'\)", Path(page).read_text())
    assert len(found) == 1, "%s holds %d modules, not one" % (page, len(found))
    return zlib.decompress(base64.b64decode(found[0], validate=True), -15)


def packaged_paths(package):
    """The paths of a package's files, as its own tool lists them."""
    name = str(package)
    if name.endswith(".deb"):
        return [p[2:] if p.startswith("./") else p
                for p in run("sh", "-c", 'dpkg-deb --fsys-tarfile "$1" | tar -t', "sh", package).split("\n") if p]
    if name.endswith(".rpm"):
        return run("rpm", "-qlp", package).split("\n")[:-1]
    if name.endswith((".tar.gz", ".tgz")):
        with tarfile.open(package) as t:
            return [m.name + ("/" if m.isdir() else "") for m in t.getmembers()]
    if name.endswith(".zip"):
        with zipfile.ZipFile(package) as z:
            return z.namelist()
    if name.endswith(".html"):
        page_module(package)
        return ["daydate.wasm"]
    if name.endswith(".msi"):
        return run("msiextract", "-l", package).split("\n")[:-1]
    raise AssertionError("no tool reads the files of " + name)


def packaged_file(package, path, work=None):
    """The bytes of the file PATH of a package, as its own tool reads them."""
    name = str(package)
    if name.endswith(".deb"):
        return run("sh", "-c", 'dpkg-deb --fsys-tarfile "$1" | tar -xO "./$2"', "sh", package, path, binary=True)
    if name.endswith(".rpm"):
        return run("sh", "-c", 'rpm2cpio "$1" | cpio -i --quiet --to-stdout ".$2"', "sh",
                   os.path.abspath(package), path, binary=True, cwd=work or "/tmp")
    if name.endswith((".tar.gz", ".tgz")):
        with tarfile.open(package) as t:
            return t.extractfile(path).read()
    if name.endswith(".zip"):
        with zipfile.ZipFile(package) as z:
            return z.read(path)
    if name.endswith(".html"):
        assert path == "daydate.wasm", "the page holds no " + path
        return page_module(package)
    if name.endswith(".msi"):
        with tempfile.TemporaryDirectory(dir=work) as unpacked:
            run("msiextract", "-C", unpacked, package)
            return (Path(unpacked) / path).read_bytes()
    raise AssertionError("no tool reads the files of " + name)


def offer_clauses(folder):
    """What the written offer of the C library's source must say, each as
    (what, the pattern of a line): from the publisher that the build FOLDER
    names, for three years from the date of its CHANGELOG's top entry, for
    the exact source package that the compiler's C library comes from."""
    need_package("python3-debian")
    from debian.changelog import Changelog
    from email.utils import parsedate_to_datetime
    from datetime import timezone
    with open(Path(cache(folder, "CMAKE_HOME_DIRECTORY")) / "CHANGELOG", encoding="utf-8") as f:
        released = parsedate_to_datetime(Changelog(f)[0].date).astimezone(timezone.utc)
    try:
        until = released.replace(year=released.year + 3)
    except ValueError:      # from 29 February, as date(1) counts: 1 March
        until = released.replace(year=released.year + 3, month=3, day=1)

    def day(d):
        return "%d %s" % (d.day, d.strftime("%B %Y"))     # 22 December 2026

    package, exact = re.fullmatch(r"(\S+) \(= (.*)\)", source_of("libc.a")).groups()
    return [
        ("a written offer of the sources", re.escape("A written offer of the sources")),
        ("for three years from the release", re.escape("For at least three years from the release of daydate %s on %s,"
                                                       % (cache(folder, "CMAKE_PROJECT_VERSION"), day(released)))),
        ("until three years after the CHANGELOG's date", re.escape("that is until %s, its publisher," % day(until))),
        ("the publisher", r"^ *%s$" % re.escape(cache(folder, "DAYDATE_CONTACT"))),
        ("the exact source package", re.escape("Debian's source package %s, version %s" % (package, exact)) + "$"),
        ("where the publisher puts the sources", r"^ *%s$" % re.escape(cache(folder, "DAYDATE_HOMEPAGE"))),
        ("no more than the cost of physically giving the source", re.escape("for a charge no more than the")),
    ]


# --- the Linux packages of a build: the .deb, the .rpm, the tarballs

def dpkg_genbuildinfo(deb, folder, work):
    """What dpkg-genbuildinfo writes for a build's .deb, in a throwaway source
    package in WORK whose Build-Depends are the build's own (FOLDER's
    build-depends), beside a copy of the .deb; the path of what it wrote."""
    need("dpkg-genbuildinfo", "dpkg-deb")
    need_package("python3-debian")
    from debian.deb822 import Deb822
    from debian.debfile import DebFile
    place = Path(work) / "genbuildinfo"
    (place / "source" / "debian").mkdir(parents=True)
    shutil.copy(deb, place)
    shutil.copy(TREE / "CHANGELOG", place / "source" / "debian" / "changelog")
    depends = (Path(folder) / "build-depends").read_text().split("\n")
    source = Deb822({"Source": "daydate", "Build-Depends": ", ".join(d for d in depends if d)})
    binary = Deb822({"Package": "daydate", "Architecture": "any", "Description": "daydate\n daydate's own .deb"})
    (place / "source" / "debian" / "control").write_text(source.dump() + "\n" + binary.dump())
    (place / "source" / "debian" / "files").write_text("%s utils optional\n" % Path(deb).name)
    arch = DebFile(str(deb)).debcontrol()["Architecture"]
    record = place / "dpkg.buildinfo"
    record.write_text(run("dpkg-genbuildinfo", "--build=any", "-O", cwd=place / "source",
                          env={"DEB_HOST_ARCH": arch}))
    return record


def deb_of(preset="release"):
    """The .deb of a build's packages."""
    return package_file(preset, r"\.deb$")


def rpm_of(preset="release"):
    """The binary .rpm of a build's packages (not the source RPM)."""
    return package_file(preset, r"(?<!\.src)\.rpm$")


def tarball_of(preset="release"):
    """The binary tarball of a build's packages."""
    return package_file(preset, r"-linux-.*\.tar\.gz$")


def source_tarball():
    """The source tarball of the release build's packages."""
    return package_file("release", r"^daydate-%s\.tar\.gz$" % re.escape(version("release")))


# the notices in the one folder of a binary tarball
TARBALL_NOTICES = "share/doc/daydate/THIRD-PARTY-NOTICES"


def tarball_notices(folder):
    """The release build's binary tarball's THIRD-PARTY-NOTICES, which every
    Linux package holds, written into FOLDER; its path."""
    path = Path(folder) / "THIRD-PARTY-NOTICES"
    path.write_bytes(in_tarball(tarball_of(), TARBALL_NOTICES))
    return path


def in_tarball(tarball, path):
    """The bytes of the file PATH in the one folder that a tarball holds."""
    with tarfile.open(tarball) as t:
        folders = {name.split("/")[0] for name in t.getnames()}
        assert len(folders) == 1, "%s holds %d folders, not one: %s" % (
            Path(tarball).name, len(folders), ", ".join(sorted(folders)))
        return t.extractfile(folders.pop() + "/" + path).read()


def setting(name, preset="release"):
    """A setting of the publisher (DAYDATE_CONTACT, DAYDATE_HOMEPAGE) that a build was configured with."""
    value = cache(build(preset), name)
    assert value, "build/%s was configured without %s" % (preset, name)
    return value


# --- the notices and the SBOMs

def notices_bodies(notices):
    """The notices' program and version, and each body of code that they
    name: its heading, its version (Debian's, with its revision, where its
    source is a Debian source package, else the heading's) and licence."""
    text = Path(notices).read_bytes().decode("utf-8").replace("\r", "")
    program = re.search(r"^Code of others in daydate (\S+)$", text, re.M)
    assert program, "%s names no version of daydate in its heading" % notices
    bodies = []
    for block in re.split(r"\n(?=[0-9]+\. )", text.split("\nWhere the sources are")[0])[1:]:
        heading = re.match(r"[0-9]+\. (.*) (\S+)\n", block)
        debian = re.search(r"Debian.s source package \S+ (\S+):", block)
        licence = re.search(r"^   Licence: *(.*)$", block, re.M)
        bodies.append({"heading": heading.group(0)[:-1].split(". ", 1)[1],
                       "version": debian.group(1) if debian else heading.group(2),
                       "licence": licence.group(1)})
    return program.group(1), bodies


def notices_name(notices, *bodies):
    """Each body of code is named in the notices, in a line "N. BODY..."."""
    text = Path(notices).read_bytes().decode("utf-8")
    for body in bodies:
        assert re.search(r"^[0-9]\. " + re.escape(body), text, re.M), \
            "%s names no %s" % (Path(notices).name, body)


def sbom_validate(*sboms):
    """Each file is a CycloneDX 1.5 document in JSON, as the CycloneDX
    library's strict validator reads it (setup.cyclonedx installs it)."""
    library = TREE / "build" / "cyclonedx" / "node_modules"
    if not library.is_dir():
        pytest.skip("build/cyclonedx is missing: run its setup first (%s)" % setup_command("cyclonedx"))
    done = subprocess.run(["node", HERE / "cyclonedx-validate.cjs", *sboms], capture_output=True, text=True,
                          env={**os.environ, "NODE_PATH": str(library)})
    assert done.returncode == 0, "not valid CycloneDX 1.5:\n" + _tail(done.stdout + done.stderr)


def sbom_components(components):
    for c in components:
        yield c
        yield from sbom_components(c.get("components", []))


def purl_canonical(purl):
    """A package URL built again from its parts: the type in lower case,
    every part percent-encoded but for what needs it nowhere, the
    qualifiers sorted by key."""
    def enc(part):
        return quote(part, safe=":")      # ":" needs encoding nowhere; "~" is unreserved
    rest, _, qualifiers = purl.partition("?")
    _, _, rest = rest.partition(":")
    kind, _, rest = rest.partition("/")
    rest, _, version = rest.rpartition("@")
    *namespace, name = rest.split("/")
    pairs = sorted("%s=%s" % (k.lower(), enc(unquote(v))) for k, v in
                   (q.split("=", 1) for q in qualifiers.split("&") if q) if v)
    url = "pkg:%s/%s" % (kind.lower(), "".join(enc(unquote(n)) + "/" for n in namespace))
    url += enc(unquote(name)) + "@" + enc(unquote(version))
    return url + ("?" + "&".join(pairs) if pairs else "")


def sbom_problems(package, sbom, notices):
    """What is wrong with the SBOM of a package, beside what the validator
    reads: it must be for the package, by its SHA-256; name the program and
    each body of code that the notices name, with the same version and
    licence; name the program's file by its path in the package with its
    SHA-256 there; and give every package URL in the canonical form."""
    bom = read_json(sbom)
    problems = []
    digest = hashlib.sha256(Path(package).read_bytes()).hexdigest()
    if bom["metadata"]["component"]["hashes"][0]["content"] != digest:
        problems.append("it is not for %s, by SHA-256" % Path(package).name)
    version, bodies = notices_bodies(notices)
    expected = [("daydate", version, "MIT")] + [("BODY", b["version"], b["licence"]) for b in bodies]
    found = [("BODY" if c["type"] == "library" else c["name"], c["version"], c["licenses"][0]["expression"])
             for c in bom["components"]]
    if found != expected:
        problems.append("its components (name version licence) are %s, where the notices name %s"
                        % (found, expected))
    files = [f for c in bom["components"] for f in c.get("components", []) if f["type"] == "file"]
    if len(files) != 1:
        problems.append("it names %d files of the program, not one" % len(files))
    else:
        path, listed = files[0]["name"], packaged_paths(package)
        if path not in listed:
            problems.append("it names the program %s, which %s does not list" % (path, Path(package).name))
        elif hashlib.sha256(packaged_file(package, path)).hexdigest() != files[0]["hashes"][0]["content"]:
            problems.append("it gives another SHA-256 of %s than %s holds" % (path, Path(package).name))
    for c in sbom_components(bom["components"]):
        if "purl" in c and c["purl"] != purl_canonical(c["purl"]):
            problems.append("the package URL %s is not canonical: %s" % (c["purl"], purl_canonical(c["purl"])))
    return problems


def sbom_check(package, notices):
    """The SBOM beside a package is a valid CycloneDX 1.5 document that says
    of it what the notices say (sbom_problems)."""
    sbom = Path(str(package) + ".cdx.json")
    sbom_validate(sbom)
    problems = sbom_problems(package, sbom, notices)
    assert not problems, "%s: %s" % (sbom.name, "; ".join(problems))


def sbom_spoilt(sbom, fault):
    """The SBOM with one fault: its program's checksum another ("sum"), its
    path one that the package does not hold ("path"), or glibc's purl out of
    the canonical form ("purl", + as it is and the qualifiers unsorted)."""
    bom = read_json(sbom)
    program = bom["components"][0]["components"][0]
    if fault == "sum":
        program["hashes"][0]["content"] = "0" * 64
    elif fault == "path":
        program["name"] = "bin/" + program["name"].rsplit("/", 1)[-1]
    else:
        glibc, = (c for c in bom["components"] if c["name"] == "glibc")
        url, _, qualifiers = glibc["purl"].partition("?")
        glibc["purl"] = url.replace("%2B", "+") + "?" + "&".join(sorted(qualifiers.split("&"), reverse=True))
    return bom


def distro():
    """The Debian release that a purl names (distro=debian-12), from os-release."""
    fields = {}
    for line in Path("/etc/os-release").read_text().splitlines():
        key, _, value = line.partition("=")
        fields[key] = value.strip('"')
    return "%s-%s" % (fields["ID"], fields["VERSION_ID"])


# --- the runtime that the compiler links, as Debian packages it

def source_of(library, compiler=None):
    """The Debian source package and version of a file that the compiler
    links (libc.a, libstdc++.a): "glibc (= 2.36-9+deb12u14)"."""
    compiler = compiler or os.environ.get("CXX", "c++")
    path = os.path.realpath(run(compiler, "-print-file-name=" + library).strip())
    package = run("dpkg", "-S", path).split(": ")[0]
    return run("dpkg-query", "-W", "-f=${source:Package} (= ${source:Version})", package)


def upstream(package):
    """The upstream version of an installed Debian package: 1:14.0.6-12 is 14.0.6."""
    v = run("dpkg-query", "-W", "-f=${Version}", package)
    return re.sub(r"-[^-]*$", "", re.sub(r"^[0-9]*:", "", v))


# --- the same bytes from two builds

RECORDS = re.compile(r"\.(buildinfo|build-record)$")


def same_bytes(first, second):
    """Whether two files hold the same bytes; a record of a build may differ in
    its one Build-Date alone, and a SHA256SUMS in the records' lines alone
    (doc/reproducible.md). Where they differ, diffoscope shows how."""
    a, b = Path(first).read_bytes(), Path(second).read_bytes()
    if a == b:
        return True

    def without_lines(data, pattern):
        lines = data.decode("utf-8", "replace").split("\n")
        return [line for line in lines if not re.search(pattern, line)], len(lines)

    if RECORDS.search(str(first)):
        (x, _), (y, _) = without_lines(a, r"^Build-Date: "), without_lines(b, r"^Build-Date: ")
        dates = [data.decode("utf-8", "replace").count("\nBuild-Date: ") + data.startswith(b"Build-Date: ")
                 for data in (a, b)]
        if dates == [1, 1] and x == y:
            return True
    elif Path(first).name == "SHA256SUMS":
        if without_lines(a, RECORDS.pattern)[0] == without_lines(b, RECORDS.pattern)[0]:
            return True
    diff = subprocess.run(["diffoscope", "--text", "-", str(first), str(second)], capture_output=True, text=True)
    print("%s differs from %s:\n%s" % (second, first, diff.stdout[-20000:]))
    return False


# --- the shell code blocks of the documents, as a user reads them

def shell_blocks(document):
    """Each ```sh code block of a Markdown document (read by markdown-it), as
    its commands: (line, words, comment), where a line ending in a backslash
    goes on in the next, words are its shell words (shlex) before the comment,
    and line is the command's text before the comment."""
    from markdown_it import MarkdownIt

    blocks = []
    for token in MarkdownIt().parse((TREE / document).read_text(encoding="utf-8")):
        if token.type != "fence" or token.info.strip() != "sh":
            continue
        commands = []
        for line in token.content.replace("\\\n", " ").splitlines():
            lexer = shlex.shlex(line, posix=True, punctuation_chars="|&;")
            lexer.whitespace_split = True
            lexer.commenters = "#"
            words = list(lexer)
            text, _, comment = line.partition("  #")
            if words:
                commands.append((" ".join(text.split()), words, comment.strip()))
        blocks.append(commands)
    return blocks


def apt_installs(commands):
    """The packages that the sudo apt-get install lines of a block install."""
    return [word for _, words, _ in commands if words[:3] == ["sudo", "apt-get", "install"]
            for word in words[3:] if not word.startswith("-")]
