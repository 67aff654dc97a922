# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT

"""The tree's own lint: its scripts, its documents and its lists."""

import re
import subprocess

from conftest import need, run

LABELS = ["lint"]
BUILDS = []


def shell_scripts():
    """Every tracked file whose first line runs it with sh, bash or dash."""
    found = []
    for name in run("git", "ls-files", "-z").split("\0"):
        if name:
            with open(name, "rb") as f:
                first = f.readline()
            if re.match(rb"#!.*\b(ba|da)?sh\b", first):
                found.append(name)
    return found


def test_shellcheck_passes_on_every_shell_script():
    need("shellcheck")
    scripts = shell_scripts()
    assert scripts, "no tracked file is a shell script"
    done = subprocess.run(["shellcheck", *scripts], capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr


def test_readme_has_at_most_200_lines():
    with open("README.md") as f:
        lines = len(f.readlines())
    assert lines <= 200, "README.md has %d lines, more than 200: move what is for developers to doc/" % lines
