# What the .rpm says of the code in its program (spdx-licence, bundled):
# its licence, as one SPDX expression, daydate's own (MIT) and that of each
# body linked in; and, one a line, each body linked in from an archive as
# Provides: bundled(NAME) = VERSION names it.
set(expression "MIT")
foreach(b IN LISTS linked_bodies)
  set(term "${${b}_spdx}")
  if(term MATCHES " OR ")
    set(term "(${term})")
  endif()
  string(APPEND expression " AND ${term}")
endforeach()
file(WRITE "${OUT}/spdx-licence" "${expression}\n")

set(bundled "")
foreach(b IN LISTS static_bodies)
  if(${b}_part_of)
    continue()                        # bundled with the body it is part of
  endif()
  set(names ${${b}_bundled})
  if(NOT names)
    string(TOLOWER "${b}" names)
  endif()
  foreach(name IN LISTS names)
    string(APPEND bundled "bundled(${name}) = ${${b}_version}\n")
  endforeach()
endforeach()
file(WRITE "${OUT}/bundled" "${bundled}")
