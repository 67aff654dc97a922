# SPDX-License-Identifier: MIT
"""The SBOM's components, their package URLs, and JSON in CMake's style."""

import json

import pytest

from notices import cmakejson, sbom
from test_texts import GLIBC, START_FILES


@pytest.mark.parametrize("args, qualifiers, url", [
    (("deb", "debian", "glibc", "2.36-9+deb12u4"), {"arch": "source", "distro": "debian-12"},
     "pkg:deb/debian/glibc@2.36-9%2Bdeb12u4?arch=source&distro=debian-12"),
    (("GENERIC", "", "daydate", "1.0.0"), {}, "pkg:generic/daydate@1.0.0"),
    # an epoch's colon stays; an empty qualifier is left out; keys sorted
    (("deb", "debian", "llvm-toolchain-14", "1:14.0.6-12"), {"distro": "", "arch": "source"},
     "pkg:deb/debian/llvm-toolchain-14@1:14.0.6-12?arch=source"),
    (("generic", "a b", "n/é", "1"), {"Z": "x&y"}, "pkg:generic/a%20b/n%2F%C3%A9@1?z=x%26y"),
])
def test_purl_is_canonical(args, qualifiers, url):
    assert sbom.purl(*args, **qualifiers) == url


@pytest.mark.parametrize("text, expected", [
    ('ID=debian\nVERSION_ID="12"\nNAME="Debian GNU/Linux"\n', "debian-12"),
    ('ID="debian"\nVERSION_ID=13\n', "debian-13"),
    ('ID=ubuntu\nID_LIKE=debian\nVERSION_ID="24.04"\n', ""),
    ('ID=debian\n', ""),
])
def test_distro_from_os_release(tmp_path, text, expected):
    (tmp_path / "os-release").write_text(text)
    assert sbom.distro(str(tmp_path / "os-release")) == expected


def test_components_name_the_program_and_each_body(config, tmp_path):
    (tmp_path / "os-release").write_text("ID=debian\nVERSION_ID=12\n")
    found = sbom.components(config, {"bodies": [GLIBC, START_FILES]}, str(tmp_path / "os-release"))
    program, glibc, gcc = found["components"]
    assert program["purl"] == "pkg:generic/daydate@1.0.0"
    assert glibc["purl"] == "pkg:deb/debian/glibc@2.36-9%2Bdeb12u4?arch=source&distro=debian-12"
    assert glibc["version"] == "2.36-9+deb12u4"
    properties = {p["name"]: p["value"] for p in glibc["properties"]}
    assert properties == {"daydate:debian-packages": "libc6-dev (= 2.36-9+deb12u4)",
                          "daydate:linking": "static", "daydate:linked": "crt1.o, libc.a"}
    # outside Debian: no purl, the body's key as its name
    assert "purl" not in gcc and gcc["name"] == "gcc"
    assert {"name": "daydate:linking", "value": "start files only"} in gcc["properties"]
    assert found["dependencies"] == [{"ref": "daydate", "dependsOn": ["glibc", "gcc"]},
                                     {"ref": "glibc", "dependsOn": []},
                                     {"ref": "gcc", "dependsOn": []}]


def test_json_is_written_in_cmakes_style():
    value = {"b": [{"x": 1}], "a": "q\"\\\n\u00e9", "c": [], "d": {}, "e": ["s", "t"],
             "f": ["%030d" % i for i in range(3)]}
    assert cmakejson.dumps(value) == (
        '{\n  "a" : "q\\"\\\\\\n\\u00e9",\n  "b" : \n  [\n    {\n      "x" : 1\n    }\n  ],\n'
        '  "c" : [],\n  "d" : {},\n  "e" : [ "s", "t" ],\n  "f" : \n  [\n'
        + ",\n".join('    "%030d"' % i for i in range(3)) + "\n  ]\n}")
    assert json.loads(cmakejson.dumps(value)) == value
