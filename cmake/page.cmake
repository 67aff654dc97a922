# SPDX-License-Identifier: MIT
#
# Writes daydate.html, the page that runs the module in a browser: the
# template wasi/daydate.html.in with the page's WASI host (wasi/host.js)
# inlined and the module itself in base64, so that the page is one file.
# Run at build time, after each link:
#
#   cmake -DTEMPLATE=wasi/daydate.html.in -DHOST=wasi/host.js
#         -DMODULE=daydate.wasm -DVERSION=1.0.0 -DOUTPUT=daydate.html
#         -P cmake/page.cmake
#
# The same module, host and template give the same bytes.
foreach(v TEMPLATE HOST MODULE VERSION OUTPUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "cmake/page.cmake needs -D${v}=")
  endif()
endforeach()

# base64 (RFC 4648), three hexadecimal digits (12 bits) at a time, each
# giving two of its characters: the 4096 pairs are the variables b64_XYZ
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
set(hex 0 1 2 3 4 5 6 7 8 9 a b c d e f)
foreach(high RANGE 63)
  string(SUBSTRING "${alphabet}" ${high} 1 first)
  foreach(low RANGE 63)
    string(SUBSTRING "${alphabet}" ${low} 1 second)
    math(EXPR bits "${high} * 64 + ${low}")
    math(EXPR d1 "${bits} >> 8")
    math(EXPR d2 "(${bits} >> 4) & 15")
    math(EXPR d3 "${bits} & 15")
    list(GET hex ${d1} ${d2} ${d3} digits)
    string(REPLACE ";" "" digits "${digits}")
    set(b64_${digits} "${first}${second}")
  endforeach()
endforeach()

file(READ "${MODULE}" data HEX)
string(LENGTH "${data}" digits)
math(EXPR rest "${digits} % 6")           # 0, 2 or 4: no, one or two bytes past the last three
if(rest EQUAL 2)
  string(APPEND data "0000")
elseif(rest EQUAL 4)
  string(APPEND data "00")
endif()
# a chunk at a time: string(CONFIGURE) cannot parse the whole at once
string(LENGTH "${data}" digits)
set(base64 "")
foreach(at RANGE 0 ${digits} 6000)
  string(SUBSTRING "${data}" ${at} 6000 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f])" "\${b64_\\1}" chunk "${chunk}")
  string(CONFIGURE "${chunk}" chunk)
  string(APPEND base64 "${chunk}")
endforeach()
# the padding: the characters that stand for the zeros appended
if(rest EQUAL 2)
  string(REGEX REPLACE "..$" "==" base64 "${base64}")
elseif(rest EQUAL 4)
  string(REGEX REPLACE ".$" "=" base64 "${base64}")
endif()

file(READ "${HOST}" host)
string(TOLOWER "${host}" lower)
string(FIND "${lower}" "</script" closes)
if(NOT closes EQUAL -1)
  message(FATAL_ERROR "${HOST} holds </script, which would end its script in the page")
endif()
file(READ "${TEMPLATE}" page)
foreach(placeholder PROJECT_VERSION DAYDATE_HOST_JS DAYDATE_MODULE_BASE64)
  string(FIND "${page}" "@${placeholder}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} has no @${placeholder}@")
  endif()
endforeach()
string(REPLACE "@PROJECT_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@DAYDATE_MODULE_BASE64@" "${base64}" page "${page}")
string(REPLACE "@DAYDATE_HOST_JS@" "${host}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
