# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The Debian copyright file, in the machine-readable format (the Linux
# build's alone)
if(NOT WINDOWS AND NOT WASI)
  file(READ "${LICENSE}" expat)
  string(REGEX REPLACE "\n+$" "" expat "${expat}")
  # the holders, from the licence's own copyright line; then its text alone
  if(NOT expat MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "${LICENSE} has no copyright line")
  endif()
  set(own "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^.*\nCopyright [^\n]*\n\n" "" expat "${expat}")
  string(REPLACE "\n\n" "\n.\n" expat "${expat}")
  indent(expat " ${expat}" " ")
  # a Comment's text: each line indented, a blank one as a full stop
  function(formatted out text)
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    indent(text " ${text}" " ")
    set(${out} "${text}" PARENT_SCOPE)
  endfunction()

  set(holders "${own}")
  set(licences "Expat")
  set(paragraphs "")
  set(names)
  foreach(b IN LISTS linked_bodies)
    list(APPEND holders "${${b}_copyright}")
    list(APPEND names "${${b}_name}")
    string(APPEND licences " and ${${b}_dep5}")
    list(JOIN ${b}_linked ", " files)
    source_of(source ${b})
    string(REPLACE "\n" " " source "${source}")
    if(b IN_LIST offer_bodies)
      set(source "from the publisher, by the written offer above, and at ${HOMEPAGE}; also ${source}")
    endif()
    from_of(from ${b})
    if(from)
      set(from " from ${from}")
    endif()
    string(APPEND paragraphs "\nLicense: ${${b}_dep5}\n")
    set(body_text "")
    if(${b}_common)
      set(body_text "On Debian systems, the complete text of the licence is in\n/usr/share/common-licenses/${${b}_common}.\n\n")
    endif()
    # the texts that Debian does not keep, an exception's among them
    set(texts ${${b}_texts})
    if(${b}_common)
      list(REMOVE_ITEM texts ${${b}_common})
    endif()
    foreach(t IN LISTS texts)
      file(READ "${TEXTS}/${t}" body)
      string(APPEND body_text "${body}\n\n")
    endforeach()
    formatted(body_text "${body_text}")
    string(APPEND paragraphs "${body_text}\n")
    string(APPEND paragraphs "Comment: Linked into the program: ${${b}_name} ${${b}_version}\n"
                             " (${files})${from}.\n Its source: ${source}\n")
  endforeach()
  list(REMOVE_DUPLICATES holders)
  list(JOIN holders "\n " holders)
  list(JOIN names ";\n- " names)
  set(about "The program, usr/bin/${NAME}, is built from these files alone, and links into
itself the code of others that the License paragraphs below name:
- ${names}.
The License field above gives the licence of the package as a whole.

The source of ${NAME} ${VERSION} is its source tarball, ${NAME}-${VERSION}.tar.gz,
which the publisher puts at the address in Source, beside the packages (the
SHA256SUMS there names it); it builds the program again, as its README.md
and doc/development.md say.")
  written_offer(offer)
  if(offer)
    string(APPEND about "\n\nA written offer of the sources\n\n${offer}")
  endif()
  formatted(about "${about}")
  set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}
Upstream-Contact: ${CONTACT}
Source: ${HOMEPAGE}
Copyright: ${holders}
License: ${licences}
Comment:
${about}

Files: *
Copyright: ${own}
License: Expat

License: Expat
${expat}
${paragraphs}")
  file(WRITE "${OUT}/copyright" "${copyright}")
endif()

