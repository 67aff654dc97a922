# Writes the SBOM of one package: daydate_sbom(FILE PACKAGE SBOM), FILE the
# package as cpack made it, PACKAGE its name, SBOM the document to write. A
# CycloneDX 1.5 document: the package (its name, version, SHA-256 and
# publisher) and, from sbom-components.json, the program and every body of
# code linked into it. Its time is the package's (SOURCE_DATE_EPOCH, which
# cpack-generator.cmake sets), its serial number a name-based UUID of the
# package's bytes, so the same package gets the same document.
function(daydate_sbom file package sbom)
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
      \"version\": \"${CPACK_PACKAGE_VERSION}\",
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
  string(JSON bom SET "${bom}" components "${components}")
  string(JSON program GET "${components}" 0 bom-ref)
  string(JSON dependencies SET "${dependencies}" 999999
         "{\"ref\": \"package\", \"dependsOn\": [\"${program}\"]}")
  string(JSON bom SET "${bom}" dependencies "${dependencies}")
  file(WRITE "${sbom}" "${bom}\n")
endfunction()
