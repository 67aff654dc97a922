# SPDX-License-Identifier: MIT
#
# Reads the link map that GNU ld or lld writes (-Map): the input sections
# that the link placed at an address, and every archive member and object
# file that the map names. tools/hotpath, the check of link/hotpath.ld and
# the notices all read the map through it.
#
# As a module, after include(cmake/linkmap.cmake):
#
#   daydate_link_map(MAP [KIND var] [SECTIONS var] [NAMED var])
#
#   KIND      "GNU ld" or "lld"; empty where the map is of another kind
#   SECTIONS  the input sections at an address and of a size other than zero,
#             in the map's order, one item each: ADDRESS<tab>SIZE<tab>SECTION
#             <tab>ORIGIN, the address and size in hexadecimal (0x401000),
#             ORIGIN as the map names it: /path/libx.a(member.o), /path/file.o
#             or the path of one of the program's own objects, relative to
#             the build folder
#   NAMED     every archive member, /path/libx.a(member.o), and object file
#             that the map names, each once, the paths made normal
#             (cmake_path NORMAL_PATH): those with a full path wherever the map
#             names them, and those of the program's own objects, which it
#             names relative to the build folder, as the origins of SECTIONS
#
# As a script, the table of the input sections, a header line first:
#
#   cmake -DMAP=daydate.map -DOUT=sections.tsv -P cmake/linkmap.cmake
#
# It fails, saying so, on a map of another kind.

function(daydate_link_map map)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "KIND;SECTIONS;NAMED" "")
  file(READ "${map}" text)
  string(PREPEND text "\n")
  # each line between newlines of its own, so that a match can end with its
  # line and the next one still start with it
  string(REPLACE "\n" "\n\n" lines "${text}\n")

  set(kind "")
  set(sections "")
  string(FIND "${lines}" "\n\nLinker script and memory map\n\n" at)
  if(at GREATER_EQUAL 0)
    set(kind "GNU ld")
    # the placed sections follow this line; those before it were discarded
    string(SUBSTRING "${lines}" ${at} -1 lines)
    # a long name stands on a line of its own, and the rest on the next
    string(REGEX REPLACE "\n (\\.[^ \n]+|COMMON)\n\n +0x" "\n \\1 0x" lines "${lines}")
    set(entry "\n (\\.[^ \n]+|COMMON) +0x0*([0-9a-f]+) +0x0*([0-9a-f]+) +([^ \n]+)\n")
    string(REGEX MATCHALL "${entry}" sections "${lines}")
    string(REGEX REPLACE "${entry}" "0x\\2\t0x\\3\t\\1\t\\4" sections "${sections}")
  elseif(lines MATCHES "^\n\n +VMA +LMA +Size +Align +Out +In +Symbol\n")
    set(kind "lld")
    # VMA, LMA, size, alignment, then the origin and the section: file.o:(.text)
    set(entry "\n *0*([0-9a-f]+) +[0-9a-f]+ +0*([0-9a-f]+) +[0-9]+ +(/[^ \n]+|[^ \n]+\\.o):\\(([^ \n]+)\\)\n")
    string(REGEX MATCHALL "${entry}" sections "${lines}")
    string(REGEX REPLACE "${entry}" "0x\\1\t0x\\2\t\\4\t\\3" sections "${sections}")
  endif()
  list(FILTER sections EXCLUDE REGEX "^0x0\t|^[^\t]+\t0x0\t")
  if(arg_KIND)
    set(${arg_KIND} "${kind}" PARENT_SCOPE)
  endif()
  if(arg_SECTIONS)
    set(${arg_SECTIONS} "${sections}" PARENT_SCOPE)
  endif()
  if(NOT arg_NAMED)
    return()
  endif()

  # A full path starts a line or follows a blank: the archive members, then,
  # with those taken out, the object files
  set(member "/[^ \t\n():]+\\.a\\([^)\n]+\\)")
  string(REGEX MATCHALL "[ \t\n]${member}" members "${text}")
  string(REGEX REPLACE "${member}" "" rest "${text}")
  string(REGEX MATCHALL "[ \t\n]/[^ \t\n():]+\\.o" objects "${rest}")
  # the program's own, relative to the build folder
  list(TRANSFORM sections REPLACE "^.*\t" "" OUTPUT_VARIABLE own)
  list(FILTER own EXCLUDE REGEX "^/")
  set(named)
  foreach(found members objects own)
    list(TRANSFORM ${found} REPLACE "^[ \t\n]" "")
    list(REMOVE_DUPLICATES ${found})
  endforeach()
  foreach(item IN LISTS members)
    string(REGEX REPLACE "\\(.*$" "" archive "${item}")
    string(REGEX REPLACE "^.*\\(([^)]+)\\)$" "\\1" name "${item}")
    cmake_path(NORMAL_PATH archive)
    list(APPEND named "${archive}(${name})")
  endforeach()
  foreach(item IN LISTS objects own)
    cmake_path(NORMAL_PATH item)
    list(APPEND named "${item}")
  endforeach()
  list(REMOVE_DUPLICATES named)
  set(${arg_NAMED} "${named}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED MAP OR NOT DEFINED OUT)
    message(FATAL_ERROR "usage: cmake -DMAP=daydate.map -DOUT=sections.tsv -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  daydate_link_map("${MAP}" KIND kind SECTIONS sections)
  if(NOT kind)
    message(FATAL_ERROR "${MAP} is not a link map of GNU ld or lld")
  endif()
  list(TRANSFORM sections APPEND "\n")
  string(JOIN "" table "address\tsize\tsection\torigin\n" ${sections})
  file(WRITE "${OUT}" "${table}")
endif()
