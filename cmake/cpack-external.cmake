# Run by cpack for its External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT):
# the Debian package, made by dpkg-deb from the staged install, and the
# source tarball, made by git archive from the last commit; in the
# WebAssembly build, the npm package, made by npm pack from the staged install.
#
# Why dpkg-deb and not CPack's own DEB generator: that generator (CMake 3.25)
# has no Built-Using field, which a statically linked program must carry to
# name the sources of the libraries inside it, and it writes the .deb's own
# ar members with the modes of the builder's umask, so two builds of one
# commit gave other bytes. dpkg-deb, Debian's own tool, writes both as
# Debian's tools read them; what it needs (DEBIAN/control, md5sums, the
# installed size) is written here.
set(built)

if(CPACK_DAYDATE_DEB)
  set(root "${CPACK_TEMPORARY_DIRECTORY}")
  set(control "${root}/DEBIAN")
  file(MAKE_DIRECTORY "${control}")

  # md5sums and the installed size, in KiB, as dpkg-gencontrol counts it:
  # each file rounded up, one for each folder
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
  list(FILTER files EXCLUDE REGEX "^DEBIAN/")
  list(SORT files)
  set(md5sums "")
  set(size 0)
  foreach(f ${files})
    file(MD5 "${root}/${f}" md5)
    string(APPEND md5sums "${md5}  ${f}\n")
    file(SIZE "${root}/${f}" bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
  endforeach()
  list(LENGTH folders all)
  list(LENGTH files only_files)
  math(EXPR size "${size} + ${all} - ${only_files}")

  # a dynamic program depends on the libraries it links
  set(depends "")
  if(CPACK_DAYDATE_DPKG_SHLIBDEPS)
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
    file(WRITE "${work}/debian/control"
         "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
    execute_process(COMMAND "${CPACK_DAYDATE_DPKG_SHLIBDEPS}" -O "-e${root}/usr/bin/daydate"
                    WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE shlibs RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-shlibdeps cannot name the libraries that daydate needs")
    endif()
    if(shlibs MATCHES "shlibs:Depends=([^\n]+)")
      set(depends "Depends: ${CMAKE_MATCH_1}\n")
    endif()
  endif()
  set(built_using "")
  if(EXISTS "${CPACK_DAYDATE_BINARY_DIR}/built-using")
    file(STRINGS "${CPACK_DAYDATE_BINARY_DIR}/built-using" value)
    if(value)
      set(built_using "Built-Using: ${value}\n")
    endif()
  endif()

  # the extended description: each line indented, a blank one as a full stop
  string(REPLACE "\n" "\n " description " ${CPACK_DAYDATE_DESCRIPTION}")
  string(REPLACE "\n \n" "\n .\n" description "${description}")
  file(WRITE "${control}/control"
    "Package: ${CPACK_PACKAGE_NAME}\n"
    "Version: ${CPACK_PACKAGE_VERSION}\n"
    "Architecture: ${CPACK_DAYDATE_DEB_ARCHITECTURE}\n"
    "Maintainer: ${CPACK_DAYDATE_MAINTAINER}\n"
    "Installed-Size: ${size}\n"
    "${depends}${built_using}"
    "Section: utils\n"
    "Priority: optional\n"
    "Description: ${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n"
    "${description}\n")
  file(WRITE "${control}/md5sums" "${md5sums}")
  # the staged root and DEBIAN/, made under the umask of whoever builds
  file(CHMOD "${root}" "${control}" DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  file(CHMOD "${control}/control" "${control}/md5sums" PERMISSIONS
       OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # every staged file and folder, DEBIAN/ and the root it changed included
  include("${CMAKE_CURRENT_LIST_DIR}/cpack-file-times.cmake")
  daydate_stage_times("${root}")

  set(deb "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_DAYDATE_DEB_FILE}")
  execute_process(COMMAND "${CPACK_DAYDATE_DPKG_DEB}" --root-owner-group -Zxz --build "${root}" "${deb}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not build ${deb}")
  endif()
  list(APPEND built "${deb}")
endif()

if(CPACK_DAYDATE_SOURCE_TARBALL)
  set(name "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}")
  set(tarball "${CPACK_TOPLEVEL_DIRECTORY}/${name}.tar.gz")
  execute_process(COMMAND "${CPACK_DAYDATE_GIT}" archive --format=tar.gz "--prefix=${name}/"
                          -o "${tarball}" HEAD
                  WORKING_DIRECTORY "${CPACK_DAYDATE_SOURCE_DIR}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "git archive could not write ${tarball}")
  endif()
  # the commit's own version: the packages were configured with it
  execute_process(COMMAND "${CPACK_DAYDATE_GIT}" show HEAD:CMakeLists.txt
                  WORKING_DIRECTORY "${CPACK_DAYDATE_SOURCE_DIR}" OUTPUT_VARIABLE top)
  if(NOT top MATCHES "project\\(${CPACK_PACKAGE_NAME} VERSION ([^ \n)]+)")
    message(FATAL_ERROR "the last commit's CMakeLists.txt names no version in project()")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${name}.tar.gz would hold version ${CMAKE_MATCH_1}, the last commit's, "
      "but the build folder was configured for ${CPACK_PACKAGE_VERSION}: configure it again")
  endif()
  list(APPEND built "${tarball}")
endif()

# npm pack gives every file the same time and no owner, and keeps the modes
# that the install gave them (0644, and 0755 for the command). It runs
# offline, with a cache of its own, and asks the registry nothing.
if(CPACK_DAYDATE_NPM)
  set(tgz "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_DAYDATE_NPM_FILE}")
  file(REMOVE "${tgz}")
  execute_process(COMMAND "${CPACK_DAYDATE_NPM}" pack --pack-destination "${CPACK_TOPLEVEL_DIRECTORY}"
                          --offline --ignore-scripts --no-update-notifier --no-fund --no-audit
                          --loglevel=warn --cache "${CPACK_TOPLEVEL_DIRECTORY}/npm-cache"
                  WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
                  OUTPUT_VARIABLE packed RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${tgz}")
    message(FATAL_ERROR "npm pack could not write ${tgz}:\n${packed}")
  endif()
  list(APPEND built "${tgz}")
endif()

set(CPACK_EXTERNAL_BUILT_PACKAGES ${built})
