# SPDX-License-Identifier: MIT
"""Reading the link map of each linker that the build uses."""

import os

import pytest

from conftest import HERE, read_map
from notices import linkmap
from notices.__main__ import main

LIBC = "/usr/lib/x86_64-linux-gnu/libc.a"
CRT1 = "/usr/lib/x86_64-linux-gnu/crt1.o"
LIBSTDCXX = "/usr/lib/gcc/x86_64-linux-gnu/12/libstdc++.a"
MAPS = os.path.join(HERE, "maps")


@pytest.mark.parametrize("name, kind", [
    ("bfd.map", linkmap.GNU_LD), ("gold.map", linkmap.GOLD),
    ("lld.map", linkmap.LLD), ("wasm-ld.map", linkmap.WASM_LD)])
def test_kind_names_the_linker_that_wrote_the_map(name, kind):
    assert linkmap.kind(read_map(name)) == kind


def test_kind_of_text_that_is_no_map_is_none():
    assert linkmap.kind("Archive member included\n\nnothing else\n") is None


@pytest.mark.parametrize("name", ["bfd.map", "gold.map", "lld.map"])
def test_sections_are_the_placed_ones_with_a_size(name):
    # GNU ld's discarded sections stand before its heading, at address 0;
    # ios_init.o's .text has no size; a long name's address is on the next line
    rows = linkmap.sections(read_map(name))
    found = [(section, origin.replace("/lib/gcc/x86_64-linux-gnu/12/../../../x86_64-linux-gnu", "/lib/x86_64-linux-gnu"))
             for _, _, section, origin in rows]
    assert found == [(".note.ABI-tag", CRT1), (".rela.data.rel.ro", LIBC + "(exit.o)"),
                     (".text._Z4mainv", "CMakeFiles/daydate.dir/date.cpp.o")], found
    assert rows[-1][:2] == (0x401010 if name != "lld.map" else 0x201010, 0x2a)


def test_wasm_ld_places_no_section_at_an_address():
    assert linkmap.sections(read_map("wasm-ld.map")) == []


@pytest.mark.parametrize("name", ["bfd.map", "gold.map", "lld.map"])
def test_named_are_members_then_objects_with_normal_paths(name):
    named = linkmap.named(read_map(name))
    assert named[0] == LIBC + "(exit.o)", named
    assert CRT1 in named and "CMakeFiles/daydate.dir/date.cpp.o" == named[-1], named
    # a member's own name is no object file of its own
    assert not any(path.endswith("/exit.o") for path in named), named
    assert len(named) == len(set(named))
    assert not any("/../" in path for path in named), named


def test_named_of_wasm_ld_holds_its_members_and_start_file():
    assert linkmap.named(read_map("wasm-ld.map")) == [
        "/usr/lib/wasm32-wasi/libc++.a(string.cpp.o)", "/usr/lib/wasm32-wasi/libc.a(exit.o)",
        "/usr/lib/wasm32-wasi/crt1-command.o"]


def test_named_keeps_a_member_that_follows_a_blank_only():
    text = "LOAD x/libc.a(a.o) /lib/libm.a(b.o)\n/lib//libz.a(c.o)\n"
    assert linkmap.named(text) == ["/lib/libm.a(b.o)", "/lib/libz.a(c.o)"]


# --- python3 -m notices link-map MAP: the map as the layout's check and
# tools/hotpath read it, one line of tab-separated fields each

def link_map_lines(path, capsysbinary):
    assert main(["link-map", str(path)]) == 0
    return capsysbinary.readouterr().out.decode("utf-8", "surrogateescape").split("\n")


GCC_LIBC = "/usr/lib/gcc/x86_64-linux-gnu/12/../../../x86_64-linux-gnu/libc.a"
GCC_CRT1 = "/usr/lib/gcc/x86_64-linux-gnu/12/../../../x86_64-linux-gnu/crt1.o"
OWN = "CMakeFiles/daydate.dir/date.cpp.o"
GNU_NAMED = [LIBC + "(exit.o)", LIBC + "(libc-start.o)", LIBC + "(dlopen.o)", LIBSTDCXX + "(ios_init.o)", CRT1, OWN]


@pytest.mark.parametrize("name, kind, named, sections", [
    ("bfd.map", "GNU ld", GNU_NAMED, [
        "0x4002b4\t0x20\t.note.ABI-tag\t" + GCC_CRT1, "0x4002d8\t0x18\t.rela.data.rel.ro\t%s(exit.o)" % GCC_LIBC,
        "0x401010\t0x2a\t.text._Z4mainv\t" + OWN]),
    ("gold.map", "gold", GNU_NAMED, [
        "0x4001e8\t0x20\t.note.ABI-tag\t" + GCC_CRT1, "0x4002d8\t0x18\t.rela.data.rel.ro\t%s(exit.o)" % GCC_LIBC,
        "0x401010\t0x2a\t.text._Z4mainv\t" + OWN]),
    ("lld.map", "lld", [LIBC + "(exit.o)", LIBSTDCXX + "(ios_init.o)", CRT1, OWN], [
        "0x200238\t0x20\t.note.ABI-tag\t" + GCC_CRT1, "0x2004e0\t0x18\t.rela.data.rel.ro\t%s(exit.o)" % GCC_LIBC,
        "0x201010\t0x2a\t.text._Z4mainv\t" + OWN]),
    ("wasm-ld.map", "wasm-ld", ["/usr/lib/wasm32-wasi/libc++.a(string.cpp.o)", "/usr/lib/wasm32-wasi/libc.a(exit.o)",
                                "/usr/lib/wasm32-wasi/crt1-command.o"], []),
])
def test_link_map_gives_the_kind_then_the_named_then_the_placed_sections(name, kind, named, sections, capsysbinary):
    # the addresses and sizes without the map's leading zeros; the sections
    # at address 0 or of no size left out, the origins as the map has them
    lines = link_map_lines(os.path.join(MAPS, name), capsysbinary)
    assert lines == ["kind\t" + kind] + ["named\t" + n for n in named] + ["section\t" + s for s in sections] + [""]


def test_link_map_keeps_the_bytes_of_a_path_that_is_no_utf8(tmp_path, capsysbinary):
    path = tmp_path / "lld.map"
    path.write_bytes(read_map("lld.map").replace(OWN, "CMakeFiles/daydate.dir/d\xe9.o").encode("latin-1"))
    main(["link-map", str(path)])
    lines = capsysbinary.readouterr().out.split(b"\n")
    assert b"named\tCMakeFiles/daydate.dir/d\xe9.o" in lines, lines
    assert lines[-2] == b"section\t0x201010\t0x2a\t.text._Z4mainv\tCMakeFiles/daydate.dir/d\xe9.o", lines


def test_link_map_of_another_kind_fails_naming_the_map(tmp_path, capsysbinary):
    # GNU ld's map cut off before its heading of the placed sections
    path = tmp_path / "cut.map"
    path.write_text(read_map("bfd.map").split("Linker script and memory map")[0])
    with pytest.raises(SystemExit) as failed:
        main(["link-map", str(path)])
    assert str(failed.value) == "%s is not a link map of GNU ld, gold, lld or wasm-ld" % path
    assert capsysbinary.readouterr().out == b""
