# SPDX-License-Identifier: MIT
#
# Cross-compiles daydate as a WebAssembly module for WASI (preview 1),
# daydate.wasm, with Debian's clang 14, wasi-libc and LLVM's libc++ for
# wasm32, and runs its tests under Node.js's WASI where Node.js 18 or newer
# is installed:
#
#   sudo apt-get install clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 \
#       libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
#
# CMake 3.25 knows no WASI platform: the module is built as for a bare
# system (Generic), and WASI stands for it here, as later CMake versions
# set it.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(WASI 1)

# Debian's clang finds wasi-libc and libc++ for wasm32 in its multiarch
# folders (/usr/include/wasm32-wasi, /usr/lib/wasm32-wasi) by itself: a
# --sysroot would hide them. For wasm32-wasi it links libc++ by default.
set(CMAKE_CXX_COMPILER clang++-14)
# cached, so that tools/release finds the target whose C library it checks
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi CACHE STRING "The target that clang compiles for")
# the linker that clang runs, named for the record of the toolchain
find_program(CMAKE_LINKER NAMES wasm-ld-14 wasm-ld)

# clang runs binaryen's wasm-opt on the module after a link with an
# optimisation option, wherever it finds one: the bytes would depend on
# whether that is installed, and on its version. The link ends with -O0,
# which clang reads as the last word on it: wasm-opt is never run, and the
# objects stay as they were compiled.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -O0 <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The suite runs the module under Node.js's WASI, through the project's own
# launcher, which runs it alike on Node.js 18 and newer (tests/wasi-run.cjs);
# Node.js 18 is the oldest that it is tested on (tests/debian-node fetches
# Debian 12's own).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(NODE_PROGRAM node)
  if(NODE_PROGRAM)
    execute_process(COMMAND ${NODE_PROGRAM} --version OUTPUT_VARIABLE node_version
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REGEX REPLACE "^v" "" node_version "${node_version}")
    if(node_version VERSION_GREATER_EQUAL 18)
      cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH top)
      set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_PROGRAM} ${top}/tests/wasi-run.cjs)
    endif()
  endif()
endif()
