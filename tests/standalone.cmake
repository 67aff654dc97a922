# SPDX-License-Identifier: MIT
#
# Checks that the Windows program runs on its own: a PE32 console program for
# Intel 80386 that imports no DLL beyond those Windows itself has, that
# carries a version resource with the project's version and a copyright
# line, and an application manifest that asks to run as whoever starts it.
#
#   cmake -DOBJDUMP=... -DPYTHON=python3 -DPROGRAM=daydate.exe -DVERSION=1.2.3 \
#         -DDESCRIPTION=... -P standalone.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/c-locale.cmake)
execute_process(COMMAND ${OBJDUMP} -p -h ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAM}")
endif()
if(NOT dump MATCHES "file format pei-i386")
  message(FATAL_ERROR "${PROGRAM} is not a PE32 program for Intel 80386")
endif()
if(NOT dump MATCHES "Subsystem[ \t]+0*3[ \t]+\\(Windows CUI\\)")
  message(FATAL_ERROR "${PROGRAM} is not a console program")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
set(imports)
foreach(line ${lines})
  string(REPLACE "DLL Name: " "" dll "${line}")
  list(APPEND imports ${dll})
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|msvcrt|advapi32|user32|ntdll)\\.dll$")
    message(FATAL_ERROR "${PROGRAM} needs ${dll}, which Windows does not have")
  endif()
endforeach()
list(JOIN imports ", " imports)
message(STATUS "${PROGRAM} imports only ${imports}")

# The version resource: the fixed part, then the strings, each a UTF-16 name
# and value that Explorer shows in the program's properties.
if(NOT dump MATCHES "\n +[0-9]+ \\.rsrc +([0-9a-f]+) +([0-9a-f]+) +[0-9a-f]+ +([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAM} has no resource section")
endif()
math(EXPR size "0x${CMAKE_MATCH_1}")
set(address ${CMAKE_MATCH_2})
math(EXPR offset "0x${CMAKE_MATCH_3}")
file(READ ${PROGRAM} resources OFFSET ${offset} LIMIT ${size} HEX)

function(hex32 out value)
  math(EXPR value "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "0000000" value "${value}")
  string(REGEX MATCH "........$" value "${value}")
  # little-endian
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" value "${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
function(utf16 out text)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${out} ${hex} PARENT_SCOPE)
endfunction()

string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
hex32(ms "(${major} << 16) | ${minor}")
hex32(ls "${patch} << 16")
# signature, structure version, file version, product version
if(NOT resources MATCHES "bd04effe00000100${ms}${ls}${ms}${ls}")
  message(FATAL_ERROR "${PROGRAM}: the version resource does not give ${VERSION} as numbers")
endif()
foreach(entry "FileDescription=daydate: ${DESCRIPTION}" "ProductName=daydate"
        "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "OriginalFilename=daydate.exe")
  string(REGEX MATCH "^[^=]+" name "${entry}")
  string(REGEX REPLACE "^[^=]+=" "" value "${entry}")
  utf16(name_hex "${name}")
  utf16(value_hex "${value}")
  # each string ends in a zero character, and the value starts on a 4-byte boundary
  if(NOT resources MATCHES "${name_hex}0000(0000)?${value_hex}0000")
    message(FATAL_ERROR "${PROGRAM}: the version resource does not give ${name} as ${value}")
  endif()
endforeach()
# the copyright, whatever its years and holders, as a copyright line
utf16(name_hex "LegalCopyright")
utf16(value_hex "Copyright ")
if(NOT resources MATCHES "${name_hex}0000(0000)?${value_hex}")
  message(FATAL_ERROR "${PROGRAM}: the version resource's LegalCopyright does not begin with Copyright")
endif()
message(STATUS "${PROGRAM} gives its version as ${VERSION}, and a copyright line")

# The manifest: resource type 24 (RT_MANIFEST), name 1, the one that Windows
# reads when it starts the program; its data, found by its address relative
# to the image, must be XML that asks for asInvoker.
if(NOT dump MATCHES "\nImageBase[ \t]+([0-9a-f]+)")
  message(FATAL_ERROR "${OBJDUMP} gives no image base for ${PROGRAM}")
endif()
math(EXPR section_rva "0x${address} - 0x${CMAKE_MATCH_1}")
set(entry "[^\n]*\n")
if(NOT dump MATCHES "Entry: ID: 0x000018,${entry}${entry}[0-9a-f]+ +Entry: ID: 0x000001,${entry}${entry}${entry}[0-9a-f]+ +Leaf: Addr: 0x([0-9a-f]+), Size: 0x([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAM} has no application manifest (RT_MANIFEST 1)")
endif()
math(EXPR manifest_offset "${offset} + 0x${CMAKE_MATCH_1} - ${section_rva}")
math(EXPR manifest_size "0x${CMAKE_MATCH_2}")
file(READ ${PROGRAM} manifest OFFSET ${manifest_offset} LIMIT ${manifest_size})
string(RANDOM LENGTH 8 tag)
set(copy ${CMAKE_CURRENT_BINARY_DIR}/daydate-manifest-${tag}.xml)
file(WRITE ${copy} "${manifest}")
execute_process(COMMAND ${PYTHON} -c [[
import sys, xml.etree.ElementTree as tree
asm = "{urn:schemas-microsoft-com:asm.v2}"
try:
    manifest = tree.parse(sys.argv[1])
except tree.ParseError as e:
    sys.exit("the manifest is not well-formed XML: %s" % e)
level = manifest.find(
    ".//%strustInfo/%ssecurity/%srequestedPrivileges/%srequestedExecutionLevel" % ((asm,) * 4))
if level is None or level.attrib != {"level": "asInvoker", "uiAccess": "false"}:
    sys.exit("the manifest does not ask for asInvoker without uiAccess")
]] ${copy} RESULT_VARIABLE failed ERROR_VARIABLE why)
file(REMOVE ${copy})
if(failed)
  message(FATAL_ERROR "${PROGRAM}: ${why}")
endif()
message(STATUS "${PROGRAM} carries a manifest that asks to run as invoked")
