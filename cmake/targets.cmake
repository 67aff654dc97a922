# SPDX-License-Identifier: MIT
#
# Reads the table of Linux targets, data/targets.json (whose "columns" says
# what each value means), by key:
#
#   daydate_targets(LIST_VAR)         the Debian architectures, in its order
#   daydate_target(VAR ARCH COLUMN)   one value of a target: gnu, rpm, uname,
#                                     qemu, debian12, layout, preset, class
#                                     or machine; empty where ARCH has none
#   daydate_target_of(VAR PROCESSOR)  the architecture of the target that
#                                     names the processor as Debian or
#                                     uname -m does (amd64 or x86_64): empty
#                                     for none
#   daydate_layout_targets(VAR)       uname -m of each target that
#                                     link/hotpath.ld was made for, as
#                                     "x86_64" or "x86_64, aarch64"

set(daydate_targets_file ${CMAKE_CURRENT_LIST_DIR}/../data/targets.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${daydate_targets_file})
# the table, read once where this file is included
file(READ ${daydate_targets_file} daydate_targets_json)

function(daydate_targets out)
  set(archs)
  string(JSON count LENGTH "${daydate_targets_json}" targets)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON arch GET "${daydate_targets_json}" targets ${i} arch)
    list(APPEND archs ${arch})
  endforeach()
  set(${out} "${archs}" PARENT_SCOPE)
endfunction()

function(daydate_target out arch column)
  string(JSON known ERROR_VARIABLE none GET "${daydate_targets_json}" columns ${column})
  if(none)
    message(FATAL_ERROR "data/targets.json has no column ${column}")
  endif()
  daydate_targets(archs)
  list(FIND archs "${arch}" at)
  set(value "")
  if(at GREATER_EQUAL 0)
    string(JSON value GET "${daydate_targets_json}" targets ${at} ${column})
  endif()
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
