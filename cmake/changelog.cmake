# SPDX-License-Identifier: MIT
#
# What the packages read from CHANGELOG, which is in Debian's changelog format
# (deb-changelog(5)), newest entry first.
#
# daydate_release_date(CHANGELOG DAY_VAR UNTIL_VAR): the date of the top
# entry's trailer, as "22 December 2026", and the same day three years later,
# the last day of the written offer of the sources (29 February gives 1 March).
#
# daydate_rpm_changelog(CHANGELOG OUT_VAR): every entry as an .rpm's
# %changelog holds it: "* Tue Dec 22 2026 Name <address> - VERSION-RELEASE",
# then each change as "- text", its further lines indented by two blanks.
# The release is 1, and N+1 for a rebuild VERSION+bN (CMakeLists.txt).

set(daydate_months January February March April May June July August September
    October November December)

# the lines of a file, each a list item, its semicolons kept as \x01
function(daydate_changelog_lines out path)
  file(READ "${path}" text)
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

set(daydate_trailer "^ -- (.+>)  ([A-Z][a-z][a-z]), +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")

function(daydate_release_date path day_out until_out)
  daydate_changelog_lines(lines "${path}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${daydate_trailer}")
      set(day ${CMAKE_MATCH_3})
      set(year ${CMAKE_MATCH_5})
      set(month 0)
      foreach(name IN LISTS daydate_months)
        string(SUBSTRING "${name}" 0 3 short)
        math(EXPR month "${month} + 1")
        if(short STREQUAL CMAKE_MATCH_4)
          break()
        endif()
      endforeach()
      if(NOT short STREQUAL CMAKE_MATCH_4)
        message(FATAL_ERROR "CHANGELOG's top entry has a date in no month: ${line}")
      endif()
      math(EXPR later "${year} + 3")
      set(later_day ${day})
      set(later_month ${month})
      if(month EQUAL 2 AND day EQUAL 29)
        set(later_day 1)
        set(later_month 3)
      endif()
      math(EXPR m "${month} - 1")
      list(GET daydate_months ${m} name)
      math(EXPR m "${later_month} - 1")
      list(GET daydate_months ${m} later_name)
      math(EXPR day "${day}")
      set(${day_out} "${day} ${name} ${year}" PARENT_SCOPE)
      set(${until_out} "${later_day} ${later_name} ${later}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CHANGELOG has no trailer line (\" -- Name <address>  date\")")
endfunction()

function(daydate_rpm_changelog path out)
  daydate_changelog_lines(lines "${path}")
  string(ASCII 1 semicolon)
  set(text "")
  set(items "")
  set(version "")
  foreach(line IN LISTS lines)
    # rpm reads % as the start of a macro
    string(REPLACE "%" "%%" line "${line}")
    if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)")
      set(version "${CMAKE_MATCH_1}")
      set(release 1)
      if(version MATCHES "^(.+)\\+b([1-9][0-9]*)$")
        set(version "${CMAKE_MATCH_1}")
        math(EXPR release "${CMAKE_MATCH_2} + 1")
      endif()
      set(items "")
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^   +(.*)$")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (\\[.*)$")      # "  [ Name ]": whose changes follow
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "${daydate_trailer}")
      set(who "${CMAKE_MATCH_1}")
      math(EXPR day "${CMAKE_MATCH_3}")
      if(day LESS 10)
        set(day "0${day}")
      endif()
      if(text)
        string(APPEND text "\n")
      endif()
      string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${day} ${CMAKE_MATCH_5} ${who} - ${version}-${release}\n${items}")
      set(items "")
    endif()
  endforeach()
  string(REPLACE "${semicolon}" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
