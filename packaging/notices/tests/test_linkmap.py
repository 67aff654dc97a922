# SPDX-License-Identifier: MIT
"""Reading the link map of each linker that the build uses."""

import pytest

from conftest import read_map
from notices import linkmap

LIBC = "/usr/lib/x86_64-linux-gnu/libc.a"
CRT1 = "/usr/lib/x86_64-linux-gnu/crt1.o"
LIBSTDCXX = "/usr/lib/gcc/x86_64-linux-gnu/12/libstdc++.a"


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
