# Checks that the Windows program runs on its own: a PE32 console program for
# Intel 80386 that imports no DLL beyond those Windows itself has, and that
# carries a version resource with the project's version.
#
#   cmake -DOBJDUMP=... -DPROGRAM=daydate.exe -DVERSION=1.2.3 -DDESCRIPTION=... \
#         -P standalone.cmake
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
if(NOT dump MATCHES "\n +[0-9]+ \\.rsrc +([0-9a-f]+) +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+)")
  message(FATAL_ERROR "${PROGRAM} has no resource section")
endif()
math(EXPR size "0x${CMAKE_MATCH_1}")
math(EXPR offset "0x${CMAKE_MATCH_2}")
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
message(STATUS "${PROGRAM} gives its version as ${VERSION}")
