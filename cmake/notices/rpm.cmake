# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# What the .rpm and the npm package say of the code in their program
# (spdx-licence, bundled): its licence, as one SPDX expression, daydate's own
# and that of each body linked in; and, one a line, each body linked in from
# an archive as Provides: bundled(NAME) = VERSION names it, with Debian's
# revision where the code came from a Debian package.
licence_expression(expression ${linked_bodies})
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
  # with the Debian revision, where it is a revision of that version
  set(version "${${b}_version}")
  if(DEFINED ${b}_source_version AND "${${b}_source_version}" MATCHES "^([0-9]+:)?([^-]+)-[^-]+$"
     AND CMAKE_MATCH_2 STREQUAL version)
    set(version "${${b}_source_version}")
  endif()
  foreach(name IN LISTS names)
    string(APPEND bundled "bundled(${name}) = ${version}\n")
  endforeach()
endforeach()
file(WRITE "${OUT}/bundled" "${bundled}")
