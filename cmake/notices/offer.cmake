# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# What the program holds statically, and the written offer of the sources
# that the LGPL asks for it (LGPL-2.1 section 6(c)).
#
# static_bodies: the bodies of code linked in from an archive, in the table's
# order. offer_bodies: those of them whose licence asks that their source go
# with the program (b_source_needed). written_offer(OUT): the offer, in lines
# of at most 76 characters, empty where no body needs one.

function(linked_statically out b)    # whether a file of body b is an archive
  set(found OFF)
  foreach(f IN LISTS ${b}_linked)
    if(f MATCHES "\\.a(\\(|$)")          # libx.a, or libx.a(member.o)
      set(found ON)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(static_bodies)
set(offer_bodies)
foreach(b IN LISTS linked_bodies)
  linked_statically(static ${b})
  if(static)
    list(APPEND static_bodies ${b})
    if(${b}_source_needed)
      list(APPEND offer_bodies ${b})
    endif()
  endif()
endforeach()

# the exact source that the offer names for body b
function(offered_source out b)
  if(DEFINED ${b}_source_package)
    set(s "${${b}_source_package}")
    set(v "${${b}_source_version}")
    string(REGEX REPLACE "^[0-9]+:" "" file_version "${v}")
    set(${out} "Debian's source package ${s}, version ${v}\n(${s}_${file_version}.dsc and the files that it names)" PARENT_SCOPE)
  else()
    set(${out} "the source of ${${b}_name} ${${b}_version} from which the library that the compiler linked was built" PARENT_SCOPE)
  endif()
endfunction()

function(written_offer out)
  if(NOT offer_bodies)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(names)
  set(sources)
  set(pointers "")
  foreach(b IN LISTS offer_bodies)
    list(APPEND names "- ${${b}_name} ${${b}_version}")
    offered_source(source ${b})
    string(REPLACE "\n" "\n  " source "${source}")
    list(APPEND sources "- of ${${b}_name}:\n  ${source},")
    if(DEFINED ${b}_source_package)
      set(s "${${b}_source_package}")
      set(v "${${b}_source_version}")
      string(REPLACE "+" "%2B" url_version "${v}")
      string(REPLACE ":" "%3A" url_version "${url_version}")
      string(APPEND pointers "- apt-get source ${s}=${v}\n- https://snapshot.debian.org/package/${s}/${url_version}/\n")
    endif()
  endforeach()
  list(JOIN names "\n" names)
  list(JOIN sources "\n" sources)
  set(text "The program of ${NAME} ${VERSION} holds, linked in statically:
${names}

For at least three years from the release of ${NAME} ${VERSION} on ${RELEASED},
that is until ${OFFER_UNTIL}, its publisher,

  ${CONTACT}

will give anyone who has received this program, on request to that address,
the complete corresponding machine-readable source code, on a medium
customarily used for software interchange, for a charge no more than the
cost of physically performing this distribution:

${sources}
- of ${NAME} ${VERSION} itself: its source tarball, ${NAME}-${VERSION}.tar.gz,
  from which the program can be built and relinked with a changed library.

The publisher also puts these sources where it puts the packages:
${HOMEPAGE}
")
  if(pointers)
    string(APPEND text "
Debian's archive keeps the same source packages, which these commands and
pages fetch; they are further pointers, not part of this offer, and no one
but the publisher is bound to keep them:
${pointers}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
