# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# Writes the SBOM of one package: daydate_sbom(FILE PACKAGE PROGRAM SBOM), FILE
# the package as cpack made it, PACKAGE its name, PROGRAM the path of the
# program in it, as its own tool lists it, SBOM the document to write. A
# CycloneDX 1.5 document: the package (its name, version, SHA-256 and
# publisher) and, from sbom-components.json, the program, with the file
# that it is in the package (its path and SHA-256, read from the package
# itself), and every body of code linked into it. Its time is the package's
# (SOURCE_DATE_EPOCH, which cpack-generator.cmake sets), its serial number a
# name-based UUID of the package's bytes, so the same package gets the same
# document.

# the SHA-256 of the file PATH in the package FILE (a .deb, an .rpm, a tarball
# or a .zip, which CMake's libarchive reads); stops where the package lacks it
function(daydate_packaged_sum out file path)
  if(file MATCHES "\\.html$")       # the page holds the module that it was made from
    file(SHA256 "${CPACK_DAYDATE_BINARY_DIR}/${path}" sum)
    set(${out} "${sum}" PARENT_SCOPE)
    return()
  endif()
  set(unpacked "${CPACK_DAYDATE_BINARY_DIR}/CMakeFiles/sbom-unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${file}" DESTINATION "${unpacked}")
  if(file MATCHES "\\.deb$")           # an ar archive of the files' own tarball
    file(GLOB data "${unpacked}/data.tar.*")
    file(ARCHIVE_EXTRACT INPUT "${data}" DESTINATION "${unpacked}")
  endif()
  string(REGEX REPLACE "^/" "" relative "${path}")
  if(NOT EXISTS "${unpacked}/${relative}" OR IS_DIRECTORY "${unpacked}/${relative}")
    message(FATAL_ERROR "the SBOM of ${file} names the program ${path}, which the package does not hold")
  endif()
  file(SHA256 "${unpacked}/${relative}" sum)
  file(REMOVE_RECURSE "${unpacked}")
  set(${out} "${sum}" PARENT_SCOPE)
endfunction()

function(daydate_sbom file package program_path sbom)
  file(READ "${CPACK_DAYDATE_SBOM_COMPONENTS}" parts)
  file(SHA256 "${file}" sum)
  string(TIMESTAMP time "%Y-%m-%dT%H:%M:%SZ" UTC)
  # the namespace of URLs (RFC 4122), for the package's URL at the publisher's
  string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8
         NAME "${CPACK_DAYDATE_HOMEPAGE}${package}#sha256=${sum}" TYPE SHA1)
  string(TOLOWER "${serial}" serial)
  if(NOT CPACK_DAYDATE_MAINTAINER MATCHES "^(.*) <(.*)>$")
    message(FATAL_ERROR "the publisher \"${CPACK_DAYDATE_MAINTAINER}\" is not \"Name <address>\"")
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(address "${CMAKE_MATCH_2}")
  # the .deb's own version, which a rebuild changes (VERSION+bN)
  set(version "${CPACK_PACKAGE_VERSION}")
  if(package MATCHES "\\.deb$")
    set(version "${CPACK_DAYDATE_DEB_VERSION}")
  endif()
  # the values are checked at configure: none holds a quote or a backslash
  set(bom "{
  \"bomFormat\": \"CycloneDX\",
  \"specVersion\": \"1.5\",
  \"serialNumber\": \"urn:uuid:${serial}\",
  \"version\": 1,
  \"metadata\": {
    \"timestamp\": \"${time}\",
    \"component\": {
      \"type\": \"application\",
      \"bom-ref\": \"package\",
      \"name\": \"${CPACK_PACKAGE_NAME}\",
      \"version\": \"${version}\",
      \"description\": \"the package ${package}\",
      \"hashes\": [{\"alg\": \"SHA-256\", \"content\": \"${sum}\"}],
      \"externalReferences\": [{\"type\": \"distribution\", \"url\": \"${CPACK_DAYDATE_HOMEPAGE}\"}]
    },
    \"supplier\": {
      \"name\": \"${name}\",
      \"url\": [\"${CPACK_DAYDATE_HOMEPAGE}\"],
      \"contact\": [{\"email\": \"${address}\"}]
    }
  }
}")
  string(JSON components GET "${parts}" components)
  string(JSON dependencies GET "${parts}" dependencies)
  # the program's file, by its path in the package
  daydate_packaged_sum(program_sum "${file}" "${program_path}")
  string(JSON components SET "${components}" 0 components "[{
    \"type\": \"file\", \"bom-ref\": \"file\", \"name\": \"${program_path}\",
    \"hashes\": [{\"alg\": \"SHA-256\", \"content\": \"${program_sum}\"}]}]")
  string(JSON bom SET "${bom}" components "${components}")
  string(JSON program GET "${components}" 0 bom-ref)
  string(JSON dependencies SET "${dependencies}" 999999
         "{\"ref\": \"package\", \"dependsOn\": [\"${program}\"]}")
  string(JSON bom SET "${bom}" dependencies "${dependencies}")
  file(WRITE "${sbom}" "${bom}\n")
endfunction()
