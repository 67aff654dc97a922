# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The rule that writes the notices after each link (cmake/package.cmake
# includes it).
#
# The code of others in the program, found from the link map after each link
# (cmake/notices.cmake): the notices, the Debian copyright file, Built-Using
# and the record of the toolchain.
include(CheckLinkerFlag)
include(cmake/licences.cmake)
set(map ${PROJECT_BINARY_DIR}/daydate.map)
check_linker_flag(CXX "LINKER:-Map=${PROJECT_BINARY_DIR}/CMakeFiles/check.map" DAYDATE_LINKER_MAP)
if(DAYDATE_LINKER_MAP)
  target_link_options(daydate PRIVATE "LINKER:-Map=${map}")
  # GNU ld writes the map's headings in the user's language: the link runs
  # in the C locale (cmake/c-locale.cmake), before any launcher of the user's
  get_target_property(launcher daydate CXX_LINKER_LAUNCHER)
  set(in_c_locale ${DAYDATE_C_LOCALE})
  if(launcher)
    list(APPEND in_c_locale ${launcher})
  endif()
  set_target_properties(daydate PROPERTIES CXX_LINKER_LAUNCHER "${in_c_locale}")
  if(WIN32)
    set(notices ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
    set(architecture win32)
  elseif(WASI)
    set(notices ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES)
    set(architecture wasm32-wasi)
  else()
    set(notices ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES ${PROJECT_BINARY_DIR}/copyright)
    # Debian's name for the processor that the program is for: this
    # machine's, or under cross-compiling the compiler's target's
    if(CMAKE_CROSSCOMPILING)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE gnu_type
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND dpkg-architecture -t${gnu_type} -qDEB_HOST_ARCH
                      OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    else()
      execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT architecture)
      string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} architecture)
    endif()
  endif()
  find_program(GZIP_PROGRAM gzip)
  find_program(DPKG_DEB_PROGRAM dpkg-deb)
  find_program(RPMBUILD_PROGRAM rpmbuild)
  # the tools that build and pack the program, for the record of the toolchain:
  # the compiler, the binutils, CMake and its generator, dpkg-dev's tools
  # that configure runs
  find_program(DPKG_ARCHITECTURE_PROGRAM dpkg-architecture)
  set(tools ${CMAKE_CXX_COMPILER} ${CMAKE_LINKER} ${CMAKE_AR} ${CMAKE_STRIP} ${CMAKE_COMMAND}
            ${CMAKE_CPACK_COMMAND} ${CMAKE_MAKE_PROGRAM} ${DPKG_PARSECHANGELOG_PROGRAM}
            ${DPKG_ARCHITECTURE_PROGRAM})
  if(WIN32)
    list(APPEND tools ${CMAKE_RC_COMPILER})
  elseif(WASI)
    list(APPEND tools ${NODE_PROGRAM} ${NPM_PROGRAM})
  else()
    list(APPEND tools ${GZIP_PROGRAM} ${DPKG_DEB_PROGRAM} ${RPMBUILD_PROGRAM})
  endif()
  list(FILTER tools EXCLUDE REGEX "-NOTFOUND$")
  # the npm package's package.json names the licence of what the link took in
  set(manifest)
  set(npm_manifest)
  if(WASI)
    set(manifest package.json)
    set(npm_manifest -DNPM_MANIFEST=${PROJECT_SOURCE_DIR}/wasi/package.json.in)
  endif()
  list(TRANSFORM licence_texts PREPEND ${PROJECT_SOURCE_DIR}/licenses/)
  file(GLOB notices_scripts ${PROJECT_SOURCE_DIR}/cmake/notices/*.cmake)
  add_custom_command(OUTPUT ${notices} built-using static-built-using buildinfo build-depends spdx-licence
                            bundled sbom-components.json ${manifest}
    COMMAND ${CMAKE_COMMAND} -DMAP=${map} -DOUT=${PROJECT_BINARY_DIR} -DWINDOWS=${WIN32} -DWASI=${WASI}
            -DNAME=${PROJECT_NAME} -DVERSION=${PROJECT_VERSION} -DDEB_VERSION=${DAYDATE_DEB_VERSION}
            -DARCH=${architecture}
            "-DCONTACT=${DAYDATE_CONTACT}" "-DHOMEPAGE=${DAYDATE_HOMEPAGE}"
            "-DRELEASED=${released}" "-DOFFER_UNTIL=${offer_until}"
            -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
            -DTEXTS=${PROJECT_SOURCE_DIR}/licenses -DBUILD_DIR=${PROJECT_BINARY_DIR}
            "-DSYSROOT=${DAYDATE_SYSROOT}" "-DCROSS_RUNTIME_OF=${DAYDATE_CROSS_RUNTIME_OF}"
            "-DCROSS_RUNTIME_RELEASED=${DAYDATE_CROSS_RUNTIME_RELEASED}"
            -DCOMPILER_VERSION=${CMAKE_CXX_COMPILER_VERSION}
            "-DTOOLS=${tools}" ${npm_manifest}
            -P ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
    DEPENDS daydate ${PROJECT_SOURCE_DIR}/cmake/notices.cmake ${notices_scripts}
            ${PROJECT_SOURCE_DIR}/cmake/licences.cmake ${PROJECT_SOURCE_DIR}/cmake/members.txt
            ${PROJECT_SOURCE_DIR}/cmake/linkmap.cmake
            ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG
            ${licence_texts} ${PROJECT_SOURCE_DIR}/wasi/package.json.in
            $<$<BOOL:${DAYDATE_SYSROOT}>:${DAYDATE_SYSROOT}/packages>
    VERBATIM)
  add_custom_target(notices ALL DEPENDS ${notices} ${manifest})
  # the record of the build, beside the package it is for: a Debian
  # .buildinfo for the .deb, a record of its own kind for the .zip
  set(CPACK_DAYDATE_BUILDINFO ${PROJECT_BINARY_DIR}/buildinfo)
else()
  set(notices)
  message(STATUS "daydate: the packages name no code of others: this linker writes no link map")
endif()
