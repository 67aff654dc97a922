# SPDX-License-Identifier: MIT
"""What the link took in: bodies of code, their versions and packages."""

import pytest

from notices import linked

LIB = "/usr/lib/aarch64-linux-gnu"


def sysroot_of(tmp_path, packages, files):
    """A sysroot in the build folder, as tools/sysroot leaves it."""
    folder = tmp_path / "build" / "sysroot"
    folder.mkdir(parents=True)
    (folder / "packages").write_text("".join("\t".join(row) + "\n" for row in packages))
    (folder / "files").write_text("".join("%s\t%s\n" % pair for pair in files))
    return str(folder)


def link_map(*origins):
    """A map of GNU ld that names each origin."""
    return "Linker script and memory map\n\n" + "".join(
        " .text          0x0000000000401000       0x10 %s\n" % o for o in origins)


DEBIAN = [("libc6-dev", "2.36-9+deb12u4", "glibc", "2.36-9+deb12u4", "arm64", ""),
          ("libgcc-12-dev", "12.2.0-14", "gcc-12", "12.2.0-14", "arm64", ""),
          ("libstdc++-12-dev", "12.2.0-14", "gcc-12", "12.2.0-14", "arm64", "")]
FILES = [("usr/lib/aarch64-linux-gnu/libc.a", "libc6-dev"),
         ("usr/lib/aarch64-linux-gnu/crt1.o", "libc6-dev"),
         ("usr/lib/gcc/aarch64-linux-gnu/12/libgcc.a", "libgcc-12-dev"),
         ("usr/lib/gcc/aarch64-linux-gnu/12/libstdc++.a", "libstdc++-12-dev")]


def debian_link(tmp_path, *extra):
    sysroot = sysroot_of(tmp_path, DEBIAN, FILES)
    root = sysroot + "/root"
    text = link_map(root + LIB + "/libc.a(exit.o)", root + LIB + "/crt1.o",
                    root + "/usr/lib/gcc/aarch64-linux-gnu/12/libgcc.a(addtf3.o)",
                    root + "/usr/lib/gcc/aarch64-linux-gnu/12/libgcc.a(_muldi3.o)",
                    root + "/usr/lib/gcc/aarch64-linux-gnu/12/libstdc++.a(cp-demangle.o)",
                    str(tmp_path / "build" / "CMakeFiles" / "own.o"), *extra)
    return linked.analyse(text, str(tmp_path / "build"), sysroot, "12.2.0")


def test_a_sysroots_packages_give_bodies_versions_and_sources(tmp_path, no_dpkg):
    found = debian_link(tmp_path)
    bodies = {b["key"]: b for b in found["bodies"]}
    assert list(bodies) == ["glibc", "gcc", "softfp", "libiberty"], list(bodies)
    assert bodies["glibc"]["linked"] == ["crt1.o", "libc.a"]
    assert (bodies["glibc"]["version"], bodies["glibc"]["source_package"],
            bodies["glibc"]["source_version"]) == ("2.36", "glibc", "2.36-9+deb12u4")
    # a package of no architecture of this machine's is named with its own
    assert bodies["glibc"]["packages"] == ["libc6-dev:arm64 (= 2.36-9+deb12u4)"]
    # an archive is named by the bodies of its members: libstdc++.a by libiberty alone
    assert bodies["gcc"]["linked"] == ["libgcc.a"]
    # the parts under other terms are named by member, from the body's source
    assert bodies["softfp"]["linked"] == ["libgcc.a(addtf3.o)"]
    assert bodies["libiberty"]["linked"] == ["libstdc++.a(cp-demangle.o)"]
    assert bodies["softfp"]["source_package"] == "gcc-12" and bodies["softfp"]["version"] == "12.2.0"
    assert found["sysroot_packages"] == ["libc6-dev:arm64 (= 2.36-9+deb12u4)",
                                         "libgcc-12-dev:arm64 (= 12.2.0-14)",
                                         "libstdc++-12-dev:arm64 (= 12.2.0-14)"]


def test_a_cross_copy_takes_the_source_that_its_built_using_names(tmp_path, no_dpkg):
    packages = [("libc6-dev-arm64-cross", "2.36-8cross1", "cross-toolchain-base", "66",
                 "all", "glibc (= 2.36-8), linux (= 6.1.27-1)")]
    sysroot = sysroot_of(tmp_path, packages, [("usr/lib/libc.a", "libc6-dev-arm64-cross")])
    found = linked.analyse(link_map(sysroot + "/root/usr/lib/libc.a(exit.o)"),
                           str(tmp_path / "build"), sysroot)
    glibc = found["bodies"][0]
    assert (glibc["source_package"], glibc["source_version"], glibc["version"]) == (
        "glibc", "2.36-8", "2.36")
    assert glibc["packages"] == ["libc6-dev-arm64-cross (= 2.36-8cross1)"]


def test_outside_debian_files_go_to_the_body_whose_files_they_match(tmp_path, no_dpkg):
    found = linked.analyse(link_map("/opt/lib/libc.a(exit.o)", "/opt/lib/libstdc++.a(ios.o)"),
                           str(tmp_path / "build"), "", "13.1.0")
    versions = {b["key"]: b["version"] for b in found["bodies"]}
    assert versions == {"glibc": "(version not known: not installed from a Debian package)",
                        "gcc": "13.1.0"}
    assert all("source_package" not in b and b["packages"] == [] for b in found["bodies"])


@pytest.mark.parametrize("origin, message", [
    ("/opt/lib/libfoo.a(x.o)", "/opt/lib/libfoo.a whose licence data/licences.json does not know"),
    ("/opt/lib/libc.a(random.o)", "under other terms than the rest of The GNU C Library"),
    ("/opt/lib/libpthread.a(x.o)", "add a line for libpthread.a(x.o) there"),
])
def test_code_of_unknown_terms_stops_the_build(tmp_path, no_dpkg, origin, message):
    with pytest.raises(SystemExit, match=message.replace("(", r"\(").replace(")", r"\)")):
        linked.analyse(link_map(origin), str(tmp_path / "build"))


def test_a_map_of_the_builds_own_objects_alone_stops(tmp_path, no_dpkg):
    build = str(tmp_path / "build")
    with pytest.raises(SystemExit, match="names no file that the link took in"):
        linked.analyse(link_map(build + "/own.o", "CMakeFiles/date.cpp.o"), build)


def test_a_sysroot_file_of_no_package_stops(tmp_path, no_dpkg):
    sysroot = sysroot_of(tmp_path, DEBIAN, FILES)
    with pytest.raises(SystemExit, match="none of the packages in"):
        linked.analyse(link_map(sysroot + "/root/usr/lib/libz.a(x.o)"), str(tmp_path / "build"),
                       sysroot)
