# SPDX-License-Identifier: MIT
"""What cpack writes beside each package: the record, the SBOM, SHA256SUMS."""

import hashlib
import json
import shutil
import subprocess
import tarfile
import uuid
import zipfile

import pytest

from notices import pack

PROGRAM = b"\x7fELF the program"
SUM = hashlib.sha256(PROGRAM).hexdigest()


def tiny_deb(tmp_path):
    """A .deb of one program, usr/bin/daydate, made by dpkg-deb."""
    root = tmp_path / "root"
    (root / "DEBIAN").mkdir(parents=True)
    (root / "usr" / "bin").mkdir(parents=True)
    (root / "usr" / "bin" / "daydate").write_bytes(PROGRAM)
    (root / "DEBIAN" / "control").write_text(
        "Package: daydate\nVersion: 1.0.0\nArchitecture: amd64\n"
        "Maintainer: A <a@example.invalid>\nDescription: a test\n")
    deb = tmp_path / "daydate_1.0.0_amd64.deb"
    subprocess.run(["dpkg-deb", "--root-owner-group", "-Zxz", "--build", str(root), str(deb)],
                   check=True, stdout=subprocess.DEVNULL)
    return str(deb)


def tiny_tarball(tmp_path):
    path = tmp_path / "daydate-1.0.0-linux-x86_64.tar.gz"
    (tmp_path / "daydate").write_bytes(PROGRAM)
    with tarfile.open(path, "w:gz") as tar:
        tar.add(tmp_path / "daydate", "daydate-1.0.0-linux-x86_64/bin/daydate")
    return str(path)


def tiny_zip(tmp_path):
    path = tmp_path / "daydate-1.0.0-win32.zip"
    with zipfile.ZipFile(path, "w") as z:
        z.writestr("daydate-1.0.0-win32/daydate.exe", PROGRAM)
    return str(path)


@pytest.mark.parametrize("make, path", [
    pytest.param(tiny_deb, "usr/bin/daydate", marks=pytest.mark.skipif(
        not shutil.which("dpkg-deb"), reason="dpkg-deb is missing")),
    (tiny_tarball, "daydate-1.0.0-linux-x86_64/bin/daydate"),
    (tiny_zip, "daydate-1.0.0-win32/daydate.exe"),
])
def test_packaged_sum_reads_the_program_from_the_package(tmp_path, make, path):
    package = make(tmp_path)
    assert pack.packaged_sum(package, path, str(tmp_path)) == SUM
    with pytest.raises(SystemExit, match="which the package does not hold"):
        pack.packaged_sum(package, path + ".missing", str(tmp_path))


def test_page_is_summed_by_the_module_that_it_holds(tmp_path):
    (tmp_path / "daydate.wasm").write_bytes(PROGRAM)
    assert pack.packaged_sum(str(tmp_path / "page.html"), "daydate.wasm", str(tmp_path)) == SUM


def packing_of(tmp_path, package):
    components = {"components": [{"bom-ref": "daydate", "name": "daydate", "type": "application"}],
                  "dependencies": [{"ref": "daydate", "dependsOn": []}]}
    return {"name": "daydate", "version": "1.0.0", "homepage": "https://example.invalid/",
            "maintainer": "A Publisher <a@example.invalid>", "binary_dir": str(tmp_path),
            "sbom_programs": {package.rsplit("/", 1)[-1]: "daydate-1.0.0-win32/daydate.exe"},
            "package_files": []}, components


def test_sbom_names_the_package_its_program_and_publisher(tmp_path):
    package = tiny_zip(tmp_path)
    packing, components = packing_of(tmp_path, package)
    text = pack.document(packing, package, "daydate-1.0.0-win32.zip", components, epoch=1798181725)
    bom = json.loads(text)
    whole = hashlib.sha256(open(package, "rb").read()).hexdigest()
    assert bom["serialNumber"] == "urn:uuid:%s" % uuid.uuid5(
        uuid.NAMESPACE_URL, "https://example.invalid/daydate-1.0.0-win32.zip#sha256=" + whole)
    assert bom["metadata"]["timestamp"] == "2026-12-25T06:55:25Z"
    assert bom["metadata"]["component"]["hashes"] == [{"alg": "SHA-256", "content": whole}]
    assert bom["metadata"]["supplier"]["contact"] == [{"email": "a@example.invalid"}]
    assert bom["components"][0]["components"][0]["hashes"][0]["content"] == SUM
    assert bom["dependencies"][-1] == {"ref": "package", "dependsOn": ["daydate"]}
    # the same package gets the same document
    assert pack.document(packing, package, "daydate-1.0.0-win32.zip", components,
                         epoch=1798181725) == text


def test_sbom_of_a_publisher_without_an_address_stops(tmp_path):
    package = tiny_zip(tmp_path)
    packing, components = packing_of(tmp_path, package)
    with pytest.raises(SystemExit, match="is not \"Name <address>\""):
        pack.document(dict(packing, maintainer="A Publisher"), package,
                      "daydate-1.0.0-win32.zip", components)


def test_record_fills_in_the_checksums_and_the_date(tmp_path):
    package = tmp_path / "p.deb"
    package.write_bytes(b"abc")
    template = ("Checksums-Md5:\n@DAYDATE_CHECKSUMS_MD5@\nChecksums-Sha256:\n@DAYDATE_CHECKSUMS@\n"
                "Build-Date: @DAYDATE_BUILD_DATE@\nX: @UNKNOWN@\n")
    assert pack.record(template, str(package), "p.deb", now=0) == (
        "Checksums-Md5:\n 900150983cd24fb0d6963f7d28e17f72 3 p.deb\nChecksums-Sha256:\n"
        " ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad 3 p.deb\n"
        "Build-Date: Thu, 01 Jan 1970 00:00:00 +0000\nX: \n")


def test_sums_cover_the_named_files_there_by_the_copy_about_to_be_put_in_place(tmp_path):
    folder = tmp_path / "packages"
    folder.mkdir()
    (folder / "a.zip").write_bytes(b"old")
    (folder / "b.tgz").write_bytes(b"b")
    fresh = tmp_path / "a.zip"
    fresh.write_bytes(b"new")
    packing = {"package_files": ["a.zip", "b.tgz", "missing.deb", "SHA256SUMS"]}
    assert pack.sums(packing, str(folder), {"a.zip": str(fresh)}) == "%s  a.zip\n%s  b.tgz\n" % (
        hashlib.sha256(b"new").hexdigest(), hashlib.sha256(b"b").hexdigest())
