# SPDX-License-Identifier: MIT
#
# Installation and packages: a Debian package, an .rpm and a tarball on Linux,
# a .zip on Windows, a .zip of the WebAssembly module and an npm package that
# runs it under Node.js, each with the notices of the code of others linked
# into the program, and the source tarball. Every build of a commit gives the
# same bytes: the packages record the time that cmake/source-date.cmake finds
# when cpack packs.

# cpack's scripts (cmake/cpack-*.cmake) run in cpack, not here: they read
# what this file decides as one file of data, packing.json, whose entries
# daydate_packing() gives, here and in the parts that it includes (the
# packages of each kind of build: package-windows.cmake, package-wasi.cmake,
# package-linux.cmake); CPack hands on to them only its path,
# CPACK_DAYDATE_PACKING, beside the CPACK_* variables that CPack itself
# reads. CI checks that every entry that they read is written here or in
# those parts.

# Directories that the install makes get these modes whatever the umask
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

find_package(Git QUIET)
if(WASI)
  find_program(NPM_PROGRAM npm)
endif()
set(package_files)
# the record of the build and the package that it is for, where there is one
set(buildinfo_for)
set(buildinfo_name)
include(cmake/source-date.cmake)

include(cmake/publisher.cmake)

# daydate_packing(KEY VALUE) gives packing.json the entry KEY, a string, and
# daydate_packing(KEY LIST [VALUE...]) an array of strings; either also sets
# packing_KEY to the value, for what configure decides from it
set(packing "{}")
function(daydate_packing key)
  set(values "${ARGN}")
  if(values MATCHES "^LIST(;|$)")
    list(POP_FRONT values)
    set(json "[]")
    foreach(value IN LISTS values)
      daydate_json_string(value "${value}")
      string(JSON json SET "${json}" 999999 "${value}")
    endforeach()
  else()
    daydate_json_string(json "${values}")
  endif()
  string(JSON packing SET "${packing}" ${key} "${json}")
  set(packing "${packing}" PARENT_SCOPE)
  set(packing_${key} "${values}" PARENT_SCOPE)
endfunction()
# text as a JSON string, in quotes
function(daydate_json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Writes a file of the build folder where its content changes, and leaves
# it alone where not, so that what depends on it is not made again
function(daydate_write path content)
  file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/daydate-write.tmp" "${content}")
  configure_file("${PROJECT_BINARY_DIR}/CMakeFiles/daydate-write.tmp" "${path}" COPYONLY)
endfunction()

# The release's date, from the CHANGELOG's top entry: the written offer of the
# sources holds for three years from it
include(cmake/changelog.cmake)
daydate_release_date(${PROJECT_SOURCE_DIR}/CHANGELOG released offer_until)

include(cmake/packing-needs.cmake)
include(cmake/package-notices.cmake)

# SECURITY.md, with the publisher's address on its Contact line
file(READ SECURITY.md security)
string(REGEX REPLACE "\nContact: [^\n]*\n" "\nContact: ${DAYDATE_CONTACT}\n" security "${security}")
if(WIN32)
  string(REPLACE "\n" "\r\n" security "${security}")
  daydate_write(${PROJECT_BINARY_DIR}/SECURITY.txt "${security}")
else()
  daydate_write(${PROJECT_BINARY_DIR}/SECURITY.md "${security}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS SECURITY.md)

# A .zip of the component program, NAME-VERSION-SUFFIX.zip, with the record
# of its build beside it where the notices are written: the Windows and the
# WebAssembly packages
macro(daydate_zip suffix)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${suffix})
  list(APPEND package_files ${CPACK_PACKAGE_FILE_NAME}.zip)
  if(notices)
    set(buildinfo_for ${CPACK_PACKAGE_FILE_NAME}.zip)
    set(buildinfo_name ${CPACK_PACKAGE_FILE_NAME}.zip.build-record)
    list(APPEND package_files ${buildinfo_name})
  endif()
  daydate_packing(components LIST program)
endmacro()

# the packages of each kind of build
if(WIN32)
  include(cmake/package-windows.cmake)
elseif(WASI)
  include(cmake/package-wasi.cmake)
else()
  include(cmake/package-linux.cmake)
endif()

# what the build leaves out for want of what only packing needs, in one line
if(DAYDATE_LEFT_OUT)
  list(JOIN DAYDATE_LEFT_OUT "; " left_out)
  message(STATUS "daydate: left out for want of packages that only packing needs, "
                 "and packing stops: ${left_out}")
endif()

# The source tarball, daydate-VERSION.tar.gz: the last commit, by git
# archive, which also writes the commit's time into it (packaging/commit-time).
# The package workflow makes it beside the .deb.
daydate_packing(source_dir "${PROJECT_SOURCE_DIR}")
daydate_packing(git "${GIT_EXECUTABLE}")
# The Linux build makes it; the Windows and WebAssembly builds do not.
daydate_is_checkout(source_tarball ${PROJECT_SOURCE_DIR} "${GIT_EXECUTABLE}")
if(NOT source_tarball AND NOT GIT_EXECUTABLE)
  message(STATUS "daydate: no source tarball: git is missing")
elseif(NOT source_tarball)
  message(STATUS "daydate: no source tarball: the source tree is not a git checkout")
elseif(WIN32 OR WASI)
  set(source_tarball OFF)
else()
  list(APPEND package_files ${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz)
  # The source RPM: the rpm recipe, made from packaging/daydate.rpm.in when
  # cpack packs, with the source tarball; rpmbuild --rebuild builds the .rpm
  # from it with cmake --preset, cmake --build, ctest and cmake --install.
  # The native build alone makes it: a cross build's would bear the same
  # name, with another header.
  if(RPMBUILD_PROGRAM AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    daydate_packing(rpmbuild ${RPMBUILD_PROGRAM})
    daydate_packing(rpm_recipe ${PROJECT_SOURCE_DIR}/packaging/daydate.rpm.in)
    daydate_packing(source_rpm_file ${PROJECT_NAME}-${PROJECT_VERSION}-${DAYDATE_RPM_RELEASE}.src.rpm)
    daydate_packing(rpm_homepage "${rpm_homepage}")
    daydate_packing(rpm_summary "${CPACK_RPM_PACKAGE_SUMMARY}")
    list(APPEND package_files ${packing_source_rpm_file})
  endif()
endif()
daydate_packing(source_tarball "${source_tarball}")
if(packing_deb_file OR packing_source_tarball OR packing_npm OR packing_page_file
   OR packing_msi)
  list(PREPEND CPACK_GENERATOR External)
endif()
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/cpack-external.cmake)

set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_VENDOR "${daydate_holder}")       # from LICENSE (cmake/licence.cmake)
set(CPACK_VERBATIM_VARIABLES ON)

daydate_source_date(time ${PROJECT_SOURCE_DIR} "${GIT_EXECUTABLE}")
if(NOT time)
  message(STATUS "daydate: packages record the time they are made: "
                 "set SOURCE_DATE_EPOCH for the same bytes from every build")
endif()


# An SBOM beside each binary package, NAME.cdx.json (CycloneDX 1.5), written
# when cpack has made the package (by packaging/notices/pack.py, which
# cmake/cpack-checksums.cmake runs) from what the link
# took in (sbom-components.json) and the program as the package holds it, by
# its path there: sbom_programs, the package's name and the path, for each
set(sbom_programs)
set(program ${PROJECT_NAME}${CMAKE_EXECUTABLE_SUFFIX})
if(notices)
  foreach(name IN LISTS package_files)
    if(name STREQUAL "${packing_deb_file}")
      set(path usr/${CMAKE_INSTALL_BINDIR}/${program})         # as dpkg-deb -c lists it
    elseif(name STREQUAL "${CPACK_RPM_FILE_NAME}")
      set(path /usr/${CMAKE_INSTALL_BINDIR}/${program})        # as rpm -qlp lists it
    elseif(name STREQUAL "${CPACK_PACKAGE_FILE_NAME}.tar.gz")
      set(path ${CPACK_PACKAGE_FILE_NAME}/${CMAKE_INSTALL_BINDIR}/${program})
    elseif(name STREQUAL "${CPACK_PACKAGE_FILE_NAME}.zip")
      set(path ${CPACK_PACKAGE_FILE_NAME}/${program})
    elseif(name STREQUAL "${packing_msi}")
      set(path "Program Files/${PROJECT_NAME}/${program}")       # as msiextract -l lists it
    elseif(name STREQUAL "${packing_npm_file}")
      set(path package/${program})                              # npm pack's folder
    elseif(name STREQUAL "${packing_page_file}")
      set(path ${program})                                      # in the page, in base64
    else()
      continue()
    endif()
    list(APPEND sbom_programs ${name} ${path})
    list(APPEND package_files ${name}.cdx.json)
  endforeach()
endif()

# The files that packing puts into the packages folder, one name a line, as
# they are decided here: SHA256SUMS covers them, and CI reads their names.
list(SORT package_files)
list(APPEND package_files SHA256SUMS)
list(JOIN package_files "\n" listed)
file(CONFIGURE OUTPUT package-files CONTENT "${listed}\n" @ONLY)

# What packing takes from here, as one file of data: besides the entries
# above, those of the files beside the packages (packaging/notices/pack.py
# says what each is) and the command of packaging/notices, as the notices
# run it
daydate_packing(name ${PROJECT_NAME})
daydate_packing(version ${PROJECT_VERSION})
# the versions of a rebuild (CMakeLists.txt): the .deb's, and the .rpm's release
daydate_packing(deb_version ${DAYDATE_DEB_VERSION})
daydate_packing(rpm_release ${DAYDATE_RPM_RELEASE})
daydate_packing(homepage "${DAYDATE_HOMEPAGE}")
daydate_packing(maintainer "${DAYDATE_CONTACT}")
daydate_packing(binary_dir ${PROJECT_BINARY_DIR})
daydate_packing(buildinfo "${buildinfo}")
daydate_packing(buildinfo_for "${buildinfo_for}")
daydate_packing(buildinfo_name "${buildinfo_name}")
daydate_packing(sbom_components ${PROJECT_BINARY_DIR}/sbom-components.json)
daydate_packing(placeholders "${DAYDATE_PLACEHOLDERS}")
daydate_packing(package_files LIST ${package_files})
daydate_packing(notices LIST ${python})
# the Debian packages that packing lacks (cmake/packing-needs.cmake)
daydate_packing(lacks LIST ${DAYDATE_LACKS})
string(JSON packing SET "${packing}" sbom_programs "{}")
while(sbom_programs)
  list(POP_FRONT sbom_programs name path)
  string(JSON packing SET "${packing}" sbom_programs ${name} "\"${path}\"")
endwhile()
daydate_write(${PROJECT_BINARY_DIR}/packing.json "${packing}\n")
set(CPACK_DAYDATE_PACKING ${PROJECT_BINARY_DIR}/packing.json)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-file-times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-checksums.cmake)
include(CPack)
# CPack's own source package would pack the build folder too: the source
# tarball comes from git alone, and the package_source target is not made.
file(REMOVE ${CPACK_SOURCE_OUTPUT_CONFIG_FILE})
