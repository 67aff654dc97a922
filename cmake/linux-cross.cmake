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
# releases for the target (below), whatever this machine has installed.

# The target's compiler, uname -m and qemu-user's name: its row of
# data/targets.json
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
    "DAYDATE_TARGET, one of ${known} (data/targets.json); it is '${DAYDATE_TARGET}'")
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

# The runtime linked, DAYDATE_CROSS_RUNTIME:
#   debian  the C library and GCC runtime that Debian releases for the
#           target, at the newest version its archive offers: tools/sysroot
#           downloads their packages into the build folder (DAYDATE_SYSROOT)
#           and the program is built against them alone, so that what it
#           links does not hang on what this machine has installed
#   cross   the copies that the cross compiler brings (libc6-dev-ARCH-cross,
#           built once for the cross toolchain, older): for a target that
#           Debian does not release, or where the archive cannot be reached
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
                OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
                OUTPUT_VARIABLE gcc_major OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "\\..*" "" gcc_major "${gcc_major}")
daydate_target(released "${DAYDATE_TARGET}" debian12)
if(released STREQUAL "yes")
  set(default_runtime debian)
else()
  set(default_runtime cross)
endif()
set(DAYDATE_CROSS_RUNTIME ${default_runtime} CACHE STRING
  "The C and C++ runtime linked: debian (Debian's newest for the target, downloaded) or cross (the cross compiler's own)")
set_property(CACHE DAYDATE_CROSS_RUNTIME PROPERTY STRINGS debian cross)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DAYDATE_CROSS_RUNTIME DAYDATE_SYSROOT)
set(say OFF)
get_property(checking GLOBAL PROPERTY IN_TRY_COMPILE)
get_property(said GLOBAL PROPERTY DAYDATE_CROSS_RUNTIME_SAID)
if(NOT checking AND NOT said)
  set_property(GLOBAL PROPERTY DAYDATE_CROSS_RUNTIME_SAID ON)
  set(say ON)
endif()
if(DAYDATE_CROSS_RUNTIME STREQUAL "debian")
  if(NOT released STREQUAL "yes")
    message(FATAL_ERROR "daydate: Debian 12 releases no C library for ${DAYDATE_TARGET}: "
      "configure with -DDAYDATE_CROSS_RUNTIME=cross")
  endif()
  if(NOT DEFINED DAYDATE_SYSROOT)
    set(DAYDATE_SYSROOT ${CMAKE_BINARY_DIR}/sysroot)
  endif()
  set(runtime_packages libc6 libc6-dev linux-libc-dev libgcc-s1 libgcc-${gcc_major}-dev
                       libstdc++6 libstdc++-${gcc_major}-dev)
  if(NOT checking)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/sysroot ${DAYDATE_TARGET}
                            ${DAYDATE_SYSROOT} ${runtime_packages}
                    RESULT_VARIABLE failed ERROR_VARIABLE why ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed)
      message(FATAL_ERROR "daydate: cannot have Debian's runtime for ${DAYDATE_TARGET} (${why}); "
        "configure with -DDAYDATE_CROSS_RUNTIME=cross to link the cross compiler's own")
    endif()
  endif()
  set(root ${DAYDATE_SYSROOT}/root)
  set(gcc_lib ${root}/usr/lib/gcc/${gnu_type}/${gcc_major})
  set(CMAKE_CXX_FLAGS_INIT "-nostdinc -isystem ${root}/usr/include/c++/${gcc_major} -isystem ${root}/usr/include/${multiarch}/c++/${gcc_major} -isystem ${root}/usr/include/c++/${gcc_major}/backward -isystem ${gcc_lib}/include -isystem ${root}/usr/include/${multiarch} -isystem ${root}/usr/include")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "--sysroot=${root} -B${root}/usr/lib/${multiarch}/ -B${gcc_lib}/ -L${gcc_lib} -L${root}/usr/lib/${multiarch} -L${root}/lib/${multiarch}")
  # a program that the configure checks link dynamically finds its loader
  # and libraries there when it runs
  set(emulator_options -L ${root})
  if(say)
    file(STRINGS ${DAYDATE_SYSROOT}/packages linked REGEX "^(libc6-dev|libstdc\\+\\+-${gcc_major}-dev)\t")
    list(TRANSFORM linked REPLACE "^([^\t]+)\t([^\t]+)\t.*$" "\\1 \\2")
    list(JOIN linked ", " linked)
    message(STATUS "daydate: linking Debian's runtime for ${DAYDATE_TARGET}: ${linked}")
  endif()
elseif(DAYDATE_CROSS_RUNTIME STREQUAL "cross")
  set(emulator_options)
  # which the notices of every package say (packaging/notices)
  set(DAYDATE_CROSS_RUNTIME_OF "${DAYDATE_TARGET}")
  set(DAYDATE_CROSS_RUNTIME_RELEASED "${released}")
  if(say AND released STREQUAL "yes")
    message(STATUS "daydate: linking the cross compiler's own C and C++ runtime, not Debian's "
      "newest for ${DAYDATE_TARGET}, as DAYDATE_CROSS_RUNTIME=cross asks")
  elseif(say)
    message(STATUS "daydate: linking the cross compiler's own C and C++ runtime: Debian 12 "
      "releases none for ${DAYDATE_TARGET}")
  endif()
else()
  message(FATAL_ERROR "DAYDATE_CROSS_RUNTIME is '${DAYDATE_CROSS_RUNTIME}': debian or cross")
endif()
# The flags above take effect where a build folder is first configured
# (CMAKE_CXX_FLAGS keeps them); a folder configured for another runtime
# would go on linking that one
if(NOT checking)
  set(flags "${CMAKE_CXX_FLAGS_INIT} | ${CMAKE_EXE_LINKER_FLAGS_INIT}")
  if((DEFINED CACHE{DAYDATE_CROSS_FLAGS} AND NOT DAYDATE_CROSS_FLAGS STREQUAL flags)
     OR (DEFINED CACHE{CMAKE_CXX_FLAGS} AND NOT DEFINED CACHE{DAYDATE_CROSS_FLAGS}))
    message(FATAL_ERROR "daydate: ${CMAKE_BINARY_DIR} was configured to link another runtime "
      "than DAYDATE_CROSS_RUNTIME=${DAYDATE_CROSS_RUNTIME} gives: configure a new build folder")
  endif()
  set(DAYDATE_CROSS_FLAGS "${flags}" CACHE INTERNAL "the runtime's flags, as first configured")
endif()

# The suite, and the configure checks that run what they link, run the
# program under qemu-user, where it is installed.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(DAYDATE_QEMU qemu-${qemu}-static NO_CACHE)
  if(DAYDATE_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DAYDATE_QEMU} ${emulator_options})
  endif()
endif()
