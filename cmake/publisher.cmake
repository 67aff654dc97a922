# SPDX-FileCopyrightText: 2026 The daydate authors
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
# placeholders, and say so.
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
set(DAYDATE_CONTACT "${default_contact}" CACHE STRING
    "Who publishes the packages, as \"Name <address>\": takes reports and requests for the sources")
set(DAYDATE_HOMEPAGE "${placeholder_homepage}" CACHE STRING
    "Where the publisher puts the packages and their sources (http:// or https://)")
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
if(placeholders)
  list(JOIN placeholders " and " placeholders)
  message(STATUS "daydate: the packages name placeholders for their publisher: "
                 "configure with ${placeholders}")
endif()
# rpm reads % as a macro
string(REPLACE "%" "%%" rpm_homepage "${DAYDATE_HOMEPAGE}")
