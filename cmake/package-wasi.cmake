# SPDX-License-Identifier: MIT
#
# The WebAssembly module's packages, its .zip, the npm package and the page
# (cmake/package.cmake includes it).

# The page, daydate.html: one file that runs the module in a browser, with
# one script, the page's WASI host (wasi/host.js) and its own code
# (wasi/page.js), which holds the module packed (wasi/page.py), made again
# after each link.
set(page_parts ${PROJECT_SOURCE_DIR}/wasi/daydate.html.in ${PROJECT_SOURCE_DIR}/wasi/host.js
               ${PROJECT_SOURCE_DIR}/wasi/page.js ${PROJECT_SOURCE_DIR}/wasi/page.py)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/daydate.html
  COMMAND ${DAYDATE_PYTHON} ${PROJECT_SOURCE_DIR}/wasi/page.py
          --template ${PROJECT_SOURCE_DIR}/wasi/daydate.html.in --host ${PROJECT_SOURCE_DIR}/wasi/host.js
          --script ${PROJECT_SOURCE_DIR}/wasi/page.js --module $<TARGET_FILE:daydate>
          --version ${PROJECT_VERSION} --output ${PROJECT_BINARY_DIR}/daydate.html
  DEPENDS daydate ${page_parts}
  VERBATIM)
add_custom_target(page ALL DEPENDS ${PROJECT_BINARY_DIR}/daydate.html)

# The module, daydate.wasm, for any WASI runtime: a .zip of it with a
# README that says how to run it, the licence, the notices and how to report
# a problem (SECURITY.md, with the publisher's address); and an npm
# package, whose daydate command runs it under Node.js with the page's WASI
# host (wasi/daydate.cjs), made by npm pack from the same files, a
# package.json of this version and the host (cmake/cpack-external.cmake).
# Both hold the page, which is also a release file of its own,
# daydate-VERSION.html, with its SBOM.
install(TARGETS daydate RUNTIME DESTINATION . COMPONENT program)
install(FILES wasi/README.md LICENSE ${notices} ${PROJECT_BINARY_DIR}/SECURITY.md
        ${PROJECT_BINARY_DIR}/daydate.html DESTINATION . COMPONENT program)
# package.json names the licence of what the module holds, which the
# notices find from the link (packaging/notices/texts.py); without them, only
# daydate's own
if(NOT notices)
  block()
    set(NAME ${PROJECT_NAME})
    set(VERSION ${PROJECT_VERSION})
    set(LICENCE ${daydate_spdx})
    configure_file(wasi/package.json.in package.json @ONLY)
  endblock()
endif()
install(FILES ${PROJECT_BINARY_DIR}/package.json wasi/host.js DESTINATION . COMPONENT npm)
install(PROGRAMS wasi/daydate.cjs DESTINATION . COMPONENT npm)
daydate_zip(wasm32-wasi)
daydate_packing(page_file ${PROJECT_NAME}-${PROJECT_VERSION}.html)
list(APPEND package_files ${packing_page_file})
if(NPM_PROGRAM)
  daydate_packing(npm ${NPM_PROGRAM})
  daydate_packing(npm_file ${PROJECT_NAME}-${PROJECT_VERSION}.tgz)
  daydate_packing(external_components LIST program npm)
  list(APPEND package_files ${packing_npm_file})
else()
  daydate_packing(external_components LIST program)
  # the module builds and its suite runs without npm; packing stops
  # (cmake/packing-needs.cmake)
  daydate_lacks("the npm package" npm)
endif()
