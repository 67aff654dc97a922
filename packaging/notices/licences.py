# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
"""The table of licences: the bodies of code that a link of daydate may take
in, each with its licence.

For each body of code: its name; the Debian source package (debian, a
regular expression); the Debian source packages that build its copies for
cross compilers (cross: libc6-dev-ARCH-cross and the like, each naming in
its Built-Using the source of the body that it was built from, whose version
is the body's); outside Debian, the files that are its own (files); the
licence, as an SPDX expression (spdx: the .rpm's License and the SBOM join
them) and as a Debian copyright file names it (dep5, and common: its text in
/usr/share/common-licenses); the holders (copyright); what the licence asks
of whoever passes the program on (asks); the texts that travel with it (in
licenses/), where Debian does not keep them in /usr/share/common-licenses,
exceptions included (texts); whether its source must be named (Built-Using)
and offered in writing (LGPL-2.1 section 6(c)) (source_needed); and the
names under which an .rpm says it bundles the body where it is linked in
from an archive (bundled: Provides: bundled(NAME) = VERSION). A part of a
body under terms of its own (part_of: the body) has no files or Debian
source package of its own: members.txt gives it the members of the body's
archives that are its, and it comes from the body's packages and source.

Outside Debian a file goes to the last body whose files it matches; a file
of a Debian package goes to the body of its source package, and where
several bodies come from one source package, to the one among them whose
files it matches.
"""

# this table, as messages name it
TABLE = "packaging/notices/licences.py"

# daydate's own licence, as SPDX names it: LICENSE is its text
DAYDATE_SPDX = "MIT"

_LLVM_SPDX = "Apache-2.0 WITH LLVM-exception AND (NCSA OR MIT)"
_LLVM_DEP5 = "NCSA or Expat, and Apache-2.0 with LLVM exception"
_LLVM_ASKS = """\
The LLVM exception lets code of the runtime that a compiler embeds into a
program be passed on in that form without the conditions of sections 4(a),
4(b) and 4(d) of the Apache License. The code that keeps its legacy terms
is under the University of Illinois/NCSA licence or the MIT licence, at the
user's choice: the NCSA licence asks that a binary redistribution reproduce
the copyright notice, conditions and disclaimers in its documentation, and
the MIT licence that the copyright and permission notices go with all
copies. The exception's text and the legacy terms, with their copyright
notices, stand at the end of this file."""

BODIES = {
    "glibc": dict(
        name="The GNU C Library (glibc)",
        debian=r"^glibc$",
        cross=r"^cross-toolchain-base(-[a-z]+)?$",
        files=r"/(libc|libc_nonshared|libm|libm-[0-9.]+|libmvec|libpthread|libdl|librt)\.a$"
              r"|/[SgMr]?crt1\.o$|/crt[in]\.o$",
        spdx="LGPL-2.1-or-later",
        dep5="LGPL-2.1+",
        common="LGPL-2.1",
        copyright="Free Software Foundation, Inc., and the contributors to the GNU C Library",
        asks="""\
The LGPL asks whoever passes this program on to say that it contains the
library and is covered by the LGPL (this notice); to pass on the LGPL's text
(with this file); to make the library's source available (below); and, as
the library is linked in statically, to let the user relink the program with
a changed library: daydate's own source, the tarball named below, builds the
program again with any C library.""",
        texts=["LGPL-2.1"],
        source_needed=True,
        bundled=["glibc"],
    ),
    # glibc's mathematical functions (s_frexp.o and the like) hold code of
    # Sun's fdlibm, which /usr/share/doc/libc6/copyright names with its own
    # notice, beside the LGPL of the rest of the library
    "fdlibm": dict(
        name="The mathematical functions of the GNU C Library that come from Sun's fdlibm",
        part_of="glibc",
        spdx="LicenseRef-scancode-sunpro",
        dep5="SunPro",
        copyright="Sun Microsystems, Inc.",
        asks="""\
That this notice, which stands at the end of this file, is kept with the
code: "Developed at SunPro, a Sun Microsystems, Inc. business. Permission
to use, copy, modify, and distribute this software is freely granted,
provided that this notice is preserved." The rest of what these functions
hold is the GNU C Library's, under the LGPL, as above.""",
        texts=["SunPro"],
    ),
    # wasi-libc: the C library of the WebAssembly module. Its own code is
    # dedicated to the public domain (CC0 1.0); its upper half is musl
    # (MIT), its system interface cloudlibc (BSD 2-clause), as Debian's
    # copyright file for it says (/usr/share/doc/wasi-libc/copyright).
    "wasi_libc": dict(
        name="The WASI C library (wasi-libc)",
        debian=r"^wasi-libc$",
        files=r"/wasm32-wasi/(lib/)?(lib[a-z-]+\.a|crt1(-[a-z]+)?\.o)$",
        spdx="CC0-1.0 AND MIT AND BSD-2-Clause",
        dep5="CC0-1.0 and Expat and BSD-2-clause",
        copyright="2018-2020 Dan Gohman and the wasi-libc contributors, "
                  "2005-2019 Rich Felker and the musl contributors, 2015-2017 Nuxi and contributors",
        asks="""\
musl's MIT licence asks that its copyright notice and permission notice be
included with the program, and cloudlibc's BSD 2-clause licence that a
binary redistribution reproduce its copyright notice, conditions and
disclaimer in its documentation: both stand at the end of this file. The
rest of wasi-libc is dedicated to the public domain (CC0 1.0) and asks
nothing.""",
        texts=["musl", "cloudlibc"],
        bundled=["wasi-libc"],
    ),
    "gcc": dict(
        name="The GCC runtime libraries (libstdc++, libgcc)",
        debian=r"^gcc-[0-9]+$",
        # the MinGW-w64 compilers' runtime is built from GCC's source too,
        # which their Built-Using names
        cross=r"^gcc-[0-9]+-cross(-[a-z]+)?$|^gcc-mingw-w64$",
        files=r"/lib(stdc\+\+|supc\+\+|gcc|gcc_eh|ssp|ssp_nonshared)\.a$"
              r"|/crt(begin|end)[ST]?\.o$|/crtfastmath\.o$",
        spdx="GPL-3.0-or-later WITH GCC-exception-3.1",
        dep5="GPL-3+ with GCC-Runtime-Library-3.1 exception",
        common="GPL-3",
        copyright="Free Software Foundation, Inc.",
        asks="""\
Nothing of this program: the GCC Runtime Library Exception, version 3.1, lets
a program that GCC compiled, and that these libraries were linked into, be
passed on under terms of its own choice. It is named here so that the
program's contents are all accounted for. The exception's text stands at the
end of this file.""",
        texts=["GCC-exception-3.1"],
        bundled=["libstdc++", "libgcc"],
    ),
    # libgcc's soft-float routines (the quad-precision arithmetic and
    # comparisons, addtf3.o and the like) are the GNU C Library's soft-fp,
    # whose files in GCC's libgcc/soft-fp/ carry the LGPL with a link
    # exception
    "softfp": dict(
        name="The soft-float routines of libgcc (soft-fp, from the GNU C Library)",
        part_of="gcc",
        spdx="LGPL-2.1-or-later WITH LicenseRef-scancode-unlimited-link-exception-lgpl",
        dep5="LGPL-2.1+ with unlimited link exception",
        common="LGPL-2.1",
        copyright="Free Software Foundation, Inc.",
        asks="""\
Nothing of this program: besides the LGPL, the files give unlimited
permission to link their compiled form into combinations with other
programs and to pass those combinations on without any restriction coming
from their use; the LGPL applies in other respects (a change to the files,
or passing them on unlinked). The LGPL's text and the exception's stand at
the end of this file.""",
        texts=["LGPL-2.1", "LGPL-unlimited-link-exception"],
    ),
    # libstdc++'s demangler (__cxa_demangle, for the verbose terminate
    # handler) is libiberty's cp-demangle.c, whose header gives the GPL with
    # a link exception
    "libiberty": dict(
        name="The C++ demangler of libiberty (cp-demangle, in libstdc++)",
        part_of="gcc",
        spdx="GPL-2.0-or-later WITH GCC-exception-2.0",
        dep5="GPL-2+ with GCC-Linking-2.0 exception",
        common="GPL-2",
        copyright="Free Software Foundation, Inc.",
        asks="""\
Nothing of this program: besides the GPL, the file gives unlimited
permission to link its compiled form into combinations with other programs
and to pass those combinations on without any restriction coming from its
use; the GPL applies in other respects. The exception's text stands at the
end of this file; the GPL's, version 2, is at
https://www.gnu.org/licenses/old-licenses/gpl-2.0.html.""",
        texts=["GCC-exception-2.0"],
    ),
    "mingw": dict(
        name="The MinGW-w64 runtime (mingw-w64-crt)",
        debian=r"^mingw-w64$",
        files=r"/[^/]*-w64-mingw32/lib/[^/]+\.[ao]$",
        # ScanCode's x11-lucent is the notice of Lucent's and David M. Gay's
        # number conversion (gdtoa); SPDX has no identifier of its own for it
        spdx="ZPL-2.1 AND LicenseRef-scancode-public-domain AND LicenseRef-scancode-x11-lucent",
        dep5="ZPL-2.1 and Lucent and David-Gay",
        copyright="2009-2016 the mingw-w64 project; 1997-2001 Lucent Technologies; 2004, 2005 David M. Gay",
        asks="""\
The Zope Public License asks that a binary redistribution reproduce the
copyright notice, the list of conditions and the disclaimer in its
documentation, and that the holders' names not be used to endorse it;
Lucent's and David M. Gay's notices ask that their copyright notices,
permission notices and disclaimers appear in its supporting documentation.
All of them stand at the end of this file.""",
        texts=["ZPL-2.1", "Lucent", "David-Gay"],
        bundled=["mingw-w64-crt"],
    ),
    # Debian's copyright file for LLVM 14 gives its files as a whole
    # Apache-2.0 with the LLVM exceptions; libcxx/, libcxxabi/ and
    # compiler-rt/LICENSE.TXT keep, beside it, the legacy terms (NCSA or
    # MIT) of the code that was not relicensed, whose notices a binary must
    # carry
    "llvm": dict(
        name="The LLVM C++ runtime (libc++, libc++abi)",
        debian=r"^llvm-toolchain-[0-9]+$",
        files=r"/lib(c\+\+|c\+\+abi|unwind)\.a$",
        spdx=_LLVM_SPDX,
        dep5=_LLVM_DEP5,
        common="Apache-2.0",
        copyright="the LLVM project contributors; 2009-2019 the contributors listed in CREDITS.TXT",
        asks=_LLVM_ASKS,
        texts=["LLVM-exception", "LLVM-legacy-libcxx"],
        bundled=["libc++", "libc++abi"],
    ),
    "compiler_rt": dict(
        name="LLVM's compiler runtime (compiler-rt builtins)",
        debian=r"^llvm-toolchain-[0-9]+$",
        files=r"/libclang_rt\.builtins[^/]*\.a$",
        spdx=_LLVM_SPDX,
        dep5=_LLVM_DEP5,
        common="Apache-2.0",
        copyright="the LLVM project contributors; 2009-2019 the contributors listed in CREDITS.TXT",
        asks=_LLVM_ASKS,
        texts=["LLVM-exception", "LLVM-legacy-compiler-rt"],
        bundled=["compiler-rt"],
    ),
}

# the fields that a body may leave out, and what they then are
_DEFAULTS = dict(debian="", cross="", files="", common="", part_of="", texts=[],
                 source_needed=False, bundled=[])
for _key, _body in BODIES.items():
    for _field, _value in _DEFAULTS.items():
        _body.setdefault(_field, _value)


def texts():
    """Every licence text in licenses/ that travels with some body of code."""
    return list(dict.fromkeys(t for body in BODIES.values() for t in body["texts"]))


def expression(keys):
    """The SPDX expression of a program that holds daydate and the bodies of
    code given: daydate's licence and each body's, joined by AND, each term
    once; a term that OR joins stands in parentheses."""
    terms = [DAYDATE_SPDX]
    for key in keys:
        part = ""
        for piece in BODIES[key]["spdx"].split(" AND "):
            part = piece if part == "" else part + " AND " + piece
            # a piece inside parentheses waits for the rest of them
            if part.count("(") == part.count(")"):
                if " OR " in part and not (part.startswith("(") and part.endswith(")")):
                    part = "(%s)" % part
                terms.append(part)
                part = ""
    return " AND ".join(dict.fromkeys(terms))
