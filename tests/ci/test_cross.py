# SPDX-License-Identifier: MIT

"""Linux on a processor of another kind: the packages named for it and
checked, the same bytes from another clone.

Each target of another processor (data/targets.json) is built by its preset
linux-ARCH with Debian's cross compiler, its suite run under qemu-user.
Where Debian 12 releases the target, the build links the runtime that
tools/sysroot downloaded into its build folder, Debian's own for it; where
not, the cross compiler's own, whose Built-Using names the glibc that it was
built from. Every check here takes the row of one target.
"""

import hashlib
import io
import json
import os
import re
import subprocess
import tarfile

import pytest
from debian import deb822
from elftools.construct.lib import Container
from elftools.elf.descriptions import describe_e_machine, describe_e_type, describe_ei_class
from elftools.elf.elffile import ELFFile

from conftest import (PLACEHOLDERS, HERE, TREE, build, dpkg_genbuildinfo, clone, configure_messages, fails, need, need_package, notices_name,
                      packages, package_file, run, same_bytes, suite_on, sums_check, targets, version, werror)

LABELS = ["cross"]
BUILDS = ["linux-{arch}"]


# readelf's names of the ELF machines that pyelftools does not describe
MACHINES = {"EM_S390": "IBM S/390", "EM_RISCV": "RISC-V"}


def preset(target):
    return "linux-" + target["arch"]


def folder(target):
    """The build folder of the target, packed by its setup, with warnings as errors."""
    packages(preset(target))
    return build(preset(target))


def sysroot_packages(target):
    """The packages of the runtime that tools/sysroot downloaded for the
    build, in its order: each a dict of name, version, source and the
    source's version."""
    rows = []
    for line in (folder(target) / "sysroot" / "packages").read_text().splitlines():
        name, version, source, source_version = line.split("\t")[:4]
        rows.append({"name": name, "version": version, "source": source, "source_version": source_version})
    return rows


def runtime(target):
    """What the target's build links: "debian" (its sysroot's) or "cross"
    (the cross compiler's own), with the source packages of its C library
    and, for Debian's, its C++ runtime, as "glibc (= VERSION)"."""
    if target["debian12"] == "yes":
        rows = sysroot_packages(target)
        libc = [r for r in rows if r["name"] == "libc6-dev"]
        gcc = [r for r in rows if re.fullmatch(r"libstdc\+\+-[0-9]+-dev", r["name"])]
        assert libc, "%s/sysroot/packages names no libc6-dev" % folder(target)
        assert gcc, "%s/sysroot/packages names no libstdc++-N-dev" % folder(target)
        return {"kind": "debian", "rows": rows,
                "libc": "%s (= %s)" % (libc[0]["source"], libc[0]["source_version"]),
                "gcc": "%s (= %s)" % (gcc[0]["source"], gcc[0]["source_version"])}
    package = "libc6-dev-%s-cross" % target["arch"]
    built_using = run("dpkg-query", "-W", "-f=${Built-Using}", package)
    glibc = [r[0] for r in deb822.PkgRelation.parse_relations(built_using)
             if r[0]["name"] == "glibc" and r[0]["version"] and r[0]["version"][0] == "="]
    assert glibc, "%s names no glibc in its Built-Using: %r" % (package, built_using)
    return {"kind": "cross", "libc": "glibc (= %s)" % glibc[0]["version"][1]}


def libc_version(target):
    """The Debian version of the glibc that the build links: 2.36-9+deb12u14."""
    return re.fullmatch(r"glibc \(= (.*)\)", runtime(target)["libc"]).group(1)


def deb(target):
    return package_file(preset(target), r"\.deb$")


def rpm_file(target):
    return package_file(preset(target), r"\.rpm$")


def buildinfo(target):
    """The build's .buildinfo, as Debian's parser reads it."""
    with open(package_file(preset(target), r"\.buildinfo$"), encoding="utf-8") as f:
        return deb822.BuildInfo(f)


def installed(record):
    """The packages that a .buildinfo names as installed, "NAME[:ARCH]"."""
    return [r[0]["name"] + (":" + r[0]["archqual"] if r[0]["archqual"] else "")
            for r in record.relations["installed-build-depends"]]


def emulators(target):
    """The qemu-user programs that the build's suite runs under, as CTest lists its tests."""
    listing = run("ctest", "--test-dir", folder(target), "--show-only=json-v1")
    commands = [t.get("command", []) for t in json.loads(listing)["tests"]]
    return sorted({part for command in commands for part in command
                   if re.fullmatch(r".*/qemu-[a-z0-9_]+-static", part)})


@pytest.fixture
def unpacked(target, work):
    """The target's .deb and tarball, unpacked: work/deb, work/tgz."""
    run("dpkg-deb", "-x", deb(target), work / "deb")
    with tarfile.open(package_file(preset(target), r"-linux-.*\.tar\.gz$")) as t:
        t.extractall(work / "tgz")
    return work


def notices_of(unpacked):
    found = list((unpacked / "tgz").glob("*/share/doc/daydate/THIRD-PARTY-NOTICES"))
    assert len(found) == 1, "the tarball holds %d THIRD-PARTY-NOTICES, not one" % len(found)
    return found[0]


# --- the build: warnings as errors, the runtime that it links, what
# configure says of it, its suite under qemu-user

def test_is_built_with_warnings_as_errors(target):
    werror(folder(target))


def test_links_the_runtime_that_it_names_alone(target):
    # every archive and object that the link map names: the build's own, and
    # the runtime's: the sysroot's (Debian's runtime, in the build folder) or
    # that of the cross compiler's own packages (each one NAME-ARCH-cross)
    build_folder = folder(target)
    found = sorted(set(re.findall(r"(?:^| )(/[^ ()\n]+\.(?:a|o))\b", (build_folder / "daydate.map").read_text(), re.M)))
    if runtime(target)["kind"] == "debian":
        sysroot = str(build_folder / "sysroot" / "root") + "/"
        assert any(path.startswith(sysroot) for path in found), \
            "%s/daydate.map names nothing of the sysroot %s" % (build_folder, sysroot)
        others = [path for path in found
                  if not path.startswith(sysroot) and not path.startswith(str(build_folder) + "/")]
        assert not others, "%s links what its sysroot does not hold: %s" % (preset(target), ", ".join(others))
    else:
        outside = [path for path in found if not path.startswith(str(build_folder) + "/")]
        assert outside, "%s/daydate.map names no archive or object of a runtime" % build_folder
        owners = {path: run("dpkg", "-S", os.path.realpath(path), check=False).split(":")[0] for path in outside}
        others = ["%s (%s)" % (p, o or "no package") for p, o in owners.items()
                  if not o.endswith("-%s-cross" % target["arch"])]
        assert not others, "%s links what no package of its cross compiler holds: %s" % (
            preset(target), ", ".join(others))


def test_configure_says_which_runtime_it_links_and_that_it_is_not_laid_out(target):
    made_for = ", ".join(t["uname"] for t in targets() if t["layout"] == "yes")
    layout = "daydate: linking without link/hotpath.ld: it was made for %s, and this build is for %s-bit %s" % (
        made_for, target["class"][len("ELF"):], target["uname"])
    found = runtime(target)
    if found["kind"] == "debian":
        said = ["daydate: linking Debian's runtime for %s: %s" % (target["arch"], ", ".join(
            "%s %s" % (r["name"], r["version"]) for r in found["rows"]
            if r["name"] == "libc6-dev" or re.fullmatch(r"libstdc\+\+-[0-9]+-dev", r["name"])))]
    else:
        said = ["daydate: linking the cross compiler's own C and C++ runtime: Debian 12 releases none for "
                + target["arch"]]
    log = TREE / "build" / (preset(target) + ".log")
    messages = [m for m in configure_messages(log) if not m.startswith(PLACEHOLDERS)]
    assert messages == said + [layout], "%s: the configure messages of a fallback are\n  %s\nnot\n  %s" % (
        log.name, "\n  ".join(messages), "\n  ".join(said + [layout]))


def test_suite_ran_under_qemu_user(target):
    found = emulators(target)
    assert found == ["/usr/bin/qemu-%s-static" % target["qemu"]], \
        "%s's suite runs under %s, not qemu-%s-static alone" % (preset(target), found, target["qemu"])
    assert os.access(found[0], os.X_OK), "%s is no program" % found[0]
    log = TREE / "build" / (preset(target) + ".log")
    assert re.search(r"^100% tests passed", log.read_text(), re.M), "%s says of no suite that all of it passed" % log


# --- the packages, named for the target

def test_package_files_are_named_for_the_target(target):
    v, arch = version(preset(target)), target["arch"]
    expected = ["daydate-%s-1.%s.rpm" % (v, target["rpm"]), "daydate-%s-1.%s.rpm.cdx.json" % (v, target["rpm"]),
                "daydate-%s-linux-%s.tar.gz" % (v, target["uname"]),
                "daydate-%s-linux-%s.tar.gz.cdx.json" % (v, target["uname"]),
                "daydate-%s.tar.gz" % v, "daydate_%s_%s.buildinfo" % (v, arch), "daydate_%s_%s.deb" % (v, arch),
                "daydate_%s_%s.deb.cdx.json" % (v, arch), "SHA256SUMS"]
    found = (folder(target) / "package-files").read_text().split()
    assert found == expected, "%s/package-files names\n  %s\nnot\n  %s" % (
        folder(target), "\n  ".join(found), "\n  ".join(expected))


def test_sha256sums_covers_the_packages(target):
    folder(target)
    sums_check(preset(target))


def test_the_packages_are_for_the_architecture(target):
    need("dpkg-deb", "rpm")
    found = run("dpkg-deb", "-f", deb(target), "Architecture").strip()
    assert found == target["arch"], "the .deb's Architecture is %s, not %s" % (found, target["arch"])
    found = run("rpm", "-qp", "--queryformat", "%{ARCH}", rpm_file(target))
    assert found == target["rpm"], "the .rpm's arch is %s, not %s" % (found, target["rpm"])


def test_the_packages_name_the_runtime_linked_in(target):
    need("dpkg-deb", "rpm")
    found = runtime(target)
    given = run("dpkg-deb", "-f", deb(target), "Built-Using").strip()
    assert given == found["libc"], "the .deb's Built-Using is %r, not the glibc linked in, %r" % (given, found["libc"])
    if found["kind"] == "debian":
        given = run("dpkg-deb", "-f", deb(target), "Static-Built-Using").strip()
        expected = "%s, %s" % (found["libc"], found["gcc"])
        assert given == expected, "the .deb's Static-Built-Using is %r, not %r" % (given, expected)
        given = [p for p in run("rpm", "-qp", "--provides", rpm_file(target)).splitlines()
                 if p.startswith("bundled(glibc)")]
        expected = ["bundled(glibc) = " + libc_version(target)]
        assert given == expected, "the .rpm provides %s, not %s" % (given, expected)


def test_lintian_passes_on_the_deb(target):
    need("lintian")
    run("lintian", "--fail-on", "error,warning", "--info", deb(target))


def test_rpmlint_finds_no_error_but_the_missing_signature(target):
    need("rpmlint")
    report = run("rpmlint", "-c", "packaging/rpmlint.toml", "-r", "packaging/rpmlintrc", rpm_file(target),
                 check=False)
    # the filter of the source RPM's one error goes unused on a binary .rpm alone
    errors = [line for line in report.splitlines() if " E: " in line
              and not line.endswith(" E: no-signature")
              and not re.search(r' E: unused-rpmlintrc-filter "daydate[^ ]*src: ', line)]
    assert not errors, "rpmlint finds errors in the %s .rpm:\n%s" % (preset(target), "\n".join(errors))


def test_buildinfo_names_the_architectures_built_for_and_on(target):
    record = buildinfo(target)
    assert record["Architecture"] == target["arch"], \
        "the .buildinfo's Architecture is %s, not %s" % (record["Architecture"], target["arch"])
    machine = run("dpkg", "--print-architecture").strip()
    assert record["Build-Architecture"] == machine, \
        "the .buildinfo's Build-Architecture is %s, not %s" % (record["Build-Architecture"], machine)


def test_buildinfo_names_the_runtime_as_this_machine_has_it(target):
    # the sysroot's packages are downloaded, not installed; the cross
    # compiler's C library is installed
    names = installed(buildinfo(target))
    if runtime(target)["kind"] == "debian":
        assert "libc6-dev:" + target["arch"] not in names, \
            "the .buildinfo names libc6-dev:%s, a package of the sysroot, as installed" % target["arch"]
    else:
        assert "libc6-dev-%s-cross" % target["arch"] in names, \
            "the .buildinfo names no libc6-dev-%s-cross, the cross compiler's C library" % target["arch"]


def test_buildinfo_says_what_dpkg_genbuildinfo_says(target, work):
    need("dpkg-genbuildinfo", "dpkg-deb")
    need_package("python3-debian")
    ours = package_file(preset(target), r"\.buildinfo$")
    theirs = dpkg_genbuildinfo(deb(target), folder(target), work)
    check = HERE / "check-buildinfo"
    run(check, "deb-buildinfo", theirs)
    run(check, "deb-buildinfo", ours, "--compare", theirs)
    # one that lacks a package of the build is caught, and the package named
    with open(ours, encoding="utf-8") as f:
        lacking = deb822.Deb822(f)
    lines = lacking["Installed-Build-Depends"].split("\n")
    kept = [line for line in lines if not line.strip().startswith("dpkg (= ")]
    assert len(kept) == len(lines) - 1, \
        "the .buildinfo names dpkg as installed %d times, not once" % (len(lines) - len(kept))
    lacking["Installed-Build-Depends"] = "\n".join(kept)
    spoilt = theirs.parent / ours.name
    spoilt.write_text(lacking.dump())
    said = fails(check, "deb-buildinfo", spoilt, "--compare", theirs)
    assert re.search(r"lacks dpkg \(= ", said), "check-buildinfo does not name the dpkg that it lacks:\n" + said


# --- the shipped program: static, for the target's machine; the suite on it

def test_program_is_a_static_executable_for_the_machine(target, unpacked):
    program = unpacked / "deb" / "usr" / "bin" / "daydate"
    with open(program, "rb") as f:
        elf = ELFFile(f)
        machine = elf["e_machine"]
        found = (describe_ei_class(elf["e_ident"]["EI_CLASS"]), describe_e_type(elf["e_type"]),
                 MACHINES.get(machine) or describe_e_machine(machine))
        dynamic = [s["p_type"] for s in elf.iter_segments() if s["p_type"] in ("PT_INTERP", "PT_DYNAMIC")]
    expected = (target["class"], "EXEC (Executable file)", target["machine"])
    assert found == expected, "the program's ELF class, type and machine are %s, not %s" % (found, expected)
    assert not dynamic, "the program is not static: it has the segments %s" % ", ".join(dynamic)


# where an ELF program's section headers are, which a strip changes
SECTION_HEADERS = ("e_shoff", "e_shnum", "e_shstrndx")


def loaded(program):
    """What the loader reads of an ELF program: its header, but for where
    the section headers are, then each segment's header and bytes, with
    those fields 0 in the copy of the header that the first segment holds.
    A strip that takes out only what no segment holds leaves it as it was."""
    data = bytearray(program.read_bytes())
    elf = ELFFile(io.BytesIO(data))
    header = {k: v for k, v in elf.header.items() if k not in SECTION_HEADERS}
    built = elf.structs.Elf_Ehdr.build(Container(**{**elf.header, **dict.fromkeys(SECTION_HEADERS, 0)}))
    data[:len(built)] = built
    elf = ELFFile(io.BytesIO(data))
    return header, [(dict(s.header), s.data()) for s in elf.iter_segments()]


def test_packaged_program_is_the_tested_one_stripped(target, unpacked):
    # the build's suite met every case, the random inputs among them, on
    # the program that it linked; the packaged one must load the same bytes
    tested = folder(target) / "daydate"
    in_tarball = list((unpacked / "tgz").glob("*/bin/daydate"))
    assert len(in_tarball) == 1, "the tarball holds %d programs */bin/daydate, not one" % len(in_tarball)
    theirs = loaded(tested)
    for packaged in [unpacked / "deb" / "usr" / "bin" / "daydate", *in_tarball]:
        ours = loaded(packaged)
        assert ours[0] == theirs[0], "%s's ELF header is not the tested program's: %s, not %s" % (
            packaged.relative_to(unpacked), ours[0], theirs[0])
        differ = [i for i, (a, b) in enumerate(zip(ours[1], theirs[1])) if a != b]
        assert len(ours[1]) == len(theirs[1]) and not differ, \
            "%s loads other bytes than the tested %s: its segments %s differ (of %d, the tested one %d)" % (
                packaged.relative_to(unpacked), tested, differ, len(ours[1]), len(theirs[1]))


def test_suite_passes_on_the_packaged_program(target, unpacked):
    # the random inputs ran on the tested program, which this one loads as
    emulator, = emulators(target)
    suite_on(emulator, unpacked / "deb" / "usr" / "bin" / "daydate", options=["--no-random"])


def test_copyright_names_the_runtime(target, unpacked):
    need_package("python3-debian")
    run(HERE / "check-copyright", unpacked / "deb" / "usr" / "share" / "doc" / "daydate" / "copyright",
        "The GNU C Library (glibc)", "The GCC runtime libraries")


def test_notices_name_the_runtime_and_where_its_source_is(target, unpacked):
    notices = notices_of(unpacked)
    libc = libc_version(target)
    notices_name(notices, "The GNU C Library (glibc) " + libc.split("-")[0], "The GCC runtime libraries")
    text = notices.read_text()
    assert "apt-get source glibc=%s," % libc in text, "%s says nowhere: apt-get source glibc=%s," % (notices.name, libc)


def test_notices_say_whose_runtime_it_links(target, unpacked):
    text = notices_of(unpacked).read_text()
    if runtime(target)["kind"] == "cross":
        said = "compiler for %s brings, built once for the cross toolchain" % target["arch"]
        assert re.search("^" + re.escape(said), text, re.M), \
            "the notices do not say that it links the cross compiler's runtime: no line starts %r" % said
    else:
        lines = [line for line in text.splitlines() if "cross toolchain" in line]
        assert not lines, "the notices speak of a cross compiler's runtime:\n" + "\n".join(lines)


# --- a second build: the same bytes

def hidden_folders(target):
    """The folders of the target's multiarch packages on this machine, which
    a machine without them lacks (.ci/run installs them where apt can)."""
    triplet = run("dpkg-architecture", "-a" + target["arch"], "-qDEB_HOST_MULTIARCH").strip()
    return [f for f in ("/usr/lib/" + triplet, "/usr/include/" + triplet, "/usr/lib/gcc/" + target["gnu"])
            if os.path.isdir(f)]


def test_second_build_elsewhere_gives_the_same_bytes(target, work):
    # in another clone, folder, umask, time zone and locale, and as on a
    # machine without the target's multiarch packages: their folders hidden
    # under empty ones
    need("diffoscope")
    first = folder(target)
    second = clone(work, "second-" + preset(target))
    hidden = hidden_folders(target)
    if hidden:
        need("unshare")
        assert os.geteuid() == 0, "hiding %s for the second build needs root" % " ".join(hidden)
        print("the second build hides " + " ".join(hidden))
    else:
        print("this machine has none of %s's multiarch packages" % preset(target))
    environment = {**os.environ, "TZ": "Pacific/Kiritimati", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
    for command in (["cmake", "--preset", preset(target), "-DBUILD_TESTING=OFF"],
                    ["cmake", "--build", "--preset", preset(target)],
                    ["cpack", "--preset", preset(target)]):
        if hidden:
            command = ["unshare", "-m", HERE / "hiding", *hidden, "--", *command]
        done = subprocess.run(command, cwd=second, env=environment, umask=0o002, capture_output=True, text=True)
        assert done.returncode == 0, "the second build: %s exited with %d:\n%s" % (
            " ".join(map(str, command)), done.returncode, (done.stdout + done.stderr)[-3000:])
    names = (first / "package-files").read_text().split()
    theirs = second / "build" / preset(target) / "packages"
    differ = [n for n in names if not same_bytes(first / "packages" / n, theirs / n)]
    assert not differ, "a second build for %s gave other bytes of %s (diffoscope above)" % (
        preset(target), ", ".join(differ))
    for n in names:
        print(hashlib.sha256((first / "packages" / n).read_bytes()).hexdigest(), n)
