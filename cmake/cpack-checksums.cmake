# Run by cpack after each package it makes (CPACK_POST_BUILD_SCRIPTS), before
# it copies the package into the packages folder: the record of the toolchain
# beside the packages, and SHA256SUMS, which covers every package in the
# folder, this one included, and that record, as `sha256sum -c` reads it.
get_filename_component(folder "${CPACK_PACKAGE_DIRECTORY}" ABSOLUTE)
if(CPACK_DAYDATE_BUILDINFO AND EXISTS "${CPACK_DAYDATE_BUILDINFO}")
  configure_file("${CPACK_DAYDATE_BUILDINFO}" "${folder}/${CPACK_DAYDATE_BUILDINFO_NAME}" COPYONLY)
endif()
set(patterns "*.deb" "*.rpm" "*.tar.gz" "*.zip" "*.buildinfo")
list(TRANSFORM patterns PREPEND "${folder}/" OUTPUT_VARIABLE globs)
file(GLOB present ${globs})
set(packages)
# The External generator (the .deb and the source tarball) also leaves a
# description of the components, which is no package; the packages that
# cpack makes after it (the tarball always) take it away.
file(GLOB descriptions "${folder}/*.json")
if(descriptions)
  file(REMOVE ${descriptions})
endif()
foreach(path IN LISTS present CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  if(path MATCHES "\\.json$")
    continue()
  elseif(NOT name IN_LIST packages)
    list(APPEND packages "${name}")
    set(at_${name} "${path}")
  endif()
endforeach()
# the copy that cpack is about to put in place counts, not an older one
foreach(path IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${path}" NAME)
  set(at_${name} "${path}")
endforeach()
list(SORT packages)
set(sums "")
foreach(name IN LISTS packages)
  file(SHA256 "${at_${name}}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${folder}/SHA256SUMS" "${sums}")
