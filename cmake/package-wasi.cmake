# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The WebAssembly module's packages, its .zip and the npm package
# (cmake/package.cmake includes it).

# The module, daydate.wasm, for any WASI runtime: a .zip of it with a
# README that says how to run it, the licence, the notices and how to report
# a problem (SECURITY.md, with the publisher's address); and an npm
# package, whose daydate command runs it under Node.js's WASI
# (wasi/daydate.cjs), made by npm pack from the same files, a
# package.json of this version and the launcher (cmake/cpack-external.cmake).
install(TARGETS daydate RUNTIME DESTINATION . COMPONENT program)
install(FILES wasi/README.md LICENSE ${notices} ${PROJECT_BINARY_DIR}/SECURITY.md
        DESTINATION . COMPONENT program)
# package.json names the licence of what the module holds, which the
# notices find from the link (cmake/notices/npm.cmake); without them, only
# daydate's own
if(NOT notices)
  block()
    set(NAME ${PROJECT_NAME})
    set(VERSION ${PROJECT_VERSION})
    set(LICENCE ${daydate_spdx})
    configure_file(wasi/package.json.in package.json @ONLY)
  endblock()
endif()
install(FILES ${PROJECT_BINARY_DIR}/package.json wasi/launch.cjs DESTINATION . COMPONENT npm)
install(PROGRAMS wasi/daydate.cjs DESTINATION . COMPONENT npm)
daydate_zip(wasm32-wasi)
if(NPM_PROGRAM)
  set(CPACK_DAYDATE_NPM ${NPM_PROGRAM})
  set(CPACK_DAYDATE_NPM_FILE ${PROJECT_NAME}-${PROJECT_VERSION}.tgz)
  set(CPACK_DAYDATE_EXTERNAL_COMPONENTS program npm)
  list(APPEND package_files ${CPACK_DAYDATE_NPM_FILE})
else()
  message(STATUS "daydate: no npm package among the packages: npm is missing")
endif()
