# SPDX-License-Identifier: MIT
#
# The Windows package, the .zip (cmake/package.cmake includes it).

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
daydate_zip(win32)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer, daydate-VERSION-win32.msi, of the same files: made by wixl
# and msibuild (cmake/cpack-msi.cmake), with faketime for the time it records
find_program(WIXL_PROGRAM wixl)
find_program(MSIBUILD_PROGRAM msibuild)
find_program(MSIEXTRACT_PROGRAM msiextract)
find_program(FAKETIME_PROGRAM faketime)
if(WIXL_PROGRAM AND MSIBUILD_PROGRAM AND MSIEXTRACT_PROGRAM AND FAKETIME_PROGRAM)
  daydate_packing(msi ${PROJECT_NAME}-${PROJECT_VERSION}-win32.msi)
  daydate_packing(wixl ${WIXL_PROGRAM})
  daydate_packing(msibuild ${MSIBUILD_PROGRAM})
  daydate_packing(msiextract ${MSIEXTRACT_PROGRAM})      # for its SBOM
  daydate_packing(faketime ${FAKETIME_PROGRAM})
  daydate_packing(external_components LIST program)
  list(APPEND package_files ${packing_msi})
else()
  message(STATUS "daydate: no installer (.msi) among the packages: wixl, msibuild, msiextract or faketime "
                 "is missing (apt-get install wixl msitools faketime)")
endif()
