# SPDX-License-Identifier: MIT
#
# The toolchain that a layout in link/hotpath.ld is made for: the compiler
# and its version, and the versions of the C library and of the C++ library,
# as the compiler's own macros give them (GCC and Clang), in one line:
#
#   daydate_toolchain(out)   ->   GNU 12.2.0, glibc 2.36, libstdc++ 20220819
#
# The configure keeps it in DAYDATE_TOOLCHAIN, which tools/hotpath records in
# the script for each of its builds.

function(daydate_toolchain out)
  set(probe ${PROJECT_BINARY_DIR}/CMakeFiles/daydate-toolchain.cpp)
  file(WRITE ${probe} "#include <cstddef>\n#include <cstdio>\n"
    "daydate_glibc __GLIBC__ __GLIBC_MINOR__\n"
    "daydate_libstdcxx __GLIBCXX__\n"
    "daydate_libcxx _LIBCPP_VERSION\n")
  separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -P ${probe}
                  OUTPUT_VARIABLE macros ERROR_QUIET)
  set(c "an unknown C library")
  if(macros MATCHES "daydate_glibc ([0-9]+) ([0-9]+)")
    set(c "glibc ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
  endif()
  set(cxx "an unknown C++ library")
  if(macros MATCHES "daydate_libstdcxx ([0-9]+)")
    set(cxx "libstdc++ ${CMAKE_MATCH_1}")
  elseif(macros MATCHES "daydate_libcxx ([0-9]+)")
    set(cxx "libc++ ${CMAKE_MATCH_1}")
  endif()
  set(${out} "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}, ${c}, ${cxx}" PARENT_SCOPE)
endfunction()
