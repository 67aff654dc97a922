# SPDX-License-Identifier: MIT

"""The tools that make, check and release daydate, one module a job. The
commands that people and CI type are the files of tools/ without a .py
name (tools/release, tools/hotpath, tools/targets, tools/sysroot,
tools/try-on-debian, tools/screenshots); each Python one is a few lines that
call its module's main().

    common          the tree's root, the table of targets, a refusal, a checksum
    processes       the children a tool runs, each in a process group of its own
    signing         gpg, rpmsign and Authenticode: signing and verifying
    runtime         whether a build links the newest C library and GCC runtime
    sources         the Debian sources of the C libraries that a build links
    workflows       the packing workflows of CMakePresets.json, run or reused
    repository      the rule by which a repository carries its packages on
    apt_repository  the signed apt repository of a release
    dnf_repository  the signed dnf repository of a release
    publication     SHA256SUMS, the staging folder, its verification, the rename
    make_release    tools/release: the publisher's settings and the whole run
    hotpath         tools/hotpath: the layout of what one query touches
    targets         tools/targets: what the presets and the README say of targets
"""

import os
import sys

# the notices' package, packaging/notices, whose readers and JSON writer the
# tools share
sys.path.append(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "packaging"))
