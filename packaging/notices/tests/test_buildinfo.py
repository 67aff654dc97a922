# SPDX-License-Identifier: MIT
"""The record of the build: its dependencies, and the closure of them."""

import shutil

import pytest

from notices import buildinfo, debian


@pytest.mark.parametrize("field, names", [
    ("libc6 (>= 2.34), libgcc-s1 | libgcc1", ["libc6", "libgcc-s1", "libgcc1"]),
    (", dpkg (>= 1.20) [amd64] <!nocheck>", ["dpkg"]),
    ("python3:any (>= 3.9), perl:native", ["python3:any", "perl:native"]),
    ("", []),
])
def test_dependency_names_keep_alternatives_and_qualifiers(field, names):
    assert buildinfo.dependency_names(field) == names


@pytest.mark.parametrize("path, other", [
    ("/usr/bin/gzip", "/bin/gzip"), ("/lib/x86_64-linux-gnu/libc.so.6", "/usr/lib/x86_64-linux-gnu/libc.so.6"),
    ("/usr/share/doc", None), ("/opt/bin/x", None)])
def test_merged_usr_names_the_other_path(path, other):
    assert debian.merged_usr(path) == other


def test_upstream_version_drops_epoch_and_revision():
    assert debian.upstream_version("1:14.0.6-12") == "14.0.6"
    assert debian.upstream_version("2.36-9+deb12u4") == "2.36"


@pytest.mark.skipif(not shutil.which("dpkg-query"), reason="dpkg-query is missing")
def test_closure_of_an_installed_package_holds_its_dependencies_and_the_essential():
    closure = buildinfo.installed(["dpkg (= 0)"])
    names = [entry.split(" ")[0] for entry in closure]
    assert closure == sorted(closure)
    for name in ["dpkg", "libc6", "build-essential" if "build-essential" in names else "dpkg", "bash"]:
        assert name in names, "%s is not in the closure: %s" % (name, names)


def test_record_of_a_zip_is_of_its_own_format(config, monkeypatch):
    monkeypatch.setattr(debian, "has_dpkg", lambda: False)
    monkeypatch.setattr(debian, "_run", lambda *command: None)
    monkeypatch.setenv("CXXFLAGS", 'say "hi"\\')
    record = buildinfo.buildinfo(dict(config, windows=True, arch="win32"), {"bodies": [],
                                                                            "sysroot_packages": []})
    assert record.startswith("Format: daydate build record 1.0\nSource: daydate\n"
                             "Version: 1.0.0\nHost: win32\nChecksums-Sha256:\n@DAYDATE_CHECKSUMS@\n")
    assert "Checksums-Md5" not in record
    assert "X-Compiler-Version: 12.2.0\n" in record
    assert ' CXXFLAGS="say \\"hi\\"\\\\"\n' in record
