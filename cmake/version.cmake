# SPDX-License-Identifier: MIT
#
# The version that project() names in a CMakeLists.txt of daydate: the one
# place that reads it from the text, for what cannot configure (cpack, on the
# last commit's CMakeLists.txt; tools/release; CI). Configure itself has it
# as PROJECT_VERSION.
#
#   include(cmake/version.cmake)
#   daydate_project_version(VAR TEXT)       the version, or "" where none
#
#   cmake -DFILE=CMakeLists.txt -P cmake/version.cmake     prints it

function(daydate_project_version out text)
  set(version "")
  if(text MATCHES "(^|\n)project\\(daydate VERSION ([^ \t\n)]+)")
    set(version "${CMAKE_MATCH_2}")
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED FILE)
    message(FATAL_ERROR "usage: cmake -DFILE=CMakeLists.txt -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  file(READ "${FILE}" text)
  daydate_project_version(version "${text}")
  if(version STREQUAL "")
    message(FATAL_ERROR "${FILE} names no version in project()")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version}")
endif()
