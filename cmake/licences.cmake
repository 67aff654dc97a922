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
# from an archive (Provides: bundled(NAME) = VERSION).
#
# Outside Debian a file goes to the last body whose files it matches; a
# file of a Debian package goes to the body of its source package, and
# where several bodies come from one source package, to the one among them
# whose files it matches.
# this table, as messages name it
cmake_path(GET CMAKE_CURRENT_LIST_FILE FILENAME licence_table)
set(licence_table "cmake/${licence_table}")
set(bodies glibc wasi_libc gcc mingw llvm compiler_rt)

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
# members from the code of wasi-libc under other licences or holders than
# those above, as its Debian copyright file names them, and its preopens,
# which that file may count with libpreopen
set(wasi_libc_other_members
  accept preopens qsort regcomp regerror regexec tre-[a-z]+ crypt_blowfish crypt_des
  # its mathematical functions under Sun's, Arm's and others' notices
  __polevll tgammal lgammal powl logl log2l log1pl log10l erfl expm1l expl
  fmaf? fmal exp2l tanf? sqrtf? sinf sincosf? sin scalbf? log1pf? log10f? lgammaf?_r
  j[01n]f? expm1f? erff? cosf? cbrt[fl]? atan[fl]? atan2[fl]? asin[fl]? acos[fl]?
  __tan[a-z_]* __sin[a-z_]* __cos[a-z_]* __rem_pio2[a-z_]*
  logf logf_data log2 log2_data log2f log2f_data log log_data exp exp_data
  exp2 expf exp2f exp2f_data pow pow_data powf powf_data)
list(JOIN wasi_libc_other_members "|" wasi_libc_other)
set(wasi_libc_other "\\((${wasi_libc_other})\\.o\\)$")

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
# members of the runtime under other licences than those above, as
# archive(member)
set(mingw_other "-(s_erf|sf_erf|basename|getopt|strtok_r|gmon|gcrt0)\\.o\\)$")

set(llvm_name "The LLVM C++ runtime (libc++, libc++abi)")
set(llvm_debian "^llvm-toolchain-[0-9]+$")
set(llvm_files "/lib(c\\+\\+|c\\+\\+abi|unwind)\\.a$")
set(llvm_spdx "Apache-2.0 WITH LLVM-exception")
set(llvm_dep5 "Apache-2.0 with LLVM exception")
set(llvm_common "Apache-2.0")
set(llvm_copyright "the LLVM project contributors")
set(llvm_asks [[
Nothing of this program: the LLVM exception lets code of the runtime that a
compiler embeds into a program be passed on in that form without the
conditions of sections 4(a), 4(b) and 4(d) of the Apache License. The
exception's text stands at the end of this file.]])
set(llvm_texts LLVM-exception)
set(llvm_source_needed OFF)
set(llvm_bundled libc++ libc++abi)

set(compiler_rt_name "LLVM's compiler runtime (compiler-rt builtins)")
set(compiler_rt_debian "^llvm-toolchain-[0-9]+$")
set(compiler_rt_files "/libclang_rt\\.builtins[^/]*\\.a$")
set(compiler_rt_spdx "Apache-2.0 WITH LLVM-exception")
set(compiler_rt_dep5 "Apache-2.0 with LLVM exception")
set(compiler_rt_common "Apache-2.0")
set(compiler_rt_copyright "the LLVM project contributors")
set(compiler_rt_asks "${llvm_asks}")
set(compiler_rt_texts LLVM-exception)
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
    set(term "${${b}_spdx}")
    if(term MATCHES " OR ")
      list(APPEND terms "(${term})")
    else()
      string(REPLACE " AND " ";" parts "${term}")
      list(APPEND terms ${parts})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES terms)
  list(JOIN terms " AND " expression)
  set(${out} "${expression}" PARENT_SCOPE)
endfunction()
