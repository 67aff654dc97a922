# SPDX-License-Identifier: MIT
"""The notices, the Debian copyright file, Built-Using and the .rpm's fields."""

import io
import json

import pytest
from debian.copyright import Copyright

from notices import texts

GLIBC = {"key": "glibc", "version": "2.36", "linked": ["crt1.o", "libc.a"],
         "packages": ["libc6-dev (= 2.36-9+deb12u4)"], "source_package": "glibc",
         "source_version": "2.36-9+deb12u4"}
GCC = {"key": "gcc", "version": "12.2.0", "linked": ["libgcc.a"],
       "packages": ["libgcc-12-dev (= 12.2.0-14)"], "source_package": "gcc-12",
       "source_version": "12.2.0-14"}
SOFTFP = dict(GCC, key="softfp", linked=["libgcc.a(addtf3.o)"])
START_FILES = {"key": "gcc", "version": "12.2.0", "linked": ["crtbegin.o"], "packages": []}
STATIC = {"bodies": [GLIBC, GCC, SOFTFP], "sysroot_packages": []}


def test_copyright_is_machine_readable_and_names_each_body(config):
    parsed = Copyright(io.StringIO(texts.copyright(config, STATIC)))
    header = parsed.header
    assert header.upstream_name == "daydate"
    assert str(header.license.synopsis).startswith("Expat and LGPL-2.1+ and GPL-3+"), header.license
    assert "A written offer of the sources" in header["Comment"]
    licences = [p.license.synopsis for p in parsed.all_license_paragraphs()]
    assert licences == ["Expat", "LGPL-2.1+", "GPL-3+ with GCC-Runtime-Library-3.1 exception",
                        "LGPL-2.1+ with unlimited link exception"], licences
    files = list(parsed.all_files_paragraphs())
    assert [f.files for f in files] == [("*",)]


def test_copyright_without_a_copyright_line_in_the_licence_stops(config, tmp_path):
    licence = tmp_path / "LICENSE"
    licence.write_text("MIT License\n\nPermission is hereby granted\n")
    with pytest.raises(SystemExit, match="has no copyright line"):
        texts.copyright(dict(config, license=str(licence)), STATIC)


@pytest.mark.parametrize("windows, name", [(False, "THIRD-PARTY-NOTICES"),
                                           (True, "THIRD-PARTY-NOTICES.txt")])
def test_notices_name_each_body_and_end_lines_as_their_system_does(config, windows, name):
    config = dict(config, windows=windows)
    text = texts.third_party_notices(config, STATIC)
    assert texts.notices_name(config) == name
    assert ("\r\n" in text) == windows and ("\n" not in text.replace("\r\n", "")) == windows
    lines = text.splitlines()
    assert lines[:2] == ["Code of others in daydate 1.0.0", "=" * 31]
    assert "1. The GNU C Library (glibc) 2.36" in lines
    assert "   Linked in:  libgcc.a(addtf3.o)" in lines
    # each licence text once, after the offer
    assert text.count("The text of LGPL-2.1" + ("\r\n" if windows else "\n")) == 1
    assert text.index("A written offer of the sources") < text.index("The text of LGPL-2.1")


@pytest.mark.parametrize("runtime_released, words", [
    ("yes", "not the\nnewest that Debian releases for riscv64"),
    ("no", "Debian 12 does not release riscv64"),
])
def test_notices_of_a_cross_runtime_say_so(config, runtime_released, words):
    config = dict(config, cross_runtime_of="riscv64", cross_runtime_released=runtime_released)
    assert words in texts.third_party_notices(config, STATIC)


def test_offer_holds_three_years_for_the_static_lgpl_body(config):
    offer = texts.written_offer(config, STATIC)
    assert "until 22 December 2029" in offer
    assert "- The GNU C Library (glibc) 2.36\n" in offer
    assert "(glibc_2.36-9+deb12u4.dsc and the files that it names)" in offer
    assert "https://snapshot.debian.org/package/glibc/2.36-9%2Bdeb12u4/" in offer
    assert "\n  A Publisher <a@example.invalid>\n" in offer


def test_no_offer_where_nothing_that_needs_one_is_static(config):
    dynamic = {"bodies": [dict(GLIBC, linked=["crt1.o"]), START_FILES], "sysroot_packages": []}
    assert texts.written_offer(config, dynamic) == ""
    assert texts.built_using(config, dynamic) == "\n"
    assert texts.bundled(config, dynamic) == ""


def test_built_using_names_the_sources_of_static_code(config):
    assert texts.built_using(config, STATIC) == "glibc (= 2.36-9+deb12u4)\n"
    # the part of gcc comes from gcc's source, named once
    assert texts.static_built_using(config, STATIC) == (
        "glibc (= 2.36-9+deb12u4), gcc-12 (= 12.2.0-14)\n")


def test_rpm_bundles_each_static_body_with_debians_revision(config):
    outside = {"key": "gcc", "version": "13.1.0", "linked": ["libgcc.a"], "packages": []}
    assert texts.bundled(config, {"bodies": [GLIBC, outside, SOFTFP]}) == (
        "bundled(glibc) = 2.36-9+deb12u4\nbundled(libstdc++) = 13.1.0\nbundled(libgcc) = 13.1.0\n")
    assert texts.spdx_licence(config, STATIC) == (
        "MIT AND LGPL-2.1-or-later AND GPL-3.0-or-later WITH GCC-exception-3.1 AND "
        "LGPL-2.1-or-later WITH LicenseRef-scancode-unlimited-link-exception-lgpl\n")


def test_npm_manifest_carries_the_licence_of_what_is_linked(config):
    manifest = json.loads(texts.npm_manifest(config, STATIC))
    assert (manifest["name"], manifest["version"]) == ("daydate", "1.0.0")
    assert manifest["license"] == texts.spdx_licence(config, STATIC).strip()
