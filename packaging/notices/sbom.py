# SPDX-License-Identifier: MIT
"""The SBOMs: CycloneDX 1.5 documents, one beside each binary package.

components() gives, from what the link took in, the program and every body
of code linked into it, with its version, its licence as SPDX names it, its
Debian source package as a package URL, the files that the link took from
it and whether statically (sbom-components.json, written at build time).
document() wraps them, when cpack has made a package, in the document of
that package."""

import re

from . import licences, texts


def purl_encode(text):
    """text percent-encoded but for the characters that need it nowhere:
    letters, digits, . - _ ~ and :"""
    return "".join(chr(b) if re.match(r"[A-Za-z0-9._~:-]", chr(b)) else "%%%02X" % b
                   for b in text.encode("utf-8"))


def purl(kind, namespace, name, version, **qualifiers):
    """A package URL in its canonical form:
    pkg:TYPE/NAMESPACE/NAME@VERSION?QUALIFIERS, the type in lower case, each
    other part percent-encoded, and the qualifiers, KEY=VALUE each, sorted by
    key; an empty value leaves its qualifier out."""
    url = ("pkg:%s/" % kind).lower()
    if namespace:
        url += purl_encode(namespace) + "/"
    url += "%s@%s" % (purl_encode(name), purl_encode(version))
    pairs = sorted("%s=%s" % (key.lower(), purl_encode(value))
                   for key, value in qualifiers.items() if value != "")
    if pairs:
        url += "?" + "&".join(pairs)
    return url


def distro(os_release="/etc/os-release"):
    """The Debian release that the packages come from, as a purl's distro
    names it (debian-12), from this machine's os-release; "" elsewhere."""
    try:
        with open(os_release, encoding="utf-8") as f:
            lines = [line.rstrip("\n") for line in f if re.match(r"^(ID|VERSION_ID)=", line)]
    except OSError:
        return ""
    joined = ";".join(lines)
    version = re.search(r'VERSION_ID="?([0-9]+)', joined)
    if re.search(r'(^|;)ID="?debian"?(;|$)', joined) and version:
        return "debian-" + version.group(1)
    return ""


def _property(name, value):
    return {"name": name, "value": value}


def components(config, linked, os_release="/etc/os-release"):
    """The program and the bodies of code linked into it, and what depends
    on what."""
    name, version = config["name"], config["version"]
    program = {"type": "application", "bom-ref": name, "name": name, "version": version,
               "licenses": [{"expression": licences.DAYDATE_SPDX}], "properties": [],
               "purl": purl("generic", "", name, version),
               "externalReferences": [{"type": "website", "url": config["homepage"]}]}
    found = [program]
    release = distro(os_release)
    for b in linked["bodies"]:
        row = licences.BODIES[b["key"]]
        source = b.get("source_package", b["key"])
        # one reference for each body, where two come from one source
        # package; the version of the code Debian's, with its revision,
        # where it came from a Debian package
        c = {"type": "library", "scope": "required", "bom-ref": b["key"], "name": source,
             "version": b.get("source_version", b["version"]), "description": row["name"],
             "licenses": [{"expression": row["spdx"]}], "copyright": row["copyright"],
             "properties": []}
        if "source_package" in b:
            c["purl"] = purl("deb", "debian", source, b["source_version"], arch="source",
                             distro=release)
            c["properties"].append(_property("daydate:debian-packages", ", ".join(b["packages"])))
        c["properties"].append(_property("daydate:linking", "static" if texts.linked_statically(b)
                                         else "start files only"))
        c["properties"].append(_property("daydate:linked", ", ".join(b["linked"])))
        found.append(c)
    refs = [b["key"] for b in linked["bodies"]]
    dependencies = [{"ref": name, "dependsOn": refs}] + [{"ref": r, "dependsOn": []} for r in refs]
    return {"components": found, "dependencies": dependencies}
