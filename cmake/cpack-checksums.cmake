# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# Run by cpack after each package it makes (CPACK_POST_BUILD_SCRIPTS), before
# it copies the package into the packages folder: the record of the build
# and the SBOM beside the package they are for, and SHA256SUMS, which covers every file of the packages
# folder that configure named (CPACK_DAYDATE_PACKAGE_FILES, also listed in
# the build folder's package-files) and that is there by now, this package
# included, as `sha256sum -c` reads it.
get_filename_component(folder "${CPACK_PACKAGE_DIRECTORY}" ABSOLUTE)
# The External generator (the .deb and the source tarball) also leaves a
# description of the components, which is no package; the packages that
# cpack makes after it (the tarball always) take it away.
file(GLOB descriptions "${folder}/*.json")
foreach(path IN LISTS descriptions)
  get_filename_component(name "${path}" NAME)
  if(NOT name IN_LIST CPACK_DAYDATE_PACKAGE_FILES)
    file(REMOVE "${path}")
  endif()
endforeach()
# the copy that cpack is about to put in place counts, not an older one
foreach(path IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  if(name MATCHES "\\.json$" AND NOT name IN_LIST CPACK_DAYDATE_PACKAGE_FILES)
    continue()
  elseif(NOT name IN_LIST CPACK_DAYDATE_PACKAGE_FILES)
    message(FATAL_ERROR "cpack made ${name}, which configure did not name in package-files")
  endif()
  set(at_${name} "${path}")
  # the record of the build, with the checksums of its package and the time
  # of the build, as dpkg-genbuildinfo gives it: now, not the package's time
  # (SOURCE_DATE_EPOCH, which cpack-generator.cmake sets and which
  # string(TIMESTAMP) would take). It is the one line that differs between
  # two builds of one commit (doc/reproducible.md).
  if(name STREQUAL CPACK_DAYDATE_BUILDINFO_FOR AND EXISTS "${CPACK_DAYDATE_BUILDINFO}")
    file(SIZE "${path}" size)
    file(MD5 "${path}" sum)
    set(DAYDATE_CHECKSUMS_MD5 " ${sum} ${size} ${name}")
    file(SHA1 "${path}" sum)
    set(DAYDATE_CHECKSUMS_SHA1 " ${sum} ${size} ${name}")
    file(SHA256 "${path}" sum)
    set(DAYDATE_CHECKSUMS " ${sum} ${size} ${name}")
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
      set(epoch "$ENV{SOURCE_DATE_EPOCH}")
      unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    string(TIMESTAMP DAYDATE_BUILD_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
    if(DEFINED epoch)
      set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    endif()
    configure_file("${CPACK_DAYDATE_BUILDINFO}" "${folder}/${CPACK_DAYDATE_BUILDINFO_NAME}" @ONLY)
  endif()
  # the SBOM of each binary package, beside it
  list(FIND CPACK_DAYDATE_SBOM_PACKAGES "${name}" at)
  if(at GREATER_EQUAL 0)
    list(GET CPACK_DAYDATE_SBOM_PROGRAMS ${at} program)
    include("${CPACK_DAYDATE_SOURCE_DIR}/cmake/cpack-sbom.cmake")
    daydate_sbom("${path}" "${name}" "${program}" "${folder}/${name}.cdx.json")
  endif()
endforeach()
set(sums "")
foreach(name IN LISTS CPACK_DAYDATE_PACKAGE_FILES)
  if(name STREQUAL "SHA256SUMS")
    continue()
  elseif(NOT DEFINED at_${name} AND EXISTS "${folder}/${name}")
    set(at_${name} "${folder}/${name}")
  endif()
  if(DEFINED at_${name})
    file(SHA256 "${at_${name}}" sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")

# The commit that the packages were made from, in a checkout whose tracked
# files it holds as they stand (cmake/cpack-generator.cmake stops packing
# otherwise): tools/release --reuse takes only packages of its own commit.
include("${CPACK_DAYDATE_SOURCE_DIR}/cmake/source-date.cmake")
daydate_is_checkout(checkout "${CPACK_DAYDATE_SOURCE_DIR}" "${CPACK_DAYDATE_GIT}")
set(commit "")
if(checkout)
  execute_process(COMMAND "${CPACK_DAYDATE_GIT}" rev-parse HEAD WORKING_DIRECTORY "${CPACK_DAYDATE_SOURCE_DIR}"
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(build "${CPACK_DAYDATE_BINARY_DIR}")
if(commit MATCHES "^[0-9a-f]+$")
  file(WRITE "${build}/packed-commit" "${commit}\n")
else()
  file(REMOVE "${build}/packed-commit")
endif()
# and the publisher that they name, which tools/release --reuse holds to the
# release's
file(WRITE "${build}/packed-publisher"
     "DAYDATE_CONTACT=${CPACK_DAYDATE_MAINTAINER}\nDAYDATE_HOMEPAGE=${CPACK_DAYDATE_HOMEPAGE}\n")
