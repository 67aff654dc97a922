# SPDX-License-Identifier: MIT
"""The unit tests of packaging/notices, run by pytest from any folder."""

import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(TREE, "packaging"))

from notices import debian  # noqa: E402


def read_map(name):
    with open(os.path.join(HERE, "maps", name), encoding="utf-8") as f:
        return f.read()


@pytest.fixture
def no_dpkg(monkeypatch):
    """A machine without dpkg: only a sysroot's tables name packages."""
    monkeypatch.setattr(debian, "has_dpkg", lambda: False)
    monkeypatch.setattr(debian, "build_architecture", lambda: "")


@pytest.fixture
def config(tmp_path):
    """The settings of a Linux build, as configure writes them."""
    return {"name": "daydate", "version": "1.0.0", "arch": "amd64",
            "contact": "A Publisher <a@example.invalid>", "homepage": "https://example.invalid/",
            "released": "22 December 2026", "offer_until": "22 December 2029",
            "license": os.path.join(TREE, "LICENSE"), "texts": os.path.join(TREE, "data", "texts"),
            "build_dir": str(tmp_path / "build"), "sysroot": "", "cross_runtime_of": "",
            "cross_runtime_released": "", "compiler_version": "12.2.0",
            "npm_manifest": os.path.join(TREE, "wasi", "package.json.in"),
            "tools": [], "windows": False, "wasi": False}
