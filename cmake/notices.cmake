cmake_minimum_required(VERSION 3.25)

# Writes the notices of the code of others that the link put into daydate,
# found from the link map, not from a list: every archive member and object
# file that the map names from outside the build, grouped by the body of code
# that it belongs to (on Debian, by the source package of the package that
# installed it), with its version, its licence and what that licence asks.
#
#   cmake -DMAP=daydate.map -DOUT=DIR -DWINDOWS=ON|OFF -DVERSION=... -DNAME=...
#         -DCONTACT=... -DLICENSE=LICENSE -DTEXTS=licenses -DTOOLS=path;...
#         -DBUILD_DIR=... -DCOMPILER_VERSION=... -DARCH=... -P notices.cmake
#
# Writes into OUT: THIRD-PARTY-NOTICES (Windows: THIRD-PARTY-NOTICES.txt, in
# CR LF), the Debian copyright file (copyright), the Debian packages whose
# source is linked in and must be named (built-using), and the toolchain that
# made the program, as a Debian .buildinfo names it (buildinfo).

# The bodies of code that a link may take in. For each: its name; the Debian
# source package (a regular expression); outside Debian, the files that are
# its own; the licence, as SPDX names it and as a Debian copyright file does;
# the holders; what the licence asks of whoever passes the program on; the
# texts that travel with it (in licenses/), where Debian does not keep them
# in /usr/share/common-licenses; and whether its source must be named
# (Built-Using).
set(bodies glibc gcc mingw llvm)

set(glibc_name "The GNU C Library (glibc)")
set(glibc_debian "^glibc$")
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

set(gcc_name "The GCC runtime libraries (libstdc++, libgcc)")
set(gcc_debian "^gcc-[0-9]+$|^gcc-mingw-w64$")
set(gcc_files "/lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh)\\.a$|/crt(begin|end)[ST]?\\.o$|/crtfastmath\\.o$")
set(gcc_spdx "GPL-3.0-or-later WITH GCC-exception-3.1")
set(gcc_dep5 "GPL-3+ with GCC-Runtime-Library-3.1 exception")
set(gcc_common "GPL-3")
set(gcc_copyright "Free Software Foundation, Inc.")
set(gcc_asks [[
Nothing of this program: the GCC Runtime Library Exception, version 3.1, lets
a program that GCC compiled, and that these libraries were linked into, be
passed on under terms of its own choice. It is named here so that the
program's contents are all accounted for.]])
set(gcc_texts)
set(gcc_source_needed OFF)

set(mingw_name "The MinGW-w64 runtime (mingw-w64-crt)")
set(mingw_debian "^mingw-w64$")
set(mingw_files "/[^/]*-w64-mingw32/lib/[^/]+\\.[ao]$")
set(mingw_spdx "ZPL-2.1; parts public domain; its number conversion (gdtoa) under the notices of Lucent Technologies and David M. Gay")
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
# members of the runtime under other licences than those above
set(mingw_other "-(s_erf|sf_erf|basename|getopt|strtok_r|gmon|gcrt0)\\.o$")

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
conditions of sections 4(a), 4(b) and 4(d) of the Apache License.]])
set(llvm_texts)
set(llvm_source_needed OFF)

# What the link took in: every archive member and object file with a full path
file(STRINGS "${MAP}" lines REGEX "/[^ \t():]+\\.(a\\([^)]+\\)|o)")
set(archives)
set(objects)
set(members)
# a full path starts a line or follows a blank; the program's own objects
# have relative paths
foreach(line IN LISTS lines)
  string(REGEX MATCHALL "(^|[ \t])/[^ \t():]+\\.a\\([^)]+\\)" found "${line}")
  foreach(item IN LISTS found)
    string(STRIP "${item}" item)
    string(REGEX REPLACE "\\(.*$" "" archive "${item}")
    cmake_path(NORMAL_PATH archive)
    list(APPEND archives "${archive}")
    string(REGEX REPLACE "^.*\\(([^)]+)\\)$" "\\1" member "${item}")
    list(APPEND members "${archive}(${member})")
  endforeach()
  string(REGEX REPLACE "/[^ \t():]+\\.a\\([^)]+\\)" "" rest "${line}")
  string(REGEX MATCHALL "(^|[ \t])/[^ \t():]+\\.o" found "${rest}")
  foreach(object IN LISTS found)
    string(STRIP "${object}" object)
    cmake_path(NORMAL_PATH object)
    list(APPEND objects "${object}")
  endforeach()
endforeach()
set(linked ${archives} ${objects})
list(REMOVE_DUPLICATES linked)
list(REMOVE_DUPLICATES members)
# the program's own objects (a prefix, not a pattern: a folder may be named libc++)
set(others)
foreach(file IN LISTS linked)
  string(FIND "${file}" "${BUILD_DIR}/" at)
  if(NOT at EQUAL 0)
    list(APPEND others "${file}")
  endif()
endforeach()
set(linked ${others})
list(SORT linked)
if(NOT linked)
  message(FATAL_ERROR "${MAP} names no file that the link took in")
endif()

# Debian: the package that installed each file, its source package and versions
find_program(DPKG dpkg)
find_program(DPKG_QUERY dpkg-query)
function(debian_packages out)        # PATH;PACKAGE pairs for the paths given
  set(pairs)
  if(NOT DPKG OR NOT DPKG_QUERY)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(asked)
  foreach(path IN LISTS ARGN)
    file(REAL_PATH "${path}" real)
    list(APPEND asked "${path}" "${real}")
  endforeach()
  list(REMOVE_DUPLICATES asked)
  execute_process(COMMAND "${DPKG}" -S ${asked} OUTPUT_VARIABLE found ERROR_QUIET)
  string(REPLACE "\n" ";" found "${found}")
  foreach(path IN LISTS ARGN)
    # the package of the file itself, before that of a link to it
    file(REAL_PATH "${path}" real)
    set(owner "")
    foreach(wanted "${real}" "${path}")
      foreach(line IN LISTS found)
        if(NOT owner AND line MATCHES "^([^ ,:]+(:[a-z0-9]+)?)(, [^:]+)*: (.*)$")
          # tested apart: if() reads a parenthesised part before the match
          if(CMAKE_MATCH_4 STREQUAL wanted)
            set(owner "${CMAKE_MATCH_1}")
          endif()
        endif()
      endforeach()
    endforeach()
    if(owner)
      list(APPEND pairs "${path}" "${owner}")
    endif()
  endforeach()
  set(${out} "${pairs}" PARENT_SCOPE)
endfunction()
# PACKAGE -> "SOURCE;SOURCE_VERSION;VERSION"
function(debian_package_info prefix package)
  execute_process(COMMAND "${DPKG_QUERY}" -W
                  "-f=\${source:Package}\t\${source:Version}\t\${Version}\t\${Package}" "${package}"
                  OUTPUT_VARIABLE info RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT info MATCHES "^([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)$")
    message(FATAL_ERROR "dpkg-query knows no package ${package}")
  endif()
  set(${prefix}_source "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${prefix}_source_version "${CMAKE_MATCH_2}" PARENT_SCOPE)
  set(${prefix}_version "${CMAKE_MATCH_3}" PARENT_SCOPE)
  set(${prefix}_name "${CMAKE_MATCH_4}" PARENT_SCOPE)
endfunction()
function(upstream_version out version)   # 1:14.0.6-12 -> 14.0.6
  string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
  string(REGEX REPLACE "-[^-]*$" "" version "${version}")
  string(REGEX REPLACE "-.*$" "" version "${version}")
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

debian_packages(owners ${linked})
set(found_bodies)
function(body_of out field value)    # the body whose pattern FIELD matches value
  set(found "")
  foreach(b IN LISTS bodies)
    if(value MATCHES "${${b}_${field}}")
      set(found ${b})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS linked)
  list(FIND owners "${file}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET owners ${at} package)
    debian_package_info(info "${package}")
    body_of(body debian "${info_source}")
    set(origin ", from the Debian package ${package} (source ${info_source}),")
  else()
    body_of(body files "${file}")
    set(origin "")
  endif()
  if(NOT body)
    message(FATAL_ERROR "daydate links ${file}${origin} whose licence cmake/notices.cmake "
      "does not know: add it there")
  endif()
  if(at LESS 0)
    if(NOT DEFINED ${body}_version)
      set(${body}_version "(version not known: not installed from a Debian package)")
      if(body STREQUAL "gcc")
        set(${body}_version "${COMPILER_VERSION}")
      endif()
    endif()
  else()
    # the versions of a body, as the first of its Debian packages gives them
    if(NOT DEFINED ${body}_package)
      set(${body}_package "${info_name}")
      set(${body}_source_package "${info_source}")
      set(${body}_source_version "${info_source_version}")
      upstream_version(${body}_version "${info_version}")
    endif()
    list(APPEND ${body}_packages "${info_name} (= ${info_version})")
  endif()
  cmake_path(GET file FILENAME name)
  list(APPEND ${body}_linked "${name}")
  list(APPEND found_bodies ${body})
  if(DEFINED ${body}_other)
    foreach(member IN LISTS members)
      string(FIND "${member}" "${file}(" from)
      if(from EQUAL 0 AND member MATCHES "${${body}_other}\\)$")
        message(FATAL_ERROR "daydate links ${member}, which is under another licence than "
          "the rest of ${${body}_name}: add it to cmake/notices.cmake")
      endif()
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES found_bodies)
# in the order of the table
set(linked_bodies)
foreach(b IN LISTS bodies)
  if(b IN_LIST found_bodies)
    list(APPEND linked_bodies ${b})
    list(REMOVE_DUPLICATES ${b}_linked)
    list(REMOVE_DUPLICATES ${b}_packages)
  endif()
endforeach()

function(indent out text by)        # every line of text after the first, indented
  string(REPLACE "\n" "\n${by}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(source_of out b)           # where the source of body b is, in lines
  if(DEFINED ${b}_source_package)
    set(s "${${b}_source_package}")
    set(v "${${b}_source_version}")
    string(REPLACE "+" "%2B" url_version "${v}")
    string(REPLACE ":" "%3A" url_version "${url_version}")
    set(${out} "Debian's source package ${s} ${v}:\napt-get source ${s}=${v}, or\nhttps://snapshot.debian.org/package/${s}/${url_version}/" PARENT_SCOPE)
  else()
    set(${out} "from whoever supplied the library that the compiler linked" PARENT_SCOPE)
  endif()
endfunction()
function(from_of out b)             # the Debian packages that the files came from
  set(from "")
  if(${b}_packages)
    list(JOIN ${b}_packages ", " from)
    set(from "the Debian packages ${from}")
  endif()
  set(${out} "${from}" PARENT_SCOPE)
endfunction()

# THIRD-PARTY-NOTICES
if(WINDOWS)
  set(notices_name "THIRD-PARTY-NOTICES.txt")
else()
  set(notices_name "THIRD-PARTY-NOTICES")
endif()
set(title "Code of others in ${NAME} ${VERSION}")
string(LENGTH "${title}" length)
string(REPEAT "=" ${length} rule)
set(text "${title}\n${rule}\n\n")
string(APPEND text
"${NAME} itself is under the MIT licence (LICENSE). Its program links code of
others into itself; this file names each body of it, with its version, its
licence and what that licence asks of whoever passes the program on, says
where the sources are, and holds the licence texts that must go with it.
")
set(n 0)
set(texts)
foreach(b IN LISTS linked_bodies)
  math(EXPR n "${n} + 1")
  list(JOIN ${b}_linked ", " files)
  indent(asks "${${b}_asks}" "   ")
  source_of(source ${b})
  indent(source "${source}" "               ")
  from_of(from ${b})
  string(APPEND text "\n${n}. ${${b}_name} ${${b}_version}\n")
  string(APPEND text "   Linked in:  ${files}\n")
  if(from)
    string(APPEND text "   From:       ${from}\n")
  endif()
  string(APPEND text "   Copyright:  ${${b}_copyright}\n")
  string(APPEND text "   Licence:    ${${b}_spdx}\n")
  string(APPEND text "   Its source: ${source}\n\n   ${asks}\n")
  list(APPEND texts ${${b}_texts})
endforeach()
string(APPEND text "
Where the sources are

- ${NAME} ${VERSION}: its source tarball, ${NAME}-${VERSION}.tar.gz, which is
  published with this package (the SHA256SUMS beside the Linux packages names
  it); README.md in it says how to build the program from it, with any C and
  C++ library.
")
foreach(b IN LISTS linked_bodies)
  source_of(source ${b})
  indent(source "${source}" "  ")
  string(APPEND text "- ${${b}_name} ${${b}_version}: ${source}\n")
endforeach()
foreach(t IN LISTS texts)
  file(READ "${TEXTS}/${t}" body)
  set(heading "The text of ${t}")
  string(LENGTH "${heading}" length)
  string(REPEAT "-" ${length} underline)
  string(APPEND text "\n\n${heading}\n${underline}\n\n${body}")
endforeach()
if(WINDOWS)
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE "${OUT}/${notices_name}" "${text}")

# Built-Using: the Debian source packages whose code is linked in from an
# archive and whose licence asks that their source be named
set(built_using)
foreach(b IN LISTS linked_bodies)
  set(from_archive OFF)
  foreach(f IN LISTS ${b}_linked)
    if(f MATCHES "\\.a$")
      set(from_archive ON)
    endif()
  endforeach()
  if(${b}_source_needed AND from_archive AND DEFINED ${b}_source_package)
    list(APPEND built_using "${${b}_source_package} (= ${${b}_source_version})")
  endif()
endforeach()
list(JOIN built_using ", " built_using)
file(WRITE "${OUT}/built-using" "${built_using}\n")

# The Debian copyright file, in the machine-readable format
if(NOT WINDOWS)
  file(READ "${LICENSE}" expat)
  string(REGEX REPLACE "\n+$" "" expat "${expat}")
  # the holders, from the licence's own copyright line; then its text alone
  if(NOT expat MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "${LICENSE} has no copyright line")
  endif()
  set(own "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*\nCopyright [^\n]*\n\n" "" expat "${expat}")
  string(REPLACE "\n\n" "\n.\n" expat "${expat}")
  indent(expat " ${expat}" " ")
  set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}
Upstream-Contact: ${CONTACT}
Source: the source tarball ${NAME}-${VERSION}.tar.gz, published with this
 package (the SHA256SUMS beside it names it); it builds the program again,
 as its README.md says.

Files: *
Copyright: ${own}
License: Expat
")
  set(holders "${own}")
  set(licences "Expat")
  set(paragraphs "")
  foreach(b IN LISTS linked_bodies)
    list(APPEND holders "${${b}_copyright}")
    string(APPEND licences " and ${${b}_dep5}")
    list(JOIN ${b}_linked ", " files)
    source_of(source ${b})
    string(REPLACE "\n" " " source "${source}")
    from_of(from ${b})
    if(from)
      set(from " from ${from}")
    endif()
    string(APPEND paragraphs "\nLicense: ${${b}_dep5}\n")
    if(${b}_common)
      string(APPEND paragraphs " On Debian systems, the complete text of the licence is in\n"
                               " /usr/share/common-licenses/${${b}_common}.\n")
    else()
      set(first ON)
      foreach(t IN LISTS ${b}_texts)
        file(READ "${TEXTS}/${t}" body)
        string(REGEX REPLACE "\n+$" "" body "${body}")
        string(REPLACE "\n\n" "\n.\n" body "${body}")
        indent(body " ${body}" " ")
        if(NOT first)
          string(APPEND paragraphs " .\n")
        endif()
        set(first OFF)
        string(APPEND paragraphs "${body}\n")
      endforeach()
    endif()
    string(APPEND paragraphs "Comment: Linked into the program: ${${b}_name} ${${b}_version}\n"
                             " (${files})${from}.\n Its source: ${source}\n")
  endforeach()
  list(REMOVE_DUPLICATES holders)
  list(JOIN holders "\n " holders)
  string(APPEND copyright "
Files: usr/bin/${NAME}
Copyright: ${holders}
License: ${licences}
Comment: The program links the code of others named below into itself.

License: Expat
${expat}
${paragraphs}")
  file(WRITE "${OUT}/copyright" "${copyright}")
endif()

# The toolchain, as a Debian .buildinfo records it: the packages of the tools
# that built and packed the program and of the code linked into it
set(installed)
foreach(b IN LISTS linked_bodies)
  list(APPEND installed ${${b}_packages})
endforeach()
debian_packages(tool_owners ${TOOLS})
set(at 1)
list(LENGTH tool_owners count)
while(at LESS count)
  list(GET tool_owners ${at} package)
  debian_package_info(info "${package}")
  list(APPEND installed "${info_name} (= ${info_version})")
  math(EXPR at "${at} + 2")
endwhile()
list(REMOVE_DUPLICATES installed)
list(SORT installed)
set(buildinfo "Format: 1.0\nSource: ${NAME}\nBinary: ${NAME}\nArchitecture: ${ARCH}\nVersion: ${VERSION}\n")
if(installed)
  list(JOIN installed ",\n " installed)
  string(APPEND buildinfo "Installed-Build-Depends:\n ${installed}\n")
else()
  string(APPEND buildinfo "X-Compiler-Version: ${COMPILER_VERSION}\n")
endif()
file(WRITE "${OUT}/buildinfo" "${buildinfo}")
