# SPDX-License-Identifier: MIT
#
# Read by cpack before each package it makes (CPACK_PROJECT_CONFIG_FILE).

include("${CMAKE_CURRENT_LIST_DIR}/c-locale.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/source-date.cmake")
# what configure decided (cmake/package.cmake)
include("${CMAKE_CURRENT_LIST_DIR}/cpack-packing.cmake")
daydate_packing(source_dir git lacks components external_components deb_file binary_dir
                spdx_licence bundled)

# What the build left out for want of a package (cmake/packing-needs.cmake),
# which configure named in one line
if(packing_lacks)
  list(JOIN packing_lacks " " lacks)
  message(FATAL_ERROR "daydate: packing needs what this machine lacks, as configure said; "
    "install it, then configure again:\n  sudo apt-get install ${lacks}")
endif()

# The packages hold the last commit, and name it by its version and time: in
# a checkout, tracked files with changes that are not committed stop them.
daydate_is_checkout(checkout "${packing_source_dir}" "${packing_git}")
if(checkout)
  execute_process(COMMAND "${packing_git}" status --porcelain --untracked-files=no
                  WORKING_DIRECTORY "${packing_source_dir}" OUTPUT_VARIABLE changed)
  if(NOT changed STREQUAL "")
    string(REGEX REPLACE "\n$" "" changed "${changed}")
    string(REPLACE "\n" ";" changed "${changed}")
    set(files "")
    foreach(line IN LISTS changed)         # git's two status letters, a blank, the path
      string(SUBSTRING "${line}" 3 -1 file)
      string(APPEND files "  ${file}\n")
    endforeach()
    message(FATAL_ERROR "daydate: the packages would not hold the tree they are built from; "
      "these tracked files have changes that are not committed:\n${files}"
      "Commit them (or git stash them), then pack again.")
  endif()
endif()

# The time that the packages record, read now, when they are made
daydate_source_date(time "${packing_source_dir}" "${packing_git}")
if(time)
  set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()

# What cmake/cpack-external.cmake packs holds its own files: Debian's
# package, under /usr, or the npm package
set(components ${packing_components})
if(CPACK_GENERATOR STREQUAL "External")
  set(components ${packing_external_components})
  if(packing_deb_file)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  endif()
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS)
foreach(component ${components})
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${packing_binary_dir}" daydate ${component} /)
endforeach()

# A .zip records local times; UTC makes them the same in every time zone.
# It is set for every generator, before the first: the C library reads the
# time zone once in a process, where string(TIMESTAMP) first asks for it (for
# the SBOM of a package made before the .zip, the page's), and libarchive,
# which writes the .zip and reads packages for their SBOMs, does not read it
# again
set(ENV{TZ} UTC0)

# The .rpm's licence and what it bundles, from the link (packaging/notices/texts.py)
if(CPACK_GENERATOR STREQUAL "RPM" AND EXISTS "${packing_spdx_licence}")
  file(STRINGS "${packing_spdx_licence}" CPACK_RPM_PACKAGE_LICENSE LIMIT_COUNT 1)
  file(STRINGS "${packing_bundled}" bundled)
  list(JOIN bundled ", " CPACK_RPM_PACKAGE_PROVIDES)
endif()
