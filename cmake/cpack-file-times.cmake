# Run by cpack on the files it has staged for a package (CPACK_PRE_BUILD_SCRIPTS).
#
# rpmbuild and dpkg-deb record each file's time as they find it in the staged
# tree, and can only lower a newer one to SOURCE_DATE_EPOCH: a file that the
# checkout left older would keep its own time. This gives every staged file
# and folder of the .rpm and the .deb the time SOURCE_DATE_EPOCH, as the
# archives that CPack writes itself record it.
if(NOT CPACK_GENERATOR MATCHES "^(RPM|External)$" OR NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
if(staged)
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${CPACK_TEMPORARY_DIRECTORY}" ${staged}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot set the times of the files staged for the package")
  endif()
endif()
