# SPDX-License-Identifier: MIT
#
# Run by cpack after each package it makes (CPACK_POST_BUILD_SCRIPTS), before
# it copies the package into the packages folder: the record of the build
# and the SBOM beside the package they are for, and SHA256SUMS, which covers
# every file of the packages folder that configure named (package_files in
# packing.json, also listed in the build folder's package-files) and that
# is there by now, this package included, as `sha256sum -c` reads it.
# packaging/notices writes them (packaging/notices/pack.py).
get_filename_component(folder "${CPACK_PACKAGE_DIRECTORY}" ABSOLUTE)
# What configure decided (cmake/package.cmake): packaging/notices/pack.py
# says what each entry is
include("${CMAKE_CURRENT_LIST_DIR}/cpack-packing.cmake")
daydate_packing(package_files buildinfo_for buildinfo_name buildinfo placeholders notices
                source_dir git binary_dir maintainer homepage)
set(package_files ${packing_package_files})
file(READ "${CPACK_DAYDATE_PACKING}" packing)
# The External generator (the .deb and the source tarball) also leaves a
# description of the components, which is no package; the packages that
# cpack makes after it (the tarball always) take it away.
file(GLOB descriptions "${folder}/*.json")
foreach(path IN LISTS descriptions)
  get_filename_component(name "${path}" NAME)
  if(NOT name IN_LIST package_files)
    file(REMOVE "${path}")
  endif()
endforeach()
# packaging/notices writes each file beside the packages: one command each
function(daydate_pack)
  execute_process(COMMAND ${packing_notices} ${ARGN} --config "${CPACK_DAYDATE_PACKING}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "python3 -m notices ${ARGV0} failed")
  endif()
endfunction()
# the copy that cpack is about to put in place counts, not an older one
set(made)
foreach(path IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  if(name MATCHES "\\.json$" AND NOT name IN_LIST package_files)
    continue()
  elseif(NOT name IN_LIST package_files)
    message(FATAL_ERROR "cpack made ${name}, which configure did not name in package-files")
  endif()
  list(APPEND made --made "${path}")
  # the record of the build, with the checksums of its package and the time
  # of the build, now, not the package's time
  if(name STREQUAL packing_buildinfo_for AND EXISTS "${packing_buildinfo}")
    daydate_pack(record --package "${path}" --output "${folder}/${packing_buildinfo_name}")
  endif()
  # the SBOM of each binary package, beside it
  string(JSON program ERROR_VARIABLE none GET "${packing}" sbom_programs "${name}")
  if(NOT none)
    daydate_pack(sbom --package "${path}" --output "${folder}/${name}.cdx.json")
  endif()
endforeach()
daydate_pack(sums ${made} --folder "${folder}" --output "${folder}/SHA256SUMS")

# Once the last package is made, where the packages name a placeholder
# publisher, say so: it matters only for publishing them
set(present)
foreach(path IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  list(APPEND present "${name}")
endforeach()
set(last ON)
foreach(name IN LISTS package_files)
  if(NOT EXISTS "${folder}/${name}" AND NOT name IN_LIST present)
    set(last OFF)
  endif()
endforeach()
if(packing_placeholders AND last)
  message(STATUS "daydate: these packages name a placeholder publisher, which matters only "
    "if you publish them: configure with ${packing_placeholders} to name yourself")
endif()

# The commit that the packages were made from, in a checkout whose tracked
# files it holds as they stand (cmake/cpack-generator.cmake stops packing
# otherwise): tools/release --reuse takes only packages of its own commit.
include("${CMAKE_CURRENT_LIST_DIR}/source-date.cmake")
daydate_is_checkout(checkout "${packing_source_dir}" "${packing_git}")
set(commit "")
if(checkout)
  execute_process(COMMAND "${packing_git}" rev-parse HEAD WORKING_DIRECTORY "${packing_source_dir}"
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(build "${packing_binary_dir}")
if(commit MATCHES "^[0-9a-f]+$")
  file(WRITE "${build}/packed-commit" "${commit}\n")
else()
  file(REMOVE "${build}/packed-commit")
endif()
# and the publisher that they name, which tools/release --reuse holds to the
# release's
file(WRITE "${build}/packed-publisher"
     "DAYDATE_CONTACT=${packing_maintainer}\nDAYDATE_HOMEPAGE=${packing_homepage}\n")
