# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Writes the notices of the code of others that the link put into daydate,
# found from the link map, not from a list: every archive member and object
# file that the map names from outside the build, grouped by the body of code
# that it belongs to (on Debian, by the source package of the package that
# installed it), with its version, its licence and what that licence asks.
#
#   cmake -DMAP=daydate.map -DOUT=DIR -DWINDOWS=ON|OFF -DWASI=ON|OFF
#         -DVERSION=... -DNAME=... -DCONTACT="Name <address>" -DHOMEPAGE=URL
#         -DRELEASED="1 May 2026" -DOFFER_UNTIL="1 May 2029" -DLICENSE=LICENSE
#         -DTEXTS=licenses -DTOOLS=path;... -DBUILD_DIR=...
#         -DCOMPILER_VERSION=... -DARCH=... [-DNPM_MANIFEST=wasi/package.json.in]
#         -P notices.cmake
#
# Writes into OUT: THIRD-PARTY-NOTICES (Windows: THIRD-PARTY-NOTICES.txt, in
# CR LF), the Debian copyright file (copyright; not for Windows or the
# WebAssembly module), the Debian packages whose source is linked in and
# must be named (built-using) and all those linked in statically
# (static-built-using), the toolchain that made the program, as a Debian
# .buildinfo names it (buildinfo), and the build's own packages among it, one
# a line (build-depends), the .rpm's licence and what it bundles
# (spdx-licence, bundled), the components of the SBOM
# (sbom-components.json) and, given NPM_MANIFEST, the npm package's
# package.json, with the same licence. Each is
# written by a file of its own in cmake/notices/, from what the link took in
# (cmake/notices/linked.cmake), the table of licences (cmake/licences.cmake)
# and that of the terms of archive members (cmake/members.txt).

include(${CMAKE_CURRENT_LIST_DIR}/c-locale.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/licences.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/linked.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/offer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/third-party-notices.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/built-using.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/copyright.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/buildinfo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/rpm.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/npm.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices/sbom.cmake)
