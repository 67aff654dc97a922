# SPDX-License-Identifier: MIT
"""The link map that the linker writes (-Map): GNU ld's (the bfd linker, on
Linux and for Windows), gold's, and lld's (ld.lld, and wasm-ld for the
WebAssembly module).

read(path) gives a map's text; kind(text) says which linker wrote it;
sections(text) gives the input sections that it placed at an address, of a
size other than zero; named(text) every archive member,
/path/libx.a(member.o), and object file that it names, each once."""

import os
import re

GNU_LD = "GNU ld"
GOLD = "gold"
LLD = "lld"
WASM_LD = "wasm-ld"

# the heading after which GNU ld and gold list the sections that they placed
_HEADINGS = {GNU_LD: "\nLinker script and memory map\n", GOLD: "\nMemory map\n"}
# GNU ld and gold: " .text 0x401000 0x2a /path/libc.a(exit.o)"; a long
# name stands on a line of its own, and the rest on the next
_LONG_NAME = re.compile(r"^ (\.[^ \n]+|COMMON)\n +0x", re.M)
_GNU_ENTRY = re.compile(r"^ (\.[^ \n]+|COMMON) +0x0*([0-9a-f]+) +0x0*([0-9a-f]+) +([^ \n]+)$", re.M)
# lld: VMA, LMA, size, alignment, then the origin and the section: file.o:(.text)
_LLD_HEADER = re.compile(r"^ +VMA +LMA +Size +Align +Out +In +Symbol\n")
# wasm-ld: the address, the offset in the file, the size, then the rest; it
# places no section at an address of the program's memory
_WASM_LD_HEADER = re.compile(r"^ +Addr +Off +Size +Out +In +Symbol\n")
_LLD_ENTRY = re.compile(
    r"^ *0*([0-9a-f]+) +[0-9a-f]+ +0*([0-9a-f]+) +[0-9]+ +(/[^ \n]+|[^ \n]+\.o):\(([^ \n]+)\)$", re.M)
# a full path starts a line or follows a blank
_MEMBER = re.compile(r"(?<=[ \t\n])/[^ \t\n():]+\.a\([^)\n]+\)")
_OBJECT = re.compile(r"(?<=[ \t\n])/[^ \t\n():]+\.o")


def read(path):
    """The text of a link map, its bytes that are no UTF-8 kept as they are
    (surrogateescape), so that a path is written back as the map has it."""
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        return f.read()


def kind(text):
    """GNU_LD, GOLD, LLD or WASM_LD; None for a map of another kind."""
    text = "\n" + text
    for name, heading in _HEADINGS.items():
        if heading in text:
            return name
    if _LLD_HEADER.match(text[1:]):
        return LLD
    if _WASM_LD_HEADER.match(text[1:]):
        return WASM_LD
    return None


def sections(text):
    """(address, size, section, origin) of each input section placed at an
    address other than zero and of a size other than zero, in the map's
    order; the address and size as numbers, the origin as the map names it:
    /path/libx.a(member.o), /path/file.o or the path of one of the
    program's own objects, relative to the build folder; none for a map
    of wasm-ld, which places none."""
    found = kind(text)
    rows = []
    if found in _HEADINGS:
        text = "\n" + text
        placed = text[text.index(_HEADINGS[found]):]
        placed = _LONG_NAME.sub(lambda m: " %s 0x" % m.group(1), placed)
        for m in _GNU_ENTRY.finditer(placed):
            rows.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1), m.group(4)))
    elif found == LLD:
        for m in _LLD_ENTRY.finditer(text):
            rows.append((int(m.group(1), 16), int(m.group(2), 16), m.group(4), m.group(3)))
    return [row for row in rows if row[0] and row[1]]



def named(text):
    """Every archive member and object file that the map names, each once,
    in the order that they first appear, the paths made normal: the
    archive members, then the object files with a full path, then the
    program's own objects, which the map names relative to the build
    folder, as the origins of sections()."""
    padded = "\n" + text
    members = _unique(_MEMBER.findall(padded))
    objects = _unique(_OBJECT.findall(_MEMBER.sub("", padded)))
    own = _unique(origin for _, _, _, origin in sections(text) if not origin.startswith("/"))
    result = []
    for item in members:
        archive, member = item[:-1].split("(", 1)
        result.append("%s(%s)" % (_normal(archive), member))
    result += [_normal(path) for path in objects + own]
    return _unique(result)


def _normal(path):
    """The path without "." and "folder/.." parts or doubled slashes, as
    CMake's cmake_path(NORMAL_PATH) makes it."""
    normal = os.path.normpath(path)
    if normal.startswith("//"):
        normal = normal[1:]
    return normal


def _unique(items):
    return list(dict.fromkeys(items))
