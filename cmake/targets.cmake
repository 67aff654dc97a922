# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# Reads the table of Linux targets, cmake/targets.txt (which says what each
# column means):
#
#   daydate_targets(LIST_VAR)         the Debian architectures, in its order
#   daydate_target(VAR ARCH COLUMN)   one value of a row: gnu, rpm, uname,
#                                     qemu, debian12, layout, preset, class
#                                     or machine; empty where ARCH has no row
#   daydate_target_of(VAR PROCESSOR)  the architecture whose row names the
#                                     processor as Debian or uname -m does
#                                     (amd64 or x86_64): empty for none
#   daydate_layout_targets(VAR)       uname -m of each target that
#                                     link/hotpath.ld was made for, as
#                                     "x86_64" or "x86_64, aarch64"

set(daydate_target_columns arch gnu rpm uname qemu debian12 layout preset class)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets.txt)

# the rows, read once where this file is included
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/targets.txt daydate_target_rows REGEX "^[^# ]")

function(daydate_targets out)
  set(rows "${daydate_target_rows}")
  list(TRANSFORM rows REPLACE " .*" "")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

function(daydate_target out arch column)
  set(value "")
  foreach(row IN LISTS daydate_target_rows)
    string(REGEX MATCH "^[^ ]+" name "${row}")
    if(NOT name STREQUAL arch)
      continue()
    endif()
    list(LENGTH daydate_target_columns count)
    if(column STREQUAL "machine")
      string(REGEX REPLACE "^([^ ]+ +){${count}}" "" value "${row}")
    else()
      list(FIND daydate_target_columns ${column} at)
      if(at LESS 0)
        message(FATAL_ERROR "cmake/targets.txt has no column ${column}")
      endif()
      string(REGEX REPLACE " +" ";" fields "${row}")
      list(GET fields ${at} value)
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(daydate_target_of out processor)
  string(TOLOWER "${processor}" processor)
  daydate_targets(archs)
  foreach(arch IN LISTS archs)
    daydate_target(uname ${arch} uname)
    if(processor STREQUAL arch OR processor STREQUAL uname)
      set(${out} ${arch} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(daydate_layout_targets out)
  daydate_targets(archs)
  set(made_for)
  foreach(arch IN LISTS archs)
    daydate_target(layout ${arch} layout)
    if(layout STREQUAL "yes")
      daydate_target(uname ${arch} uname)
      list(APPEND made_for ${uname})
    endif()
  endforeach()
  list(JOIN made_for ", " made_for)
  set(${out} "${made_for}" PARENT_SCOPE)
endfunction()
