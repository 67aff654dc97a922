# SPDX-FileCopyrightText: 2026 The daydate authors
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
