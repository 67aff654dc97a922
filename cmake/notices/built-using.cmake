# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# Built-Using: the Debian source packages whose code is linked in from an
# archive and whose licence asks that their source be named; Static-Built-Using:
# every Debian source package whose code is linked in from an archive
set(built_using)
set(static_built_using)
foreach(b IN LISTS static_bodies)
  if(DEFINED ${b}_source_package)
    list(APPEND static_built_using "${${b}_source_package} (= ${${b}_source_version})")
    if(${b}_source_needed)
      list(APPEND built_using "${${b}_source_package} (= ${${b}_source_version})")
    endif()
  endif()
endforeach()
list(JOIN built_using ", " built_using)
file(WRITE "${OUT}/built-using" "${built_using}\n")
list(REMOVE_DUPLICATES static_built_using)
list(JOIN static_built_using ", " static_built_using)
file(WRITE "${OUT}/static-built-using" "${static_built_using}\n")
