# SPDX-License-Identifier: MIT
#
# Run by cpack for its External generator (CPACK_EXTERNAL_PACKAGE_SCRIPT):
# the Debian package, made by dpkg-deb from the staged install, and the
# source tarball, made by git archive from the last commit; in the
# WebAssembly build, the npm package, made by npm pack from the staged install,
# and the page as a release file of its own.
#
# Why dpkg-deb and not CPack's own DEB generator: that generator (CMake 3.25)
# has no Built-Using field, which a statically linked program must carry to
# name the sources of the libraries inside it, and it writes the .deb's own
# ar members with the modes of the builder's umask, so two builds of one
# commit gave other bytes. dpkg-deb, Debian's own tool, writes both as
# Debian's tools read them; what it needs (DEBIAN/control, md5sums, the
# installed size) is written here.
# what configure decided (cmake/package.cmake)
include("${CMAKE_CURRENT_LIST_DIR}/cpack-packing.cmake")
daydate_packing(deb_file dpkg_deb deb_architecture dpkg_shlibdeps description binary_dir
                maintainer homepage source_tarball git source_dir source_rpm_file rpmbuild
                rpm_recipe rpm_summary rpm_homepage rpm_changelog spdx_licence bundled
                npm npm_file page_file deb_version rpm_release msi)
set(built)

if(packing_deb_file)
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
  if(packing_dpkg_shlibdeps)
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
    file(WRITE "${work}/debian/control"
         "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
    execute_process(COMMAND "${packing_dpkg_shlibdeps}" -O "-e${root}/usr/bin/daydate"
                    WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE shlibs RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-shlibdeps cannot name the libraries that daydate needs")
    endif()
    if(shlibs MATCHES "shlibs:Depends=([^\n]+)")
      set(depends "Depends: ${CMAKE_MATCH_1}\n")
    endif()
  endif()
  # Built-Using: the sources that the licences ask to be named;
  # Static-Built-Using: every source linked in statically
  set(built_using "")
  foreach(field Built-Using Static-Built-Using)
    string(TOLOWER "${field}" file)
    if(EXISTS "${packing_binary_dir}/${file}")
      file(STRINGS "${packing_binary_dir}/${file}" value)
      if(value)
        string(APPEND built_using "${field}: ${value}\n")
      endif()
    endif()
  endforeach()

  # the extended description: each line indented, a blank one as a full stop
  string(REPLACE "\n" "\n " description " ${packing_description}")
  string(REPLACE "\n \n" "\n .\n" description "${description}")
  file(WRITE "${control}/control"
    "Package: ${CPACK_PACKAGE_NAME}\n"
    "Version: ${packing_deb_version}\n"
    "Architecture: ${packing_deb_architecture}\n"
    "Maintainer: ${packing_maintainer}\n"
    "Installed-Size: ${size}\n"
    "${depends}${built_using}"
    "Section: utils\n"
    "Homepage: ${packing_homepage}\n"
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

  set(deb "${CPACK_TOPLEVEL_DIRECTORY}/${packing_deb_file}")
  execute_process(COMMAND "${packing_dpkg_deb}" --root-owner-group -Zxz --build "${root}" "${deb}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not build ${deb}")
  endif()
  list(APPEND built "${deb}")
endif()

if(packing_source_tarball)
  set(name "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}")
  set(tarball "${CPACK_TOPLEVEL_DIRECTORY}/${name}.tar.gz")
  execute_process(COMMAND "${packing_git}" archive --format=tar.gz "--prefix=${name}/"
                          -o "${tarball}" HEAD
                  WORKING_DIRECTORY "${packing_source_dir}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "git archive could not write ${tarball}")
  endif()
  # the commit's own version: the packages were configured with it
  execute_process(COMMAND "${packing_git}" show HEAD:CMakeLists.txt
                  WORKING_DIRECTORY "${packing_source_dir}" OUTPUT_VARIABLE top)
  include("${packing_source_dir}/cmake/version.cmake")
  daydate_project_version(committed "${top}")
  if(committed STREQUAL "")
    message(FATAL_ERROR "the last commit's CMakeLists.txt names no version in project()")
  endif()
  if(NOT committed STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${name}.tar.gz would hold version ${committed}, the last commit's, "
      "but the build folder was configured for ${CPACK_PACKAGE_VERSION}: configure it again")
  endif()
  list(APPEND built "${tarball}")

  # The source RPM: the rpm recipe, from packaging/daydate.rpm.in, and the
  # source tarball, each with the package's time and the modes of any umask
  if(packing_source_rpm_file)
    set(rpm "${CPACK_TOPLEVEL_DIRECTORY}/source-rpm")
    file(REMOVE_RECURSE "${rpm}")
    file(MAKE_DIRECTORY "${rpm}/sources" "${rpm}/top" "${rpm}/out")
    file(STRINGS "${packing_spdx_licence}" RPM_LICENCE LIMIT_COUNT 1)
    file(STRINGS "${packing_bundled}" bundled)
    set(RPM_PROVIDES "")
    foreach(line IN LISTS bundled)
      string(APPEND RPM_PROVIDES "Provides:       ${line}\n")
    endforeach()
    list(JOIN bundled "\n" RPM_BUNDLED)
    file(READ "${packing_rpm_changelog}" RPM_CHANGELOG)
    # rpm reads % as a macro
    string(REPLACE "%" "%%" RPM_DESCRIPTION "${packing_description}")
    string(REPLACE "%" "%%" RPM_SUMMARY "${packing_rpm_summary}")
    set(RPM_VERSION "${CPACK_PACKAGE_VERSION}")
    set(RPM_RELEASE "${packing_rpm_release}")
    set(RPM_URL "${packing_rpm_homepage}")
    set(RPM_PACKAGER "${packing_maintainer}")
    set(RPM_CONTACT "${packing_maintainer}")
    set(RPM_HOMEPAGE "${packing_rpm_homepage}")
    set(recipe "${rpm}/sources/${CPACK_PACKAGE_NAME}.rpm-recipe")
    configure_file("${packing_rpm_recipe}" "${recipe}" @ONLY)
    file(COPY_FILE "${tarball}" "${rpm}/sources/${name}.tar.gz")
    file(CHMOD "${recipe}" "${rpm}/sources/${name}.tar.gz" PERMISSIONS
         OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
      execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${recipe}" "${rpm}/sources/${name}.tar.gz")
    endif()
    # rpm records the recipe with its macros expanded: its folders are named
    # relative to the one it runs in, the same in every build folder
    execute_process(COMMAND "${packing_rpmbuild}" -bs --quiet
                            --define "_topdir top" --define "_sourcedir sources"
                            --define "_builddir BUILD" --define "_buildrootdir BUILDROOT"
                            --define "_srcrpmdir out"
                            --define "_buildhost reproducible"
                            --define "use_source_date_epoch_as_buildtime 1"
                            --define "clamp_mtime_to_source_date_epoch 1"
                            sources/${CPACK_PACKAGE_NAME}.rpm-recipe
                    WORKING_DIRECTORY "${rpm}" RESULT_VARIABLE failed)
    file(RENAME "${rpm}/out/${packing_source_rpm_file}"
         "${CPACK_TOPLEVEL_DIRECTORY}/${packing_source_rpm_file}" RESULT failed_rename)
    if(failed OR failed_rename)
      message(FATAL_ERROR "rpmbuild -bs could not make ${packing_source_rpm_file}")
    endif()
    list(APPEND built "${CPACK_TOPLEVEL_DIRECTORY}/${packing_source_rpm_file}")
  endif()
endif()

# npm pack gives every file the same time and no owner, and keeps the modes
# that the install gave them (0644, and 0755 for the command). It runs
# offline, with a cache of its own, and asks the registry nothing.
if(packing_npm)
  set(tgz "${CPACK_TOPLEVEL_DIRECTORY}/${packing_npm_file}")
  file(REMOVE "${tgz}")
  execute_process(COMMAND "${packing_npm}" pack --pack-destination "${CPACK_TOPLEVEL_DIRECTORY}"
                          --offline --ignore-scripts --no-update-notifier --no-fund --no-audit
                          --loglevel=warn --cache "${CPACK_TOPLEVEL_DIRECTORY}/npm-cache"
                  WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
                  OUTPUT_VARIABLE packed RESULT_VARIABLE failed)
  if(failed OR NOT EXISTS "${tgz}")
    message(FATAL_ERROR "npm pack could not write ${tgz}:\n${packed}")
  endif()
  list(APPEND built "${tgz}")
endif()

# the page, daydate.html, as the .zip and the npm package hold it
if(packing_page_file)
  set(page "${CPACK_TOPLEVEL_DIRECTORY}/${packing_page_file}")
  file(COPY_FILE "${CPACK_TEMPORARY_DIRECTORY}/daydate.html" "${page}")
  list(APPEND built "${page}")
endif()

# the Windows installer, from the staged install of the program
if(packing_msi)
  include("${CMAKE_CURRENT_LIST_DIR}/cpack-msi.cmake")
endif()

set(CPACK_EXTERNAL_BUILT_PACKAGES ${built})
