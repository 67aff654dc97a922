# SPDX-License-Identifier: MIT
#
# The time that the packages record, as seconds since 1970: SOURCE_DATE_EPOCH
# where it is set; else, in the project's own checkout, the time of its last
# commit; else, in a tree unpacked from the source tarball, the commit's time
# that git archive wrote into packaging/commit-time. Empty where none of these is
# there. Read by configure for its message, and by cpack when it packs, so
# that a package made after a new commit records that commit's time.

# Whether source_dir is the top of a git checkout of its own, not a tree that
# lies in another checkout.
function(daydate_is_checkout out source_dir git)
  set(top "")
  if(git)
    execute_process(COMMAND "${git}" rev-parse --show-toplevel
                    WORKING_DIRECTORY "${source_dir}"
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  file(REAL_PATH "${source_dir}" source)
  if(top AND top STREQUAL source)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

function(daydate_source_date out source_dir git)
  set(time "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time "$ENV{SOURCE_DATE_EPOCH}")
  else()
    daydate_is_checkout(checkout "${source_dir}" "${git}")
    if(checkout)
      execute_process(COMMAND "${git}" log -1 --format=%ct
                      WORKING_DIRECTORY "${source_dir}"
                      OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(time STREQUAL "" AND EXISTS "${source_dir}/packaging/commit-time")
      file(STRINGS "${source_dir}/packaging/commit-time" time LIMIT_COUNT 1)
    endif()
  endif()
  if(NOT time MATCHES "^[0-9]+$")
    set(time "")
  endif()
  set(${out} "${time}" PARENT_SCOPE)
endfunction()
