# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT

"""What more than one of the tools and bench/run need to know."""

import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The environment of a run as on a processor without AVX2: glibc then chooses
# other variants of its string functions.
AVX2_MASKED = {"GLIBC_TUNABLES": "glibc.cpu.hwcaps=-AVX2,-AVX_Fast_Unaligned_Load"}


def need(tool, package):
    """Stops the running script, naming the Debian package, where tool is
    missing."""
    if not shutil.which(tool):
        sys.exit("%s needs %s: apt-get install %s"
                 % (os.path.relpath(os.path.abspath(sys.argv[0]), ROOT), tool, package))


# the columns of cmake/targets.txt, as its heading names them
COLUMNS = ["arch", "gnu", "rpm", "uname", "qemu", "debian12", "layout", "preset", "class"]


def targets():
    """The rows of the table of targets, cmake/targets.txt: dicts of COLUMNS,
    and machine, the rest of the line."""
    rows = []
    with open(os.path.join(ROOT, "cmake", "targets.txt")) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) <= len(COLUMNS):
                sys.exit("cmake/targets.txt: a row has too few columns: " + line.strip())
            row = dict(zip(COLUMNS, fields))
            row["machine"] = " ".join(fields[len(COLUMNS):])
            if row["preset"] not in ("release", "linux-" + row["arch"]):
                sys.exit("cmake/targets.txt: the preset of %s is release or linux-%s, not %s"
                         % (row["arch"], row["arch"], row["preset"]))
            rows.append(row)
    return rows
