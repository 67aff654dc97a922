# Read by cpack before each package it makes (CPACK_PROJECT_CONFIG_FILE).

# Debian's package holds the licence and the changelog under its own names.
set(components ${CPACK_DAYDATE_COMPONENTS})
if(CPACK_GENERATOR STREQUAL "DEB")
  set(components ${CPACK_DAYDATE_DEB_COMPONENTS})
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component ${components})
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_DAYDATE_BINARY_DIR}" daydate ${component} /)
endforeach()

if(DEFINED CPACK_DAYDATE_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DAYDATE_SOURCE_DATE_EPOCH})
endif()

# A .zip records local times; UTC makes them the same in every time zone.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(ENV{TZ} UTC0)
endif()
