# SPDX-License-Identifier: MIT
#
# What configure decided for packing, read from packing.json
# (CPACK_DAYDATE_PACKING, written by cmake/package.cmake): included by the
# cpack-*.cmake scripts that cpack runs.
#
# daydate_packing(KEY...) sets packing_KEY to each entry KEY: a string as it
# is, an array as a list, "" where configure wrote none (the Linux entries in
# a Windows build, say).
function(daydate_packing)
  file(READ "${CPACK_DAYDATE_PACKING}" packing)
  foreach(key IN LISTS ARGN)
    set(value "")
    string(JSON type ERROR_VARIABLE missing TYPE "${packing}" ${key})
    if(type STREQUAL "ARRAY")
      string(JSON count LENGTH "${packing}" ${key})
      if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(at RANGE ${last})
          string(JSON item GET "${packing}" ${key} ${at})
          list(APPEND value "${item}")
        endforeach()
      endif()
    elseif(NOT missing)
      string(JSON value GET "${packing}" ${key})
    endif()
    set(packing_${key} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()
