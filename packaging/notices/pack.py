# SPDX-License-Identifier: MIT
"""What cpack writes beside each package it makes (cmake/cpack-checksums.cmake
runs it): the record of the build with the package's checksums, the SBOM of
the package, and SHA256SUMS. Configure hands over what it decided in one
file, packing.json (cmake/package.cmake):

  package_files     the files of the packages folder, SHA256SUMS among them
  sbom_programs     {package file: the program's path in it, as its own
                    tool lists it}, for each package that gets an SBOM
  sbom_components   sbom-components.json, which the build wrote
  buildinfo         the record's template (buildinfo), which the build wrote
  buildinfo_for     the package that the record is for
  name, version, homepage, maintainer, binary_dir
"""

import hashlib
import os
import re
import subprocess
import tarfile
import tempfile
import time
import uuid
import zipfile

from . import cmakejson

_DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
_MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def build_date(now=None):
    """The time of the build, as dpkg-genbuildinfo gives it: now, not the
    packages' time (SOURCE_DATE_EPOCH). It is the one line that differs
    between two builds of one commit (doc/reproducible.md)."""
    t = time.gmtime(time.time() if now is None else now)
    return "%s, %02d %s %d %s +0000" % (_DAYS[t.tm_wday], t.tm_mday, _MONTHS[t.tm_mon - 1],
                                        t.tm_year, time.strftime("%H:%M:%S", t))


def record(template, package, name, now=None):
    """The record of the build from its template, with the checksums of
    package (the file) under the name it gets."""
    with open(package, "rb") as f:
        data = f.read()
    size = len(data)
    values = {"DAYDATE_CHECKSUMS_MD5": " %s %d %s" % (hashlib.md5(data).hexdigest(), size, name),
              "DAYDATE_CHECKSUMS_SHA1": " %s %d %s" % (hashlib.sha1(data).hexdigest(), size, name),
              "DAYDATE_CHECKSUMS": " %s %d %s" % (hashlib.sha256(data).hexdigest(), size, name),
              "DAYDATE_BUILD_DATE": build_date(now)}
    return re.sub(r"@([A-Za-z_0-9/.+-]+)@", lambda m: values.get(m.group(1), ""), template)


def packaged_sum(package, path, binary_dir, msiextract="msiextract"):
    """The SHA-256 of the file path in the package: a .deb, an .rpm, a
    tarball, a .zip or an .msi (which msiextract unpacks); the page holds the
    module that it was made from."""
    if package.endswith(".html"):
        return sha256(os.path.join(binary_dir, path))
    content = None
    if package.endswith(".deb"):
        from debian.debfile import DebFile
        data = DebFile(package).data.tgz()
        content = _tar_member(data, path)
    elif package.endswith(".rpm"):
        # rpm's header holds each file's digest, SHA-256 where its algorithm is 8
        out = subprocess.run(["rpm", "-qp", "--queryformat",
                              "%{FILEDIGESTALGO}\n[%{FILENAMES}\t%{FILEDIGESTS}\n]", package],
                             stdout=subprocess.PIPE, check=True).stdout.decode()
        algorithm, *files = out.split("\n")
        digests = dict(line.split("\t", 1) for line in files if "\t" in line)
        if algorithm == "8" and digests.get(path):
            return digests[path]
    elif package.endswith((".tar.gz", ".tgz")):
        with tarfile.open(package) as tar:
            content = _tar_member(tar, path)
    elif package.endswith(".zip"):
        with zipfile.ZipFile(package) as z:
            if path in z.namelist():
                content = z.read(path)
    elif package.endswith(".msi"):
        with tempfile.TemporaryDirectory() as unpacked:
            subprocess.run([msiextract, "-C", unpacked, package], stdout=subprocess.DEVNULL, check=True)
            if os.path.isfile(os.path.join(unpacked, path)):
                with open(os.path.join(unpacked, path), "rb") as f:
                    content = f.read()
    if content is None:
        raise SystemExit("the SBOM of %s names the program %s, which the package does not hold"
                         % (package, path))
    return hashlib.sha256(content).hexdigest()


def _tar_member(tar, path):
    """The bytes of the regular file path (with or without ./) in tar."""
    for member in tar.getmembers():
        if member.isfile() and member.name.lstrip(".").lstrip("/") == path.lstrip("/"):
            return tar.extractfile(member).read()
    return None


def serial_number(homepage, name, digest):
    """The serial number of a package's SBOM: a name-based UUID of the
    homepage, the package's name and its SHA-256, so that the same package
    gets the same document, and a package signed after packing a new one."""
    return "urn:uuid:%s" % uuid.uuid5(uuid.NAMESPACE_URL, "%s%s#sha256=%s" % (homepage, name, digest))


def document(packing, package, name, components, epoch=None):
    """The CycloneDX 1.5 document of package (the file), made under name:
    the package (its name, version, SHA-256 and publisher) and, from the
    build's components, the program, with the file that it is in the
    package (its path and SHA-256, read from the package itself), and every
    body of code linked into it. Its time is the package's
    (SOURCE_DATE_EPOCH), its serial number a name-based UUID of the
    package's bytes, so the same package gets the same document."""
    total = sha256(package)
    homepage = packing["homepage"]
    m = re.match(r"^(.*) <(.*)>$", packing["maintainer"])
    if not m:
        raise SystemExit('the publisher "%s" is not "Name <address>"' % packing["maintainer"])
    stamp = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(time.time() if epoch is None else epoch))
    program = packing["sbom_programs"][name]
    # the .deb's own version, which a rebuild changes (VERSION+bN)
    version = packing["version"]
    if name.endswith(".deb") and packing.get("deb_version"):
        version = packing["deb_version"]
    parts = [dict(c) for c in components["components"]]
    parts[0]["components"] = [{"type": "file", "bom-ref": "file", "name": program,
                               "hashes": [{"alg": "SHA-256", "content": packaged_sum(
                                   package, program, packing["binary_dir"],
                                   packing.get("msiextract") or "msiextract")}]}]
    bom = {"bomFormat": "CycloneDX", "specVersion": "1.5", "serialNumber": serial_number(homepage, name, total),
           "version": 1,
           "metadata": {"timestamp": stamp,
                        "component": {"type": "application", "bom-ref": "package",
                                      "name": packing["name"], "version": version,
                                      "description": "the package " + name,
                                      "hashes": [{"alg": "SHA-256", "content": total}],
                                      "externalReferences": [{"type": "distribution",
                                                              "url": homepage}]},
                        "supplier": {"name": m.group(1), "url": [homepage],
                                     "contact": [{"email": m.group(2)}]}},
           "components": parts,
           "dependencies": components["dependencies"] + [
               {"ref": "package", "dependsOn": [parts[0]["bom-ref"]]}]}
    return cmakejson.dumps(bom) + "\n"


def sums(packing, folder, made):
    """SHA256SUMS: every file of the packages folder that configure named
    and that is there by now, as `sha256sum -c` reads it; a package that
    cpack has just made (made: {name: path}) by the copy that it is about
    to put in place."""
    text = ""
    for name in packing["package_files"]:
        if name == "SHA256SUMS":
            continue
        path = made.get(name, os.path.join(folder, name))
        if os.path.exists(path):
            text += "%s  %s\n" % (sha256(path), name)
    return text
