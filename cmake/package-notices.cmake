# SPDX-License-Identifier: MIT
#
# The rules that write the notices after each link (cmake/package.cmake
# includes it).
#
# The code of others in the program, found from the link map after each link
# by the Python package packaging/notices (python3 -m notices): the notices,
# the Debian copyright file, Built-Using and the record of the toolchain.
# Configure writes the build's settings for it into notices.json; one
# command finds what the link took in (linked.json), and one command for
# each file writes that file from it.
include(CheckLinkerFlag)
# daydate_spdx, daydate's own licence, is the packages' licence where no
# notices are written; packaging/notices runs as ${python} (both from
# cmake/licence.cmake)
set(map ${PROJECT_BINARY_DIR}/daydate.map)
# cmake/packing-needs.cmake finds whether it can read dpkg's packages
# (daydate_notices_python): where not, the build writes no notices, and
# packing stops.
set(buildinfo)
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
  # the build's settings, for every command of the notices
  set(settings "{}")
  foreach(pair "name;${PROJECT_NAME}" "version;${PROJECT_VERSION}" "deb_version;${DAYDATE_DEB_VERSION}"
          "arch;${architecture}"
          "contact;${DAYDATE_CONTACT}" "homepage;${DAYDATE_HOMEPAGE}"
          "released;${released}" "offer_until;${offer_until}"
          "license;${PROJECT_SOURCE_DIR}/LICENSE" "texts;${PROJECT_SOURCE_DIR}/data/texts"
          "build_dir;${PROJECT_BINARY_DIR}" "sysroot;${DAYDATE_SYSROOT}"
          "cross_runtime_of;${DAYDATE_CROSS_RUNTIME_OF}"
          "cross_runtime_released;${DAYDATE_CROSS_RUNTIME_RELEASED}"
          "compiler_version;${CMAKE_CXX_COMPILER_VERSION}"
          "npm_manifest;${PROJECT_SOURCE_DIR}/wasi/package.json.in")
    list(GET pair 0 key)
    list(SUBLIST pair 1 -1 value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(JSON settings SET "${settings}" ${key} "\"${value}\"")
  endforeach()
  set(windows false)
  set(wasi false)
  if(WIN32)
    set(windows true)
  elseif(WASI)
    set(wasi true)
  endif()
  string(JSON settings SET "${settings}" windows ${windows})
  string(JSON settings SET "${settings}" wasi ${wasi})
  string(JSON settings SET "${settings}" tools "[]")
  foreach(tool IN LISTS tools)
    string(JSON settings SET "${settings}" tools 999999 "\"${tool}\"")
  endforeach()
  daydate_write(${PROJECT_BINARY_DIR}/notices.json "${settings}\n")

endif()
if(DAYDATE_LINKER_MAP AND NOT daydate_notices_python)
  set(notices)
elseif(DAYDATE_LINKER_MAP)
  # what the link took in, then each file from it
  file(GLOB notices_code ${PROJECT_SOURCE_DIR}/packaging/notices/*.py)
  set(settings ${PROJECT_BINARY_DIR}/notices.json)
  set(linked ${PROJECT_BINARY_DIR}/linked.json)
  add_custom_command(OUTPUT ${linked}
    COMMAND ${python} linked --config ${settings} --map ${map} --output ${linked}
    DEPENDS daydate ${settings} ${notices_code} ${PROJECT_SOURCE_DIR}/data/members.txt
            ${PROJECT_SOURCE_DIR}/data/licences.json
            $<$<BOOL:${DAYDATE_SYSROOT}>:${DAYDATE_SYSROOT}/packages>
    VERBATIM)
  # each file and what it reads besides
  set(outputs "${notices}" built-using static-built-using buildinfo build-depends spdx-licence
              bundled sbom-components.json)
  if(WASI)
    list(APPEND outputs package.json)
  endif()
  file(GLOB texts ${PROJECT_SOURCE_DIR}/data/texts/LICENSE.*)
  set(notices_outputs)
  foreach(output IN LISTS outputs)
    cmake_path(GET output FILENAME name)
    string(REGEX REPLACE "\\.(txt|json)$" "" command "${name}")
    set(reads)
    if(command STREQUAL "THIRD-PARTY-NOTICES")
      set(command third-party-notices)
      set(reads ${texts})
    elseif(command STREQUAL "copyright")
      set(reads ${texts} ${PROJECT_SOURCE_DIR}/LICENSE)
    elseif(command STREQUAL "package")
      set(command npm-manifest)
      set(reads ${PROJECT_SOURCE_DIR}/wasi/package.json.in)
    endif()
    cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${PROJECT_BINARY_DIR})
    add_custom_command(OUTPUT ${output}
      COMMAND ${python} ${command} --config ${settings} --linked ${linked} --output ${output}
      DEPENDS ${linked} ${notices_code} ${PROJECT_SOURCE_DIR}/data/licences.json ${reads}
      VERBATIM)
    list(APPEND notices_outputs ${output})
  endforeach()
  add_custom_target(notices ALL DEPENDS ${notices_outputs})
  # the record of the build, beside the package it is for: a Debian
  # .buildinfo for the .deb, a record of its own kind for the .zip
  set(buildinfo ${PROJECT_BINARY_DIR}/buildinfo)
else()
  set(notices)
  message(STATUS "daydate: the packages name no code of others: this linker writes no link map")
endif()
