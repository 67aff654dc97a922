# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT

"""What tools/hotpath and bench/run both need to know."""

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
