# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# THIRD-PARTY-NOTICES (on Windows THIRD-PARTY-NOTICES.txt, in CR LF): each
# body of code that the program links, with its version, its licence, what
# the licence asks and where its source is, then the licence texts.
# the names of the notices and of daydate's own licence beside them: the
# .zip holds LICENSE as LICENSE.txt
if(WINDOWS)
  set(notices_name "THIRD-PARTY-NOTICES.txt")
  set(licence_name "LICENSE.txt")
else()
  set(notices_name "THIRD-PARTY-NOTICES")
  set(licence_name "LICENSE")
endif()
set(title "Code of others in ${NAME} ${VERSION}")
string(LENGTH "${title}" length)
string(REPEAT "=" ${length} rule)
set(text "${title}\n${rule}\n\n")
string(APPEND text
"${NAME} itself is under the MIT licence (${licence_name}). Its program links
code of others into itself; this file names each body of it, with its
version, its licence and what that licence asks of whoever passes the program
on, says where the sources are, and holds the licence texts that must go with
it.
")
# a Linux build for another processor that links its cross compiler's
# runtime (cmake/linux-cross.cmake) says so
if(CROSS_RUNTIME_OF AND CROSS_RUNTIME_RELEASED STREQUAL "yes")
  string(APPEND text "
This build links the C library and GCC runtime that Debian's cross
compiler for ${CROSS_RUNTIME_OF} brings, built once for the cross toolchain, not the
newest that Debian releases for ${CROSS_RUNTIME_OF}: it may lack their later fixes.
")
elseif(CROSS_RUNTIME_OF)
  string(APPEND text "
This build links the C library and GCC runtime that Debian's cross
compiler for ${CROSS_RUNTIME_OF} brings, built once for the cross toolchain:
Debian 12 does not release ${CROSS_RUNTIME_OF}, and so has no runtime of its own
for it, nor its security updates.
")
endif()
set(n 0)
set(texts)
foreach(b IN LISTS linked_bodies)
  math(EXPR n "${n} + 1")
  list(JOIN ${b}_linked ", " files)
  indent(asks "${${b}_asks}" "   ")
  source_of(source ${b})
  if(b IN_LIST offer_bodies)
    set(source "from the publisher, by the written offer below, and at\n${HOMEPAGE};\nalso ${source}")
  endif()
  indent(source "${source}" "               ")
  from_of(from ${b})
  string(APPEND text "\n${n}. ${${b}_name} ${${b}_version}\n")
  string(APPEND text "   Linked in:  ${files}\n")
  if(from)
    string(APPEND text "   From:       ${from}\n")
  endif()
  string(APPEND text "   Copyright:  ${${b}_copyright}\n")
  string(APPEND text "   Licence:    ${${b}_spdx}\n")
  string(APPEND text "   Its source: ${source}\n\n   ${asks}\n")
  list(APPEND texts ${${b}_texts})
endforeach()
string(APPEND text "
Where the sources are

- ${NAME} ${VERSION}: its source tarball, ${NAME}-${VERSION}.tar.gz, which is
  published with this package (the SHA256SUMS beside the Linux packages names
  it); its README.md and doc/development.md say how to build the program
  from it, with any C and C++ library.
")
foreach(b IN LISTS linked_bodies)
  source_of(source ${b})
  indent(source "${source}" "  ")
  string(APPEND text "- ${${b}_name} ${${b}_version}: ${source}\n")
endforeach()
list(REMOVE_DUPLICATES texts)
written_offer(offer)
if(offer)
  string(APPEND text "\n\nA written offer of the sources\n------------------------------\n\n${offer}")
endif()
foreach(t IN LISTS texts)
  file(READ "${TEXTS}/${t}" body)
  set(heading "The text of ${t}")
  string(LENGTH "${heading}" length)
  string(REPEAT "-" ${length} underline)
  string(APPEND text "\n\n${heading}\n${underline}\n\n${body}")
endforeach()
if(WINDOWS)
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE "${OUT}/${notices_name}" "${text}")

