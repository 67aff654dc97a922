# Installation and packages: a Debian package, an .rpm and a tarball on Linux,
# a .zip on Windows, a .zip of the WebAssembly module and an npm package that
# runs it under Node.js, each with the notices of the code of others linked
# into the program, and the source tarball. Every build of a commit gives the
# same bytes: the packages record the time that cmake/source-date.cmake finds
# when cpack packs.

# cpack's scripts (cmake/cpack-*.cmake) run in cpack, not here: they read
# what this file decides from the variables named CPACK_DAYDATE_*, which
# CPack hands on to them as it does its own. CI checks that every one
# they read is set here.

# Directories that the install makes get these modes whatever the umask
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

find_package(Git QUIET)
if(WASI)
  find_program(NPM_PROGRAM npm)
endif()
set(package_files)
include(cmake/source-date.cmake)

# Who publishes the packages, and where. The contact takes reports of
# problems and requests for the sources: the .deb's Maintainer, the .rpm's
# Packager, the copyright file's Upstream-Contact, the written offer of the
# sources in the notices and SECURITY.md. The homepage is where the publisher
# puts the packages and their sources: the .rpm's URL, the .deb's Homepage,
# the copyright file's Source, the SBOM and the offer. The defaults are
# placeholders, and say so.
set(placeholder_contact "Placeholder Publisher <placeholder@daydate.invalid>")
set(placeholder_homepage "https://daydate.invalid/placeholder/")
set(default_contact "${placeholder_contact}")
# the contact's former name, where it was given
if(DEFINED DAYDATE_MAINTAINER)
  if(NOT DAYDATE_MAINTAINER STREQUAL "The daydate authors <daydate@daydate.invalid>")
    set(default_contact "${DAYDATE_MAINTAINER}")
  endif()
  unset(DAYDATE_MAINTAINER CACHE)
endif()
set(DAYDATE_CONTACT "${default_contact}" CACHE STRING
    "Who publishes the packages, as \"Name <address>\": takes reports and requests for the sources")
set(DAYDATE_HOMEPAGE "${placeholder_homepage}" CACHE STRING
    "Where the publisher puts the packages and their sources (http:// or https://)")
# Both go into rpm's macros and shell lines, Debian's fields and the texts:
# one line each, without the characters that rpm, a shell or a field would
# read as more than text (% only as a URL's %XX).
if(NOT DAYDATE_CONTACT MATCHES "^[^<>%,;'\"\\`$\r\n\t]+ <[^<>%,;'\"\\`$ \r\n\t]+@[^<>%,;'\"\\`$ \r\n\t]+>$")
  message(FATAL_ERROR "DAYDATE_CONTACT is \"${DAYDATE_CONTACT}\", which is not one line of "
    "\"Name <address>\" without % , ; ' \" \\ ` $: set it to the publisher's name and address")
endif()
string(REGEX REPLACE "%[0-9A-Fa-f][0-9A-Fa-f]" "" unescaped "${DAYDATE_HOMEPAGE}")
if(NOT DAYDATE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9][A-Za-z0-9._~:/?#@!&()*+,=%-]*$"
   OR unescaped MATCHES "%")
  message(FATAL_ERROR "DAYDATE_HOMEPAGE is \"${DAYDATE_HOMEPAGE}\", which is no http:// or "
    "https:// address of the characters A-Z a-z 0-9 . _ ~ : / ? # @ ! & ( ) * + , = - and %XX")
endif()
set(placeholders)
if(DAYDATE_CONTACT STREQUAL placeholder_contact)
  list(APPEND placeholders "-DDAYDATE_CONTACT=\"Name <address>\"")
endif()
if(DAYDATE_HOMEPAGE STREQUAL placeholder_homepage)
  list(APPEND placeholders "-DDAYDATE_HOMEPAGE=URL")
endif()
if(placeholders)
  list(JOIN placeholders " and " placeholders)
  message(STATUS "daydate: the packages name placeholders for their publisher: "
                 "configure with ${placeholders}")
endif()
# rpm reads % as a macro
string(REPLACE "%" "%%" rpm_homepage "${DAYDATE_HOMEPAGE}")

# The release's date, from the CHANGELOG's top entry: the written offer of the
# sources holds for three years from it
include(cmake/changelog.cmake)
daydate_release_date(${PROJECT_SOURCE_DIR}/CHANGELOG released offer_until)

# The code of others in the program, found from the link map after each link
# (cmake/notices.cmake): the notices, the Debian copyright file, Built-Using
# and the record of the toolchain.
include(CheckLinkerFlag)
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
  # the tools that build and pack the program, for the record of the toolchain
  set(tools ${CMAKE_CXX_COMPILER} ${CMAKE_LINKER} ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND})
  if(WIN32)
    list(APPEND tools ${CMAKE_RC_COMPILER})
  elseif(WASI)
    list(APPEND tools ${NODE_PROGRAM} ${NPM_PROGRAM})
  else()
    list(APPEND tools ${GZIP_PROGRAM} ${DPKG_DEB_PROGRAM} ${RPMBUILD_PROGRAM})
  endif()
  list(FILTER tools EXCLUDE REGEX "-NOTFOUND$")
  include(cmake/licences.cmake)
  list(TRANSFORM licence_texts PREPEND ${PROJECT_SOURCE_DIR}/licenses/)
  file(GLOB notices_scripts ${PROJECT_SOURCE_DIR}/cmake/notices/*.cmake)
  add_custom_command(OUTPUT ${notices} built-using static-built-using buildinfo spdx-licence
                            bundled sbom-components.json
    COMMAND ${CMAKE_COMMAND} -DMAP=${map} -DOUT=${PROJECT_BINARY_DIR} -DWINDOWS=${WIN32} -DWASI=${WASI}
            -DNAME=${PROJECT_NAME} -DVERSION=${PROJECT_VERSION} -DARCH=${architecture}
            "-DCONTACT=${DAYDATE_CONTACT}" "-DHOMEPAGE=${DAYDATE_HOMEPAGE}"
            "-DRELEASED=${released}" "-DOFFER_UNTIL=${offer_until}"
            -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
            -DTEXTS=${PROJECT_SOURCE_DIR}/licenses -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DCOMPILER_VERSION=${CMAKE_CXX_COMPILER_VERSION}
            "-DTOOLS=${tools}"
            -P ${PROJECT_SOURCE_DIR}/cmake/notices.cmake
    DEPENDS daydate ${PROJECT_SOURCE_DIR}/cmake/notices.cmake ${notices_scripts}
            ${PROJECT_SOURCE_DIR}/cmake/licences.cmake ${PROJECT_SOURCE_DIR}/cmake/linkmap.cmake
            ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG
            ${licence_texts}
    VERBATIM)
  add_custom_target(notices ALL DEPENDS ${notices})
  # the record of the build, beside the package it is for: a Debian
  # .buildinfo for the .deb, a record of its own kind for the .zip
  set(CPACK_DAYDATE_BUILDINFO ${PROJECT_BINARY_DIR}/buildinfo)
else()
  set(notices)
  message(STATUS "daydate: the packages name no code of others: this linker writes no link map")
endif()

# Writes a file of the build folder where its content changes, and leaves
# it alone where not, so that what depends on it is not made again
function(daydate_write path content)
  file(WRITE "${PROJECT_BINARY_DIR}/CMakeFiles/daydate-write.tmp" "${content}")
  configure_file("${PROJECT_BINARY_DIR}/CMakeFiles/daydate-write.tmp" "${path}" COPYONLY)
endfunction()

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

if(WIN32)
  # The .zip unpacks into a folder of its own, daydate-VERSION-win32, with
  # the program at its top and texts in CR LF that Notepad reads: a guide for
  # Windows users, the licence, the changelog, the notices and how to report
  # a problem.
  install(TARGETS daydate RUNTIME DESTINATION . COMPONENT program)
  install(FILES ${PROJECT_BINARY_DIR}/SECURITY.txt DESTINATION . COMPONENT program)
  # the guide names the .zip and its folder by the version
  configure_file(windows/README.txt README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION . COMPONENT program)
  foreach(text LICENSE CHANGELOG)
    file(READ ${text} content)
    string(REPLACE "\n" "\r\n" content "${content}")
    get_filename_component(name ${text} NAME_WE)
    file(WRITE ${PROJECT_BINARY_DIR}/${name}.txt "${content}")
    install(FILES ${PROJECT_BINARY_DIR}/${name}.txt DESTINATION . COMPONENT program)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
  endforeach()
  if(notices)
    install(FILES ${notices} DESTINATION . COMPONENT program)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
  list(APPEND package_files ${CPACK_PACKAGE_FILE_NAME}.zip)
  if(notices)
    set(CPACK_DAYDATE_BUILDINFO_FOR ${CPACK_PACKAGE_FILE_NAME}.zip)
    set(CPACK_DAYDATE_BUILDINFO_NAME ${CPACK_PACKAGE_FILE_NAME}.zip.build-record)
    list(APPEND package_files ${CPACK_DAYDATE_BUILDINFO_NAME})
  endif()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_DAYDATE_COMPONENTS program)
elseif(WASI)
  # The module, daydate.wasm, for any WASI runtime: a .zip of it with a
  # README that says how to run it, the licence and the notices; and an npm
  # package, whose daydate command runs it under Node.js's WASI
  # (wasi/daydate.cjs), made by npm pack from the same files, a
  # package.json of this version and the launcher (cmake/cpack-external.cmake).
  install(TARGETS daydate RUNTIME DESTINATION . COMPONENT program)
  install(FILES wasi/README.md LICENSE ${notices} DESTINATION . COMPONENT program)
  configure_file(wasi/package.json.in package.json @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package.json wasi/launch.cjs DESTINATION . COMPONENT npm)
  install(PROGRAMS wasi/daydate.cjs DESTINATION . COMPONENT npm)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-wasm32-wasi)
  list(APPEND package_files ${CPACK_PACKAGE_FILE_NAME}.zip)
  if(notices)
    set(CPACK_DAYDATE_BUILDINFO_FOR ${CPACK_PACKAGE_FILE_NAME}.zip)
    set(CPACK_DAYDATE_BUILDINFO_NAME ${CPACK_PACKAGE_FILE_NAME}.zip.build-record)
    list(APPEND package_files ${CPACK_DAYDATE_BUILDINFO_NAME})
  endif()
  set(CPACK_DAYDATE_COMPONENTS program)
  if(NPM_PROGRAM)
    set(CPACK_DAYDATE_NPM ${NPM_PROGRAM})
    set(CPACK_DAYDATE_NPM_FILE ${PROJECT_NAME}-${PROJECT_VERSION}.tgz)
    set(CPACK_DAYDATE_EXTERNAL_COMPONENTS program npm)
    list(APPEND package_files ${CPACK_DAYDATE_NPM_FILE})
  else()
    message(STATUS "daydate: no npm package among the packages: npm is missing")
  endif()
else()
  install(TARGETS daydate COMPONENT program)
  install(FILES README.md ${PROJECT_BINARY_DIR}/SECURITY.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
  # the documents that README.md links to, beside it as in the tree
  install(DIRECTORY doc/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc COMPONENT program
          FILES_MATCHING PATTERN "*.md")
  install(FILES LICENSE CHANGELOG DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT texts)
  if(notices)
    install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES
            DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT texts)
    # Debian's package keeps the notices in its copyright file
    install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
            COMPONENT debian EXCLUDE_FROM_ALL)
  endif()

  # The manual page and the changelog are compressed with gzip -9n, which
  # records neither a name nor a time. Debian's package holds the changelog
  # under the name that its policy gives it.
  if(GZIP_PROGRAM)
    set(compressed)
    foreach(text daydate.1 CHANGELOG)
      add_custom_command(OUTPUT ${text}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${text} ${text}
        COMMAND ${GZIP_PROGRAM} -9nf ${text}
        DEPENDS ${PROJECT_SOURCE_DIR}/${text} VERBATIM)
      list(APPEND compressed ${text}.gz)
    endforeach()
    add_custom_target(compressed ALL DEPENDS ${compressed})
    install(FILES ${PROJECT_BINARY_DIR}/daydate.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
    install(FILES ${PROJECT_BINARY_DIR}/CHANGELOG.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME changelog.gz COMPONENT debian EXCLUDE_FROM_ALL)
  else()
    install(FILES daydate.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
  endif()
  if(static)
    install(FILES packaging/lintian-overrides RENAME ${PROJECT_NAME}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            COMPONENT debian EXCLUDE_FROM_ALL)
  endif()

  string(TOLOWER ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}
         CPACK_PACKAGE_FILE_NAME)
  list(APPEND package_files ${CPACK_PACKAGE_FILE_NAME}.tar.gz)
  # the tarball and the .rpm hold what cmake --install puts in place, the
  # Debian package its own
  set(CPACK_DAYDATE_COMPONENTS program texts)
  set(CPACK_DAYDATE_EXTERNAL_COMPONENTS program debian)
  set(CPACK_STRIP_FILES ON)

  set(CPACK_GENERATOR TGZ)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    if(RPMBUILD_PROGRAM)
      list(PREPEND CPACK_GENERATOR RPM)
      # rpm's name for the Debian architecture (cmake/targets.txt), else the
      # processor by uname -m's name
      include(cmake/targets.cmake)
      daydate_target(CPACK_RPM_PACKAGE_ARCHITECTURE "${architecture}" rpm)
      if(NOT CPACK_RPM_PACKAGE_ARCHITECTURE)
        string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} CPACK_RPM_PACKAGE_ARCHITECTURE)
      endif()
      set(CPACK_RPM_FILE_NAME
          ${PROJECT_NAME}-${PROJECT_VERSION}-1.${CPACK_RPM_PACKAGE_ARCHITECTURE}.rpm)
      list(APPEND package_files ${CPACK_RPM_FILE_NAME})
    else()
      message(STATUS "daydate: no .rpm among the packages: rpmbuild (Debian's rpm) is missing")
    endif()
    # The .deb, made by dpkg-deb from the staged install (cmake/cpack-external.cmake)
    if(DPKG_DEB_PROGRAM)
      set(CPACK_DAYDATE_DEB ON)
      set(CPACK_DAYDATE_DPKG_DEB ${DPKG_DEB_PROGRAM})
      set(CPACK_DAYDATE_DEB_ARCHITECTURE ${architecture})
      set(CPACK_DAYDATE_DEB_FILE ${PROJECT_NAME}_${PROJECT_VERSION}_${architecture}.deb)
      list(APPEND package_files ${CPACK_DAYDATE_DEB_FILE})
      if(notices)
        set(CPACK_DAYDATE_BUILDINFO_FOR ${CPACK_DAYDATE_DEB_FILE})
        set(CPACK_DAYDATE_BUILDINFO_NAME ${PROJECT_NAME}_${PROJECT_VERSION}_${architecture}.buildinfo)
        list(APPEND package_files ${CPACK_DAYDATE_BUILDINFO_NAME})
      endif()
      if(NOT static)
        # a dynamic program depends on the libraries it links, which dpkg-shlibdeps names
        find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
        if(DPKG_SHLIBDEPS_PROGRAM)
          set(CPACK_DAYDATE_DPKG_SHLIBDEPS ${DPKG_SHLIBDEPS_PROGRAM})
        else()
          message(STATUS "daydate: the Debian package names no dependencies: dpkg-shlibdeps is missing")
        endif()
      endif()
    else()
      message(STATUS "daydate: no .deb among the packages: dpkg-deb is missing")
    endif()
  endif()

  set(description [[
daydate reads one day number from standard input and writes one line to
standard output: the date that lies that many days after 22 January 2006, as
day, month and year (10 gives 1.02.2006). Day numbers -21 to 37 give the
dates from 1 January to 28 February 2006.

It is started once per query and reads no arguments, environment or files.]])
  set(CPACK_DAYDATE_DESCRIPTION "${description}")

  # The .rpm holds what the tarball holds, the program as CPack stripped it
  # for the .deb, and owns no folder but its own.
  string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
  string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  # an RPM summary starts with a capital
  set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
  # The licence and what the program bundles come from the link, and are set
  # when cpack packs (cmake/cpack-generator.cmake): the .rpm says
  # License: with the SPDX expression of everything linked in, and
  # Provides: bundled(NAME) = VERSION for each body of code linked statically
  set(CPACK_RPM_PACKAGE_LICENSE MIT)
  set(CPACK_DAYDATE_SPDX_LICENCE ${PROJECT_BINARY_DIR}/spdx-licence)
  set(CPACK_DAYDATE_BUNDLED ${PROJECT_BINARY_DIR}/bundled)
  set(CPACK_RPM_PACKAGE_URL "${rpm_homepage}")
  # the release, 1, stands in CPACK_RPM_FILE_NAME above too
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  # %changelog, from CHANGELOG
  daydate_rpm_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG ${CPACK_RPM_PACKAGE_RELEASE} rpm_changelog)
  daydate_write(${PROJECT_BINARY_DIR}/rpm-changelog "${rpm_changelog}")
  set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
  set(CPACK_DAYDATE_RPM_CHANGELOG ${CPACK_RPM_CHANGELOG_FILE})
  # the licence and the notices install with rpm --excludedocs too
  set(CPACK_RPM_USER_FILELIST "%license /usr/${CMAKE_INSTALL_DOCDIR}/LICENSE")
  if(notices)
    list(APPEND CPACK_RPM_USER_FILELIST "%license /usr/${CMAKE_INSTALL_DOCDIR}/THIRD-PARTY-NOTICES")
  endif()
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${description}")
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
      /usr/${CMAKE_INSTALL_MANDIR} /usr/${CMAKE_INSTALL_MANDIR}/man1)
  # no second strip, no debug package or its links; the build time is SOURCE_DATE_EPOCH,
  # no file is newer, and the build host is the same for every build
  string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${DAYDATE_CONTACT}"
    "%define __os_install_post %{nil}"
    "%define debug_package %{nil}"
    "%define _build_id_links none"
    "%define use_source_date_epoch_as_buildtime 1"
    "%define clamp_mtime_to_source_date_epoch 1"
    "%define _buildhost reproducible")
endif()

# The source tarball, daydate-VERSION.tar.gz: the last commit, by git
# archive, which also writes the commit's time into it (packaging/commit-time).
# The package workflow makes it beside the .deb.
set(CPACK_DAYDATE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_DAYDATE_GIT "${GIT_EXECUTABLE}")
# The Linux build makes it; the Windows and WebAssembly builds do not.
daydate_is_checkout(CPACK_DAYDATE_SOURCE_TARBALL ${PROJECT_SOURCE_DIR} "${GIT_EXECUTABLE}")
if(NOT CPACK_DAYDATE_SOURCE_TARBALL)
  message(STATUS "daydate: no source tarball: the source tree is not a git checkout")
elseif(WIN32 OR WASI)
  set(CPACK_DAYDATE_SOURCE_TARBALL OFF)
else()
  list(APPEND package_files ${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz)
  # The source RPM: the rpm recipe, made from packaging/daydate.rpm.in when
  # cpack packs, with the source tarball; rpmbuild --rebuild builds the .rpm
  # from it with cmake --preset, cmake --build, ctest and cmake --install.
  # The native build alone makes it: a cross build's would bear the same
  # name, with another header.
  if(RPMBUILD_PROGRAM AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    set(CPACK_DAYDATE_RPMBUILD ${RPMBUILD_PROGRAM})
    set(CPACK_DAYDATE_RPM_RECIPE ${PROJECT_SOURCE_DIR}/packaging/daydate.rpm.in)
    set(CPACK_DAYDATE_SOURCE_RPM_FILE ${PROJECT_NAME}-${PROJECT_VERSION}-1.src.rpm)
    set(CPACK_DAYDATE_RPM_HOMEPAGE "${rpm_homepage}")
    set(CPACK_DAYDATE_RPM_SUMMARY "${CPACK_RPM_PACKAGE_SUMMARY}")
    list(APPEND package_files ${CPACK_DAYDATE_SOURCE_RPM_FILE})
  endif()
endif()
if(CPACK_DAYDATE_DEB OR CPACK_DAYDATE_SOURCE_TARBALL OR CPACK_DAYDATE_NPM)
  list(PREPEND CPACK_GENERATOR External)
endif()
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/cpack-external.cmake)

set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_VENDOR "The daydate authors")
set(CPACK_VERBATIM_VARIABLES ON)

daydate_source_date(time ${PROJECT_SOURCE_DIR} "${GIT_EXECUTABLE}")
if(NOT time)
  message(STATUS "daydate: packages record the time they are made: "
                 "set SOURCE_DATE_EPOCH for the same bytes from every build")
endif()

set(CPACK_DAYDATE_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_DAYDATE_MAINTAINER "${DAYDATE_CONTACT}")
set(CPACK_DAYDATE_HOMEPAGE "${DAYDATE_HOMEPAGE}")

# An SBOM beside each binary package, NAME.cdx.json (CycloneDX 1.5), written
# when cpack has made the package (cmake/cpack-sbom.cmake) from what the link
# took in (sbom-components.json)
set(CPACK_DAYDATE_SBOM_PACKAGES)
if(notices)
  foreach(name IN LISTS package_files)
    if(name MATCHES "\\.(deb|zip)$" OR (name MATCHES "\\.rpm$" AND NOT name MATCHES "\\.src\\.rpm$")
       OR name STREQUAL "${CPACK_PACKAGE_FILE_NAME}.tar.gz")
      list(APPEND CPACK_DAYDATE_SBOM_PACKAGES ${name})
      list(APPEND package_files ${name}.cdx.json)
    endif()
  endforeach()
endif()
set(CPACK_DAYDATE_SBOM_COMPONENTS ${PROJECT_BINARY_DIR}/sbom-components.json)

# The files that packing puts into the packages folder, one name a line, as
# they are decided here: SHA256SUMS covers them, and CI reads their names.
list(SORT package_files)
list(APPEND package_files SHA256SUMS)
list(JOIN package_files "\n" listed)
file(CONFIGURE OUTPUT package-files CONTENT "${listed}\n" @ONLY)
set(CPACK_DAYDATE_PACKAGE_FILES ${package_files})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-file-times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-checksums.cmake)
include(CPack)
# CPack's own source package would pack the build folder too: the source
# tarball comes from git alone, and the package_source target is not made.
file(REMOVE ${CPACK_SOURCE_OUTPUT_CONFIG_FILE})
