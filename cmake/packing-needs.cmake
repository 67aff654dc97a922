# SPDX-License-Identifier: MIT
#
# What packing needs beyond what the program's build and its suite need (CMake,
# a C++ compiler, Python 3's standard library and git). A build without one of
# these leaves out what it gives; configure says in one line what it leaves
# out, and packing stops, naming the Debian packages of all that is missing in
# one install line (cmake/cpack-generator.cmake). cmake/package.cmake
# includes it, before the parts that read what it finds:
#
#   daydate_notices_python   the notices' Python can read dpkg's packages
#                            (python3-debian), or this system has no dpkg
#   daydate_unit_tests       the notices' unit tests can run (pytest,
#                            python3-debian and the licence-expression library)
#   MANDOC_PROGRAM           mandoc, which checks the manual page
#
# daydate_lacks(WHAT PACKAGE...) records that the build leaves out WHAT for
# want of the Debian packages: the parts that find their own tools (rpmbuild,
# npm) call it too, and cmake/package.cmake says it all in one line.
set(DAYDATE_LACKS "")
set(DAYDATE_LEFT_OUT "")
function(daydate_lacks what)
  set(lacks ${DAYDATE_LACKS} ${ARGN})
  list(REMOVE_DUPLICATES lacks)
  list(JOIN ARGN ", " packages)
  set(DAYDATE_LACKS ${lacks} PARENT_SCOPE)
  set(DAYDATE_LEFT_OUT ${DAYDATE_LEFT_OUT} "${what} (${packages})" PARENT_SCOPE)
endfunction()

# Whether the notices' Python imports the module
function(daydate_python_imports result module)
  execute_process(COMMAND ${DAYDATE_PYTHON} -c "import ${module}"
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} OFF PARENT_SCOPE)
  else()
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()

# The notices read dpkg's packages where there is a dpkg (Debian's systems)
find_program(DPKG_PROGRAM dpkg)
set(daydate_notices_python ON)
if(DPKG_PROGRAM)
  daydate_python_imports(daydate_notices_python debian.deb822)
  if(NOT daydate_notices_python)
    daydate_lacks("the third-party notices, the copyright file, the SBOMs and the record of the build"
                  python3-debian)
  endif()
  # dpkg-parsechangelog checks CHANGELOG (CMakeLists.txt), and the record of
  # the build names dpkg-dev's tools
  if(NOT DPKG_PARSECHANGELOG_PROGRAM)
    daydate_lacks("CHANGELOG's check" dpkg-dev)
  endif()
endif()

# the notices' unit tests run by pytest, and read what the notices write
# with python3-debian and the licence-expression library
set(lacking)
foreach(pair "pytest;python3-pytest" "debian.copyright;python3-debian"
        "license_expression;python3-license-expression")
  list(GET pair 0 module)
  list(GET pair 1 package)
  daydate_python_imports(imports ${module})
  if(NOT imports)
    list(APPEND lacking ${package})
  endif()
endforeach()
set(daydate_unit_tests ON)
if(lacking)
  set(daydate_unit_tests OFF)
  daydate_lacks("the notices' unit tests, notices.unit" ${lacking})
endif()

find_program(MANDOC_PROGRAM mandoc)
if(NOT MANDOC_PROGRAM)
  daydate_lacks("the manual page's check, daydate.Manual" mandoc)
endif()
