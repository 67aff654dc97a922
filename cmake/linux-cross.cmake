# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# Cross-compiles daydate for Linux on another processor with Debian's cross
# compiler, and runs its suite under qemu-user. The target is a Debian
# architecture in the cache variable DAYDATE_TARGET, which the presets
# linux-ARCH set:
#
#   cmake --workflow --preset linux-arm64
#   cmake -B build/arm64 --toolchain cmake/linux-cross.cmake -DDAYDATE_TARGET=arm64
#
# The program is linked against the newest C and C++ runtime that Debian
# ships for the target: its multiarch packages (libc6-dev:ARCH and
# libstdc++-N-dev:ARCH), where they are installed, rather than the older
# copies that the cross compiler brings (libc6-dev-ARCH-cross, built once
# for the cross toolchain); without them, the cross compiler's own, and the
# configure says so.

# The target's compiler, uname -m and qemu-user's name: its row of
# cmake/targets.txt
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
# try_compile and try_run read this file again, with the target
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DAYDATE_TARGET)
daydate_target(gnu_type "${DAYDATE_TARGET}" gnu)
daydate_target(processor "${DAYDATE_TARGET}" uname)
daydate_target(qemu "${DAYDATE_TARGET}" qemu)
if(NOT gnu_type)
  daydate_targets(known)
  list(JOIN known ", " known)
  message(FATAL_ERROR "cmake/linux-cross.cmake builds for the Debian architecture in "
    "DAYDATE_TARGET, one of ${known} (cmake/targets.txt); it is '${DAYDATE_TARGET}'")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
find_program(DAYDATE_CROSS_CXX ${gnu_type}-g++ NO_CACHE)
if(NOT DAYDATE_CROSS_CXX)
  string(REPLACE "_" "-" package "g++-${gnu_type}")
  message(FATAL_ERROR "no ${gnu_type}-g++ to build for ${DAYDATE_TARGET}: "
    "sudo apt-get install ${package}")
endif()
set(CMAKE_CXX_COMPILER ${DAYDATE_CROSS_CXX})

# The multiarch runtime, where its packages are installed: the C library
# from /usr/lib/MULTIARCH, the GCC runtime and its headers from
# /usr/lib/gcc/GNU_TYPE/N, the C++ headers from /usr/include, and nothing
# from the cross compiler's own folders.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
                OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
                OUTPUT_VARIABLE gcc_major OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "\\..*" "" gcc_major "${gcc_major}")
set(libc /usr/lib/${multiarch}/libc.a)
set(gcc_lib /usr/lib/gcc/${gnu_type}/${gcc_major})
set(cxx_include /usr/include/${multiarch}/c++/${gcc_major})
if(EXISTS ${libc} AND EXISTS ${gcc_lib}/libstdc++.a AND EXISTS ${gcc_lib}/include
   AND EXISTS ${cxx_include})
  set(CMAKE_CXX_FLAGS_INIT "-nostdinc -isystem /usr/include/c++/${gcc_major} -isystem ${cxx_include} -isystem /usr/include/c++/${gcc_major}/backward -isystem ${gcc_lib}/include -isystem /usr/include/${multiarch} -isystem /usr/include")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-B/usr/lib/${multiarch}/ -B${gcc_lib}/ -L${gcc_lib} -L/usr/lib/${multiarch}")
else()
  # said once a configure, which reads this file more than once, and not
  # in the configure checks'
  get_property(checking GLOBAL PROPERTY IN_TRY_COMPILE)
  get_property(said GLOBAL PROPERTY DAYDATE_CROSS_RUNTIME_SAID)
  if(NOT checking AND NOT said)
    message(STATUS "daydate: linking the cross compiler's own C and C++ runtime, not Debian's "
      "newest for ${DAYDATE_TARGET}: libc6-dev:${DAYDATE_TARGET} and "
      "libstdc++-${gcc_major}-dev:${DAYDATE_TARGET} are not installed")
    set_property(GLOBAL PROPERTY DAYDATE_CROSS_RUNTIME_SAID ON)
  endif()
endif()

# The suite, and the configure checks that run what they link, run the
# program under qemu-user, where it is installed.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(DAYDATE_QEMU qemu-${qemu}-static NO_CACHE)
  if(DAYDATE_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DAYDATE_QEMU})
  endif()
endif()
