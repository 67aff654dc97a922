# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Checks link/hotpath.ld against the link map of a build that used it: each
# pattern that the script gives to the build of this link's C++ library
# (libstdc++ or libc++, as the map shows) must match an input section of the
# link. One that matches nothing leaves its section out of the layout, and a
# query faults more often; the program itself is the same.
#
#   cmake -DMAP=build/release/daydate.map -DSCRIPT=link/hotpath.ld
#         [-DTOOLCHAIN=...] [-DCONFIG=...] [-DSTRICT=ON] [-DPYTHON=...]
#         -P cmake/hotpath-check.cmake
#
# TOOLCHAIN is the build's, as cmake/toolchain.cmake names it; by default,
# DAYDATE_TOOLCHAIN in the CMakeCache.txt beside MAP. CONFIG is its build
# type, which is not compared where it is not given. PYTHON runs
# packaging/notices, which reads the map (python3 -m notices link-map): the
# build passes the notices' own (DAYDATE_PYTHON, cmake/licence.cmake); by
# default it is the system's python3, found as configure finds that one. The
# build runs the check after each link of daydate with the script:
#
# - where the toolchain is another than the one that the script records for
#   this library, or the build type another than the script's, it prints
#   one line that says so and how many patterns match nothing, and the build
#   goes on: the layout was made for another build;
# - on the recorded toolchain, a pattern that matches nothing is a stale or
#   broken script: it warns, naming each such pattern, and the build goes on,
#   since the program is right, and flags of the build's own may change the
#   sections of the program's own objects;
# - with STRICT=ON it fails, naming each such pattern, whatever the
#   toolchain: CI runs it on the release and the libc++ builds.

if(NOT DEFINED MAP OR NOT DEFINED SCRIPT)
  message(FATAL_ERROR "usage: cmake -DMAP=daydate.map -DSCRIPT=link/hotpath.ld "
    "[-DTOOLCHAIN=...] [-DCONFIG=...] [-DSTRICT=ON] [-DPYTHON=...] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
# the Python that reads the map: by default the system's before another on
# the PATH, as configure finds the notices' one
if(NOT PYTHON)
  set(PYTHON python3)
endif()
find_program(python NAMES ${PYTHON} HINTS /usr/bin NO_CACHE)
if(NOT python)
  message(FATAL_ERROR "daydate: the check of ${SCRIPT} reads the link map with Python, "
    "and ${PYTHON} is missing")
endif()
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tree)
cmake_path(ABSOLUTE_PATH SCRIPT OUTPUT_VARIABLE shown)
cmake_path(RELATIVE_PATH shown BASE_DIRECTORY ${tree})
set(remake "tools/hotpath remakes it for the toolchain at hand")

# Says what the check found: fails where STRICT is on, else prints a line
function(report text)
  if(STRICT)
    message(FATAL_ERROR "${text}")
  endif()
  message(NOTICE "daydate: ${text}")
endfunction()

# The map, one line each: its kind, then each archive member and object file
# that it names, then each input section that it places at an address, as
# ADDRESS<tab>SIZE<tab>SECTION<tab>ORIGIN
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${tree}/packaging PYTHONDONTWRITEBYTECODE=1
          ${python} -m notices link-map ${MAP}
  OUTPUT_VARIABLE lines ERROR_VARIABLE why RESULT_VARIABLE failed)
if(failed)
  string(STRIP "${why}" why)
  report("${shown} is not checked: ${why}")
  return()
endif()
string(REPLACE "\n" ";" lines "${lines}")
# kind, named and sections: the lines of each, without their first field
foreach(field kind named section)
  set(${field} ${lines})
  list(FILTER ${field} INCLUDE REGEX "^${field}\t")
  list(TRANSFORM ${field} REPLACE "^${field}\t" "")
endforeach()
set(sections ${section})
if(NOT kind STREQUAL "GNU ld" AND NOT kind STREQUAL "lld")
  report("${shown} is not checked: ${MAP} is a link map of ${kind}, not of GNU ld or lld")
  return()
endif()
# this link's C++ library, from the archives it took in
set(library "")
foreach(name libc++ libstdc++)
  string(REPLACE "+" "\\+" quoted "${name}")
  set(from ${named})
  list(FILTER from INCLUDE REGEX "/${quoted}\\.a\\(")
  if(from)
    set(library ${name})
  endif()
endforeach()
if(NOT library)
  report("${shown} is not checked: ${MAP} names neither libstdc++.a nor libc++.a")
  return()
endif()

if(NOT DEFINED TOOLCHAIN)
  cmake_path(GET MAP PARENT_PATH folder)
  set(TOOLCHAIN "")
  if(EXISTS "${folder}/CMakeCache.txt")
    file(STRINGS "${folder}/CMakeCache.txt" TOOLCHAIN REGEX "^DAYDATE_TOOLCHAIN:INTERNAL=")
    string(REPLACE "DAYDATE_TOOLCHAIN:INTERNAL=" "" TOOLCHAIN "${TOOLCHAIN}")
  endif()
endif()

# The toolchain that the script records for this library, and the patterns
# that it gives this library's build: those whose comment names it, and any
# without one
file(STRINGS "${SCRIPT}" lines)
set(recorded "")
set(configuration "")
set(patterns)
foreach(line IN LISTS lines)
  if(line MATCHES "^/\\* toolchain ([^:]+): (.*) \\*/$")
    if(CMAKE_MATCH_1 STREQUAL library)
      set(recorded "${CMAKE_MATCH_2}")
    endif()
  elseif(line MATCHES "^/\\* configuration: (.*) \\*/$")
    set(configuration "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ +(KEEP \\()?\\*([^ ]+\\([^ ()]+\\))\\)?( /\\* (variant: )?([^*]*) \\*/)?$")
    set(pattern "${CMAKE_MATCH_2}")
    string(REPLACE " " ";" builds "${CMAKE_MATCH_5}")
    if(NOT CMAKE_MATCH_3 OR library IN_LIST builds)
      list(APPEND patterns "${pattern}")
    endif()
  endif()
endforeach()
# lld's map names no file for the merged strings and constants, which it
# lists as <internal>
set(aside "")
if(kind STREQUAL "lld")
  set(merged ${patterns})
  list(FILTER merged INCLUDE REGEX "\\.(str[0-9]+\\.[0-9]+|cst[0-9]+)\\)$")
  list(FILTER patterns EXCLUDE REGEX "\\.(str[0-9]+\\.[0-9]+|cst[0-9]+)\\)$")
  list(LENGTH merged aside)
  set(aside " (lld's map does not show where ${aside} more, for merged strings and constants, fall)")
endif()

# Each input section as the script names it, one a line: the archive, a
# colon, the member, or the object file, then the section in parentheses. A
# pattern *NAME(SECTION) matches those that end in NAME(SECTION).
list(TRANSFORM sections REPLACE "^[^\t]*\t[^\t]*\t([^\t]*)\t(.*)\\(([^()]*)\\)$" "\\2:\\3(\\1)")
list(TRANSFORM sections REPLACE "^[^\t]*\t[^\t]*\t([^\t]*)\t(.*)$" "\\2(\\1)")
string(JOIN "\n" names "" ${sections} "")
set(unmatched)
foreach(pattern IN LISTS patterns)
  string(FIND "${names}" "${pattern}\n" at)
  if(at LESS 0)
    list(APPEND unmatched "*${pattern}")
  endif()
endforeach()
list(LENGTH patterns total)
list(LENGTH unmatched missing)
list(JOIN unmatched "\n  " named_unmatched)

if(NOT TOOLCHAIN)
  set(TOOLCHAIN "a toolchain that its configure did not name")
endif()
if(NOT recorded)
  set(made "${shown} records no toolchain for ${library}")
else()
  set(made "${shown} was made with ${recorded} for ${library}")
endif()
# how this build differs from those that the script was made from
set(other "")
if(NOT recorded STREQUAL TOOLCHAIN)
  set(other "${made}, and this build has ${TOOLCHAIN}")
elseif(DEFINED CONFIG AND configuration AND NOT CONFIG STREQUAL configuration)
  if(NOT CONFIG)
    set(CONFIG "no")
  endif()
  set(other "${shown} lays out ${configuration} builds, this one has ${CONFIG} build type")
  set(remake "tools/hotpath remakes it, for ${configuration} builds")
endif()

if(missing GREATER 0 AND STRICT)
  message(FATAL_ERROR "${missing} of the ${total} patterns of ${shown} for ${library} match "
    "no input section of ${MAP}${aside}, so a query faults more often:\n  ${named_unmatched}\n"
    "(${made}; this build has ${TOOLCHAIN}.) ${remake}.")
elseif(other)
  # a build that the layout was not made for: the program is right, and
  # nothing needs doing
  if(missing EQUAL 0)
    message(NOTICE "daydate: ${other}; all ${total} of its patterns for ${library} find "
      "their section in this link${aside}, so the layout holds.")
  else()
    math(EXPR matched "${total} - ${missing}")
    message(NOTICE "daydate: ${other}; ${matched} of its ${total} patterns for ${library} "
      "find their section in this link${aside}. The program works the same; a query may "
      "fault a little more often.")
  endif()
elseif(missing GREATER 0)
  message(WARNING "daydate: ${shown} is stale or broken: it was made with this build's "
    "toolchain, ${TOOLCHAIN}, but ${missing} of its ${total} patterns for ${library} match "
    "no input section of this link${aside}, so a query faults more often:\n  ${named_unmatched}\n"
    "${remake}; CI fails on it (cmake -DSTRICT=ON -P cmake/hotpath-check.cmake).")
elseif(STRICT)
  message(STATUS "${shown}: all ${total} of its patterns for ${library} match an input "
    "section of ${MAP}${aside}")
endif()
