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
  set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}
Upstream-Contact: ${CONTACT}
Source: the source tarball ${NAME}-${VERSION}.tar.gz, published with this
 package (the SHA256SUMS beside it names it); it builds the program again,
 as its README.md and doc/development.md say.

Files: *
Copyright: ${own}
License: Expat
")
  set(holders "${own}")
  set(licences "Expat")
  set(paragraphs "")
  foreach(b IN LISTS linked_bodies)
    list(APPEND holders "${${b}_copyright}")
    string(APPEND licences " and ${${b}_dep5}")
    list(JOIN ${b}_linked ", " files)
    source_of(source ${b})
    string(REPLACE "\n" " " source "${source}")
    from_of(from ${b})
    if(from)
      set(from " from ${from}")
    endif()
    string(APPEND paragraphs "\nLicense: ${${b}_dep5}\n")
    if(${b}_common)
      string(APPEND paragraphs " On Debian systems, the complete text of the licence is in\n"
                               " /usr/share/common-licenses/${${b}_common}.\n")
    else()
      set(first ON)
      foreach(t IN LISTS ${b}_texts)
        file(READ "${TEXTS}/${t}" body)
        string(REGEX REPLACE "\n+$" "" body "${body}")
        string(REPLACE "\n\n" "\n.\n" body "${body}")
        indent(body " ${body}" " ")
        if(NOT first)
          string(APPEND paragraphs " .\n")
        endif()
        set(first OFF)
        string(APPEND paragraphs "${body}\n")
      endforeach()
    endif()
    string(APPEND paragraphs "Comment: Linked into the program: ${${b}_name} ${${b}_version}\n"
                             " (${files})${from}.\n Its source: ${source}\n")
  endforeach()
  list(REMOVE_DUPLICATES holders)
  list(JOIN holders "\n " holders)
  string(APPEND copyright "
Files: usr/bin/${NAME}
Copyright: ${holders}
License: ${licences}
Comment: The program links the code of others named below into itself.

License: Expat
${expat}
${paragraphs}")
  file(WRITE "${OUT}/copyright" "${copyright}")
endif()

