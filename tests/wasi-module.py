#!/usr/bin/env python3
# SPDX-License-Identifier: MIT

"""Checks that a WebAssembly module is a WASI command that runs on its own:
a module of the binary format's version 1 whose imports all come from
wasi_snapshot_preview1 (WASI's preview 1), that exports _start and its
memory, and, with --at-most, is no larger than that many bytes.

    wasi-module.py [--at-most BYTES] daydate.wasm
"""

import argparse
import sys

WASI = "wasi_snapshot_preview1"
IMPORT, EXPORT = 2, 7                                   # section ids
KINDS = {0: "function", 1: "table", 2: "memory", 3: "global"}


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def byte(self):
        if self.at >= len(self.data):
            raise ValueError("the module ends in the middle of a section")
        self.at += 1
        return self.data[self.at - 1]

    def uleb(self):
        value = shift = 0
        while True:
            b = self.byte()
            value |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return value

    def bytes(self, n):
        if self.at + n > len(self.data):
            raise ValueError("the module ends in the middle of a section")
        self.at += n
        return self.data[self.at - n:self.at]

    def name(self):
        return self.bytes(self.uleb()).decode("utf-8")

    def limits(self):
        if self.byte() & 1:
            self.uleb()
        self.uleb()


def sections(data):
    """(id, contents) of each section."""
    if data[:4] != b"\0asm":
        raise ValueError("not a WebAssembly module (no \\0asm at its start)")
    if data[4:8] != b"\1\0\0\0":
        raise ValueError("not of the binary format's version 1")
    r = Reader(data)
    r.at = 8
    while r.at < len(data):
        section = r.byte()
        yield section, r.bytes(r.uleb())


def imports(contents):
    """(module, name, kind) of each import."""
    r = Reader(contents)
    for _ in range(r.uleb()):
        module, name, kind = r.name(), r.name(), r.byte()
        if kind == 0:
            r.uleb()                    # the function's type
        elif kind == 1:
            r.byte()                    # the table's element type
            r.limits()
        elif kind == 2:
            r.limits()
        elif kind == 3:
            r.bytes(2)                  # the global's type and mutability
        else:
            raise ValueError("an import of unknown kind %d" % kind)
        yield module, name, KINDS[kind]


def exports(contents):
    """{name: kind} of the exports."""
    r = Reader(contents)
    found = {}
    for _ in range(r.uleb()):
        name, kind = r.name(), r.byte()
        r.uleb()
        found[name] = KINDS.get(kind, "kind %d" % kind)
    return found


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--at-most", type=int, metavar="BYTES")
    parser.add_argument("module")
    options = parser.parse_args()
    with open(options.module, "rb") as f:
        data = f.read()
    imported, exported = [], {}
    try:
        for section, contents in sections(data):
            if section == IMPORT:
                imported += imports(contents)
            elif section == EXPORT:
                exported.update(exports(contents))
    except ValueError as e:
        sys.exit("%s: %s" % (options.module, e))
    failures = []
    others = sorted("%s.%s (%s)" % i for i in imported if i[0] != WASI)
    if others:
        failures.append("it imports from outside %s: %s" % (WASI, ", ".join(others)))
    if not imported:
        failures.append("it imports nothing from %s, so it cannot read or write" % WASI)
    for name, kind in [("_start", "function"), ("memory", "memory")]:
        if exported.get(name) != kind:
            failures.append("it exports no %s %s, which a WASI command must" % (kind, name))
    if options.at_most is not None and len(data) > options.at_most:
        failures.append("it is %d bytes, more than %d" % (len(data), options.at_most))
    if failures:
        sys.exit("%s: %s" % (options.module, "; ".join(failures)))
    print("%s: %d bytes; imports %d functions, all from %s: %s" % (
        options.module, len(data), len(imported), WASI, ", ".join(n for _, n, _ in imported)))


if __name__ == "__main__":
    main()
