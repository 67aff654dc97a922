# Run by cpack after each package it makes (CPACK_POST_BUILD_SCRIPTS), before
# it copies the package into the packages folder: the record of the toolchain
# beside the packages, and SHA256SUMS, which covers every file of the packages
# folder that configure named (CPACK_DAYDATE_PACKAGE_FILES, also listed in
# the build folder's package-files) and that is there by now, this package
# included, as `sha256sum -c` reads it.
get_filename_component(folder "${CPACK_PACKAGE_DIRECTORY}" ABSOLUTE)
if(CPACK_DAYDATE_BUILDINFO AND EXISTS "${CPACK_DAYDATE_BUILDINFO}")
  configure_file("${CPACK_DAYDATE_BUILDINFO}" "${folder}/${CPACK_DAYDATE_BUILDINFO_NAME}" COPYONLY)
endif()
# The External generator (the .deb and the source tarball) also leaves a
# description of the components, which is no package; the packages that
# cpack makes after it (the tarball always) take it away.
file(GLOB descriptions "${folder}/*.json")
if(descriptions)
  file(REMOVE ${descriptions})
endif()
# the copy that cpack is about to put in place counts, not an older one
foreach(path IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  if(name MATCHES "\\.json$")
    continue()
  elseif(NOT name IN_LIST CPACK_DAYDATE_PACKAGE_FILES)
    message(FATAL_ERROR "cpack made ${name}, which configure did not name in package-files")
  endif()
  set(at_${name} "${path}")
endforeach()
set(sums "")
foreach(name IN LISTS CPACK_DAYDATE_PACKAGE_FILES)
  if(name STREQUAL "SHA256SUMS")
    continue()
  elseif(NOT DEFINED at_${name} AND EXISTS "${folder}/${name}")
    set(at_${name} "${folder}/${name}")
  endif()
  if(DEFINED at_${name})
    file(SHA256 "${at_${name}}" sum)
    string(APPEND sums "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")
