# SPDX-License-Identifier: MIT
#
# Run by cpack on the files it has staged for a package (CPACK_PRE_BUILD_SCRIPTS),
# and by cmake/cpack-external.cmake.
#
# rpmbuild and dpkg-deb record each file's time as they find it in the staged
# tree, and can only lower a newer one to SOURCE_DATE_EPOCH: a file that the
# checkout left older would keep its own time. This gives every staged file
# and folder of the .rpm and the .deb the time SOURCE_DATE_EPOCH, as the
# archives that CPack writes itself record it.
function(daydate_stage_times root)
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
  endif()
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${root}" ${staged}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot set the times of the files staged for the package")
  endif()
endfunction()

# cmake/cpack-external.cmake calls it for the .deb once it has written DEBIAN/
if(CPACK_GENERATOR STREQUAL "RPM")
  daydate_stage_times("${CPACK_TEMPORARY_DIRECTORY}")
endif()
