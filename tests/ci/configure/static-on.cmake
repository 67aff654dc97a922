# SPDX-License-Identifier: MIT
#
# A static link asked for, with a toolchain that cannot make one.
set(CMAKE_CXX_COMPILER "${CMAKE_CURRENT_LIST_DIR}/../no-static-c++" CACHE FILEPATH "")
set(DAYDATE_STATIC ON CACHE STRING "")
