# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The table of licences: the bodies of code that a link of daydate may take
# in, each with its licence. Read by cmake/package-notices.cmake (the licence texts
# that the notices depend on) and by cmake/notices.cmake (everything else).
#
# For each body of code: its name; the Debian
# source package (a regular expression); the Debian source packages that
# build its copies for cross compilers (libc6-dev-ARCH-cross and the like,
# each naming in its Built-Using the source of the body that it was built
# from, whose version is the body's); outside Debian, the files that are
# its own; the licence, as an SPDX expression (the .rpm's License and the
# SBOM join them) and as a Debian copyright file names it; the holders; what
# the licence asks of whoever passes the program on; the texts that travel
# with it (in licenses/), where Debian does not keep them in
# /usr/share/common-licenses, exceptions included; whether its source must be
# named (Built-Using) and offered in writing (LGPL-2.1 section 6(c)); and the
# names under which an .rpm says it bundles the body where it is linked in
# from an archive (Provides: bundled(NAME) = VERSION). A part of a body
# under terms of its own (part_of: the body) has no files or Debian source
# package of its own: cmake/members.txt gives it the members of the body's
# archives that are its, and it comes from the body's packages and source.
#
# Outside Debian a file goes to the last body whose files it matches; a
# file of a Debian package goes to the body of its source package, and
# where several bodies come from one source package, to the one among them
# whose files it matches.
# this table, as messages name it
cmake_path(GET CMAKE_CURRENT_LIST_FILE FILENAME licence_table)
set(licence_table "cmake/${licence_table}")
set(bodies glibc fdlibm wasi_libc gcc softfp libiberty mingw llvm compiler_rt)

# daydate's own licence, as SPDX names it: LICENSE is its text
set(daydate_spdx MIT)

set(glibc_name "The GNU C Library (glibc)")
set(glibc_debian "^glibc$")
set(glibc_cross "^cross-toolchain-base(-[a-z]+)?$")
set(glibc_files "/(libc|libc_nonshared|libm|libm-[0-9.]+|libmvec|libpthread|libdl|librt)\\.a$|/[SgMr]?crt1\\.o$|/crt[in]\\.o$")
set(glibc_spdx "LGPL-2.1-or-later")
set(glibc_dep5 "LGPL-2.1+")
set(glibc_common "LGPL-2.1")
set(glibc_copyright "Free Software Foundation, Inc., and the contributors to the GNU C Library")
set(glibc_asks [[
The LGPL asks whoever passes this program on to say that it contains the
library and is covered by the LGPL (this notice); to pass on the LGPL's text
(with this file); to make the library's source available (below); and, as
the library is linked in statically, to let the user relink the program with
a changed library: daydate's own source, the tarball named below, builds the
program again with any C library.]])
set(glibc_texts LGPL-2.1)
set(glibc_source_needed ON)
set(glibc_bundled glibc)

# glibc's mathematical functions (s_frexp.o and the like) hold code of Sun's
# fdlibm, which /usr/share/doc/libc6/copyright names with its own notice,
# beside the LGPL of the rest of the library
set(fdlibm_name "The mathematical functions of the GNU C Library that come from Sun's fdlibm")
set(fdlibm_part_of glibc)
set(fdlibm_spdx "LicenseRef-scancode-sunpro")
set(fdlibm_dep5 "SunPro")
set(fdlibm_copyright "Sun Microsystems, Inc.")
set(fdlibm_asks [[
That this notice, which stands at the end of this file, is kept with the
code: "Developed at SunPro, a Sun Microsystems, Inc. business. Permission
to use, copy, modify, and distribute this software is freely granted,
provided that this notice is preserved." The rest of what these functions
hold is the GNU C Library's, under the LGPL, as above.]])
set(fdlibm_texts SunPro)
set(fdlibm_source_needed OFF)

# wasi-libc: the C library of the WebAssembly module. Its own code is
# dedicated to the public domain (CC0 1.0); its upper half is musl (MIT),
# its system interface cloudlibc (BSD 2-clause), as Debian's copyright file
# for it says (/usr/share/doc/wasi-libc/copyright).
set(wasi_libc_name "The WASI C library (wasi-libc)")
set(wasi_libc_debian "^wasi-libc$")
set(wasi_libc_files "/wasm32-wasi/(lib/)?(lib[a-z-]+\\.a|crt1(-[a-z]+)?\\.o)$")
set(wasi_libc_spdx "CC0-1.0 AND MIT AND BSD-2-Clause")
set(wasi_libc_dep5 "CC0-1.0 and Expat and BSD-2-clause")
set(wasi_libc_common "")
set(wasi_libc_copyright "2018-2020 Dan Gohman and the wasi-libc contributors, 2005-2019 Rich Felker and the musl contributors, 2015-2017 Nuxi and contributors")
set(wasi_libc_asks [[
musl's MIT licence asks that its copyright notice and permission notice be
included with the program, and cloudlibc's BSD 2-clause licence that a
binary redistribution reproduce its copyright notice, conditions and
disclaimer in its documentation: both stand at the end of this file. The
rest of wasi-libc is dedicated to the public domain (CC0 1.0) and asks
nothing.]])
set(wasi_libc_texts musl cloudlibc)
set(wasi_libc_source_needed OFF)
set(wasi_libc_bundled wasi-libc)

set(gcc_name "The GCC runtime libraries (libstdc++, libgcc)")
set(gcc_debian "^gcc-[0-9]+$")
# the MinGW-w64 compilers' runtime is built from GCC's source too, which
# their Built-Using names
set(gcc_cross "^gcc-[0-9]+-cross(-[a-z]+)?$|^gcc-mingw-w64$")
set(gcc_files "/lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh|ssp|ssp_nonshared)\\.a$|/crt(begin|end)[ST]?\\.o$|/crtfastmath\\.o$")
set(gcc_spdx "GPL-3.0-or-later WITH GCC-exception-3.1")
set(gcc_dep5 "GPL-3+ with GCC-Runtime-Library-3.1 exception")
set(gcc_common "GPL-3")
set(gcc_copyright "Free Software Foundation, Inc.")
set(gcc_asks [[
Nothing of this program: the GCC Runtime Library Exception, version 3.1, lets
a program that GCC compiled, and that these libraries were linked into, be
passed on under terms of its own choice. It is named here so that the
program's contents are all accounted for. The exception's text stands at the
end of this file.]])
set(gcc_texts GCC-exception-3.1)
set(gcc_source_needed OFF)
set(gcc_bundled libstdc++ libgcc)

# libgcc's soft-float routines (the quad-precision arithmetic and
# comparisons, addtf3.o and the like) are the GNU C Library's soft-fp, whose
# files in GCC's libgcc/soft-fp/ carry the LGPL with a link exception
set(softfp_name "The soft-float routines of libgcc (soft-fp, from the GNU C Library)")
set(softfp_part_of gcc)
set(softfp_spdx "LGPL-2.1-or-later WITH LicenseRef-scancode-unlimited-link-exception-lgpl")
set(softfp_dep5 "LGPL-2.1+ with unlimited link exception")
set(softfp_common "LGPL-2.1")
set(softfp_copyright "Free Software Foundation, Inc.")
set(softfp_asks [[
Nothing of this program: besides the LGPL, the files give unlimited
permission to link their compiled form into combinations with other
programs and to pass those combinations on without any restriction coming
from their use; the LGPL applies in other respects (a change to the files,
or passing them on unlinked). The LGPL's text and the exception's stand at
the end of this file.]])
set(softfp_texts LGPL-2.1 LGPL-unlimited-link-exception)
set(softfp_source_needed OFF)

# libstdc++'s demangler (__cxa_demangle, for the verbose terminate handler)
# is libiberty's cp-demangle.c, whose header gives the GPL with a link
# exception
set(libiberty_name "The C++ demangler of libiberty (cp-demangle, in libstdc++)")
set(libiberty_part_of gcc)
set(libiberty_spdx "GPL-2.0-or-later WITH GCC-exception-2.0")
set(libiberty_dep5 "GPL-2+ with GCC-Linking-2.0 exception")
set(libiberty_common "GPL-2")
set(libiberty_copyright "Free Software Foundation, Inc.")
set(libiberty_asks [[
Nothing of this program: besides the GPL, the file gives unlimited
permission to link its compiled form into combinations with other programs
and to pass those combinations on without any restriction coming from its
use; the GPL applies in other respects. The exception's text stands at the
end of this file; the GPL's, version 2, is at
https://www.gnu.org/licenses/old-licenses/gpl-2.0.html.]])
set(libiberty_texts GCC-exception-2.0)
set(libiberty_source_needed OFF)

set(mingw_name "The MinGW-w64 runtime (mingw-w64-crt)")
set(mingw_debian "^mingw-w64$")
set(mingw_files "/[^/]*-w64-mingw32/lib/[^/]+\\.[ao]$")
# ScanCode's x11-lucent is the notice of Lucent's and David M. Gay's number
# conversion (gdtoa); SPDX has no identifier of its own for it
set(mingw_spdx "ZPL-2.1 AND LicenseRef-scancode-public-domain AND LicenseRef-scancode-x11-lucent")
set(mingw_dep5 "ZPL-2.1 and Lucent and David-Gay")
set(mingw_common "")
set(mingw_copyright "2009-2016 the mingw-w64 project; 1997-2001 Lucent Technologies; 2004, 2005 David M. Gay")
set(mingw_asks [[
The Zope Public License asks that a binary redistribution reproduce the
copyright notice, the list of conditions and the disclaimer in its
documentation, and that the holders' names not be used to endorse it;
Lucent's and David M. Gay's notices ask that their copyright notices,
permission notices and disclaimers appear in its supporting documentation.
All of them stand at the end of this file.]])
set(mingw_texts ZPL-2.1 Lucent David-Gay)
set(mingw_source_needed OFF)
set(mingw_bundled mingw-w64-crt)

set(llvm_name "The LLVM C++ runtime (libc++, libc++abi)")
set(llvm_debian "^llvm-toolchain-[0-9]+$")
set(llvm_files "/lib(c\\+\\+|c\\+\\+abi|unwind)\\.a$")
# Debian's copyright file for LLVM 14 gives its files as a whole Apache-2.0
# with the LLVM exceptions; libcxx/, libcxxabi/ and compiler-rt/LICENSE.TXT
# keep, beside it, the legacy terms (NCSA or MIT) of the code that was not
# relicensed, whose notices a binary must carry
set(llvm_spdx "Apache-2.0 WITH LLVM-exception AND (NCSA OR MIT)")
set(llvm_dep5 "NCSA or Expat, and Apache-2.0 with LLVM exception")
set(llvm_common "Apache-2.0")
set(llvm_copyright "the LLVM project contributors; 2009-2019 the contributors listed in CREDITS.TXT")
set(llvm_asks [[
The LLVM exception lets code of the runtime that a compiler embeds into a
program be passed on in that form without the conditions of sections 4(a),
4(b) and 4(d) of the Apache License. The code that keeps its legacy terms
is under the University of Illinois/NCSA licence or the MIT licence, at the
user's choice: the NCSA licence asks that a binary redistribution reproduce
the copyright notice, conditions and disclaimers in its documentation, and
the MIT licence that the copyright and permission notices go with all
copies. The exception's text and the legacy terms, with their copyright
notices, stand at the end of this file.]])
set(llvm_texts LLVM-exception LLVM-legacy-libcxx)
set(llvm_source_needed OFF)
set(llvm_bundled libc++ libc++abi)

set(compiler_rt_name "LLVM's compiler runtime (compiler-rt builtins)")
set(compiler_rt_debian "^llvm-toolchain-[0-9]+$")
set(compiler_rt_files "/libclang_rt\\.builtins[^/]*\\.a$")
set(compiler_rt_spdx "${llvm_spdx}")
set(compiler_rt_dep5 "${llvm_dep5}")
set(compiler_rt_common "Apache-2.0")
set(compiler_rt_copyright "the LLVM project contributors; 2009-2019 the contributors listed in CREDITS.TXT")
set(compiler_rt_asks "${llvm_asks}")
set(compiler_rt_texts LLVM-exception LLVM-legacy-compiler-rt)
set(compiler_rt_source_needed OFF)
set(compiler_rt_bundled compiler-rt)

# every licence text in licenses/ that travels with some body of code
set(licence_texts)
foreach(b IN LISTS bodies)
  list(APPEND licence_texts ${${b}_texts})
endforeach()
list(REMOVE_DUPLICATES licence_texts)

# licence_expression(OUT BODY...): the SPDX expression of a program that
# holds daydate and the bodies of code given: daydate's licence and each
# body's, joined by AND, each licence once
function(licence_expression out)
  set(terms ${daydate_spdx})
  foreach(b IN LISTS ARGN)
    # the term's parts that AND joins outside parentheses, each in
    # parentheses where OR joins it
    string(REPLACE " AND " ";" pieces "${${b}_spdx}")
    set(part "")
    foreach(piece IN LISTS pieces)
      if(part STREQUAL "")
        set(part "${piece}")
      else()
        string(APPEND part " AND ${piece}")
      endif()
      string(REGEX REPLACE "[^(]" "" open "${part}")
      string(REGEX REPLACE "[^)]" "" close "${part}")
      string(LENGTH "${open}" open)
      string(LENGTH "${close}" close)
      if(open EQUAL close)
        if(part MATCHES " OR " AND NOT part MATCHES "^\\(.*\\)$")
          set(part "(${part})")
        endif()
        list(APPEND terms "${part}")
        set(part "")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES terms)
  list(JOIN terms " AND " expression)
  set(${out} "${expression}" PARENT_SCOPE)
endfunction()
