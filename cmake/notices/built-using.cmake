# Built-Using: the Debian source packages whose code is linked in from an
# archive and whose licence asks that their source be named
set(built_using)
foreach(b IN LISTS linked_bodies)
  set(from_archive OFF)
  foreach(f IN LISTS ${b}_linked)
    if(f MATCHES "\\.a$")
      set(from_archive ON)
    endif()
  endforeach()
  if(${b}_source_needed AND from_archive AND DEFINED ${b}_source_package)
    list(APPEND built_using "${${b}_source_package} (= ${${b}_source_version})")
  endif()
endforeach()
list(JOIN built_using ", " built_using)
file(WRITE "${OUT}/built-using" "${built_using}\n")

