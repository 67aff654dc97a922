# Read by cpack before each package it makes (CPACK_PROJECT_CONFIG_FILE).

# The time that the packages record, read now, when they are made
include("${CPACK_DAYDATE_SOURCE_DIR}/cmake/source-date.cmake")
daydate_source_date(time "${CPACK_DAYDATE_SOURCE_DIR}" "${CPACK_DAYDATE_GIT}")
if(time)
  set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()

# Debian's package holds its own files (cmake/cpack-external.cmake makes it)
set(components ${CPACK_DAYDATE_COMPONENTS})
if(CPACK_GENERATOR STREQUAL "External")
  set(components ${CPACK_DAYDATE_DEB_COMPONENTS})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component ${components})
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_DAYDATE_BINARY_DIR}" daydate ${component} /)
endforeach()

# A .zip records local times; UTC makes them the same in every time zone.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(ENV{TZ} UTC0)
endif()
