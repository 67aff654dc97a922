# SPDX-License-Identifier: MIT
#
# The publisher's settings, which the packages name (cmake/package.cmake
# includes it).
#
# Who publishes the packages, and where. The contact takes reports of
# problems and requests for the sources: the .deb's Maintainer, the .rpm's
# Packager, the copyright file's Upstream-Contact, the written offer of the
# sources in the notices and SECURITY.md. The homepage is where the publisher
# puts the packages and their sources: the .rpm's URL, the .deb's Homepage,
# the copyright file's Source, the SBOM and the offer. The defaults are
# placeholders, and say so. An environment variable of the same name, where
# set, gives the default instead: on the first configure, and in a build
# folder whose setting is still the placeholder. So the publisher's settings
# reach every build, the presets' workflows included, which take no -D.
#
# tools/release checks its settings by this very file, in script mode:
#   cmake -DDAYDATE_CONTACT=... -DDAYDATE_HOMEPAGE=... -P cmake/publisher.cmake
# which fails as configure does on a bad value, prints "-- setting NAME=VALUE"
# for both, and "-- placeholder NAME" for each one that is still a placeholder.
set(placeholder_contact "Placeholder Publisher <placeholder@daydate.invalid>")
set(placeholder_homepage "https://daydate.invalid/placeholder/")
set(default_contact "${placeholder_contact}")
# the contact's former name, where it was given
if(DEFINED DAYDATE_MAINTAINER)
  if(NOT DAYDATE_MAINTAINER STREQUAL "The daydate authors <daydate@daydate.invalid>")
    set(default_contact "${DAYDATE_MAINTAINER}")
  endif()
  unset(DAYDATE_MAINTAINER CACHE)
endif()
set(default_homepage "${placeholder_homepage}")
set(contact_doc "Who publishes the packages, as \"Name <address>\": takes reports and requests for the sources")
set(homepage_doc "Where the publisher puts the packages and their sources (http:// or https://)")
foreach(setting IN ITEMS CONTACT HOMEPAGE)
  string(TOLOWER "${setting}" s)
  if(NOT "$ENV{DAYDATE_${setting}}" STREQUAL ""
     AND (NOT DEFINED DAYDATE_${setting} OR DAYDATE_${setting} STREQUAL placeholder_${s}))
    set(DAYDATE_${setting} "$ENV{DAYDATE_${setting}}" CACHE STRING "${${s}_doc}" FORCE)
  endif()
  set(DAYDATE_${setting} "${default_${s}}" CACHE STRING "${${s}_doc}")
endforeach()
# Both go into rpm's macros and shell lines, Debian's fields and the texts:
# one line each, without the characters that rpm, a shell or a field would
# read as more than text (% only as a URL's %XX).
if(NOT DAYDATE_CONTACT MATCHES "^[^<>%,;'\"\\`$\r\n\t]+ <[^<>%,;'\"\\`$ \r\n\t]+@[^<>%,;'\"\\`$ \r\n\t]+>$")
  message(FATAL_ERROR "DAYDATE_CONTACT is \"${DAYDATE_CONTACT}\", which is not one line of "
    "\"Name <address>\" without % , ; ' \" \\ ` $: set it to the publisher's name and address")
endif()
string(REGEX REPLACE "%[0-9A-Fa-f][0-9A-Fa-f]" "" unescaped "${DAYDATE_HOMEPAGE}")
if(NOT DAYDATE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9][A-Za-z0-9._~:/?#@!&()*+,=%-]*$"
   OR unescaped MATCHES "%")
  message(FATAL_ERROR "DAYDATE_HOMEPAGE is \"${DAYDATE_HOMEPAGE}\", which is no http:// or "
    "https:// address of the characters A-Z a-z 0-9 . _ ~ : / ? # @ ! & ( ) * + , = - and %XX")
endif()
set(placeholders)
if(DAYDATE_CONTACT STREQUAL placeholder_contact)
  list(APPEND placeholders "-DDAYDATE_CONTACT=\"Name <address>\"")
endif()
if(DAYDATE_HOMEPAGE STREQUAL placeholder_homepage)
  list(APPEND placeholders "-DDAYDATE_HOMEPAGE=URL")
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  message(STATUS "setting DAYDATE_CONTACT=${DAYDATE_CONTACT}")
  message(STATUS "setting DAYDATE_HOMEPAGE=${DAYDATE_HOMEPAGE}")
  foreach(setting IN LISTS placeholders)
    string(REGEX REPLACE "^-D([A-Z_]+)=.*" "\\1" setting "${setting}")
    message(STATUS "placeholder ${setting}")
  endforeach()
else()
  # packing says it, once the packages are made (cmake/cpack-checksums.cmake):
  # it matters only to whoever publishes them
  list(JOIN placeholders " and " DAYDATE_PLACEHOLDERS)
endif()
# rpm reads % as a macro
string(REPLACE "%" "%%" rpm_homepage "${DAYDATE_HOMEPAGE}")
