# Installation and packages: a Debian package and a tarball on Linux, a .zip
# on Windows. Every build of a commit gives the same bytes: time stamps come
# from SOURCE_DATE_EPOCH, or else from the time of the checkout's last commit.

# Directories that the install makes get these modes whatever the umask
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

if(WIN32)
  # Windows users find the program at the top, with texts in CR LF that
  # Notepad reads: a guide for Windows users, the licence and the changelog.
  install(TARGETS daydate RUNTIME DESTINATION . COMPONENT program)
  foreach(text windows/README.txt LICENSE CHANGELOG)
    file(READ ${text} content)
    string(REPLACE "\n" "\r\n" content "${content}")
    get_filename_component(name ${text} NAME_WE)
    file(WRITE ${PROJECT_BINARY_DIR}/${name}.txt "${content}")
    install(FILES ${PROJECT_BINARY_DIR}/${name}.txt DESTINATION . COMPONENT program)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
  endforeach()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_DAYDATE_COMPONENTS program)
else()
  install(TARGETS daydate COMPONENT program)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
  install(FILES LICENSE CHANGELOG DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT texts)

  # The manual page and the changelog are compressed with gzip -9n, which
  # records neither a name nor a time. Debian's package holds the changelog
  # and the licence under the names that its policy gives them.
  find_program(GZIP_PROGRAM gzip)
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
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright
          COMPONENT debian EXCLUDE_FROM_ALL)
  if(static)
    install(FILES cmake/lintian-overrides RENAME ${PROJECT_NAME}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            COMPONENT debian EXCLUDE_FROM_ALL)
  endif()

  set(CPACK_GENERATOR TGZ)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(RPMBUILD_PROGRAM rpmbuild)
    if(RPMBUILD_PROGRAM)
      list(PREPEND CPACK_GENERATOR RPM)
    else()
      message(STATUS "daydate: no .rpm among the packages: rpmbuild (Debian's rpm) is missing")
    endif()
    list(PREPEND CPACK_GENERATOR DEB)
  endif()
  string(TOLOWER ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}
         CPACK_PACKAGE_FILE_NAME)
  # the tarball holds what cmake --install puts in place, the package its own
  set(CPACK_DAYDATE_COMPONENTS program texts)
  set(CPACK_DAYDATE_DEB_COMPONENTS program debian)
  set(CPACK_STRIP_FILES ON)

  set(DAYDATE_MAINTAINER "The daydate authors <daydate@daydate.invalid>" CACHE STRING
      "The Maintainer field of the Debian package: whoever publishes it")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DAYDATE_MAINTAINER})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(description [[
daydate reads one day number from standard input and writes one line to
standard output: the date that lies that many days after 22 January 2006, as
day, month and year (10 gives 1.02.2006). Day numbers -21 to 37 give the
dates from 1 January to 28 February 2006.

It is started once per query and reads no arguments, environment or files.]])
  # Debian marks a blank line of the description with a full stop
  string(REPLACE "\n\n" "\n.\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")

  # The .rpm holds what the tarball holds, the program as CPack stripped it
  # for the .deb, and owns no folder but its own.
  string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
  string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  # an RPM summary starts with a capital
  set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
  set(CPACK_RPM_PACKAGE_LICENSE MIT)
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${description}")
  set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
      /usr/${CMAKE_INSTALL_MANDIR} /usr/${CMAKE_INSTALL_MANDIR}/man1)
  # no second strip, no debug package or its links; the build time is SOURCE_DATE_EPOCH,
  # no file is newer, and the build host is the same for every build
  string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${DAYDATE_MAINTAINER}"
    "%define __os_install_post %{nil}"
    "%define debug_package %{nil}"
    "%define _build_id_links none"
    "%define use_source_date_epoch_as_buildtime 1"
    "%define clamp_mtime_to_source_date_epoch 1"
    "%define _buildhost reproducible")

  if(NOT static)
    # a dynamic program depends on the libraries it links, which dpkg-shlibdeps names
    find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
    if(DPKG_SHLIBDEPS_PROGRAM)
      set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    else()
      message(STATUS "daydate: the Debian package names no dependencies: dpkg-shlibdeps is missing")
    endif()
  endif()
endif()

set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_VENDOR "The daydate authors")
set(CPACK_VERBATIM_VARIABLES ON)

# The time that the packages record.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_DAYDATE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    # the project's own checkout, not one that the source tree lies in
    if(top AND top STREQUAL source)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE CPACK_DAYDATE_SOURCE_DATE_EPOCH
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
endif()
if(NOT CPACK_DAYDATE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(STATUS "daydate: packages record the time they are made: "
                 "set SOURCE_DATE_EPOCH for the same bytes from every build")
  unset(CPACK_DAYDATE_SOURCE_DATE_EPOCH)
endif()

set(CPACK_DAYDATE_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-rpm-times.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-deb-modes.cmake)
include(CPack)
