# SPDX-License-Identifier: MIT
#
# The Linux packages: the .deb, the .rpm and the tarball (cmake/package.cmake
# includes it).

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
daydate_packing(components LIST program texts)
daydate_packing(external_components LIST program debian)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR TGZ)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  if(RPMBUILD_PROGRAM)
    list(PREPEND CPACK_GENERATOR RPM)
    # rpm's name for the Debian architecture (data/targets.json), else the
    # processor by uname -m's name
    include(cmake/targets.cmake)
    daydate_target(CPACK_RPM_PACKAGE_ARCHITECTURE "${architecture}" rpm)
    if(NOT CPACK_RPM_PACKAGE_ARCHITECTURE)
      string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} CPACK_RPM_PACKAGE_ARCHITECTURE)
    endif()
    set(CPACK_RPM_FILE_NAME
        ${PROJECT_NAME}-${PROJECT_VERSION}-${DAYDATE_RPM_RELEASE}.${CPACK_RPM_PACKAGE_ARCHITECTURE}.rpm)
    list(APPEND package_files ${CPACK_RPM_FILE_NAME})
  else()
    daydate_lacks("the .rpm" rpm)
  endif()
  # The .deb, made by dpkg-deb from the staged install (cmake/cpack-external.cmake)
  if(DPKG_DEB_PROGRAM)
    daydate_packing(dpkg_deb ${DPKG_DEB_PROGRAM})
    daydate_packing(deb_architecture ${architecture})
    daydate_packing(deb_file ${PROJECT_NAME}_${DAYDATE_DEB_VERSION}_${architecture}.deb)
    list(APPEND package_files ${packing_deb_file})
    if(notices)
      set(buildinfo_for ${packing_deb_file})
      set(buildinfo_name ${PROJECT_NAME}_${DAYDATE_DEB_VERSION}_${architecture}.buildinfo)
      list(APPEND package_files ${buildinfo_name})
    endif()
    if(NOT static)
      # a dynamic program depends on the libraries it links, which dpkg-shlibdeps names
      find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
      if(DPKG_SHLIBDEPS_PROGRAM)
        daydate_packing(dpkg_shlibdeps ${DPKG_SHLIBDEPS_PROGRAM})
      else()
        daydate_lacks("the Debian package's dependencies" dpkg-dev)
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
daydate_packing(description "${description}")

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
set(CPACK_RPM_PACKAGE_LICENSE ${daydate_spdx})
daydate_packing(spdx_licence ${PROJECT_BINARY_DIR}/spdx-licence)
daydate_packing(bundled ${PROJECT_BINARY_DIR}/bundled)
set(CPACK_RPM_PACKAGE_URL "${rpm_homepage}")
# the release, 1 or a rebuild's N+1, stands in CPACK_RPM_FILE_NAME above too
set(CPACK_RPM_PACKAGE_RELEASE ${DAYDATE_RPM_RELEASE})
# %changelog, from CHANGELOG
daydate_rpm_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG rpm_changelog)
daydate_write(${PROJECT_BINARY_DIR}/rpm-changelog "${rpm_changelog}")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
daydate_packing(rpm_changelog ${CPACK_RPM_CHANGELOG_FILE})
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
