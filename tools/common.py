# SPDX-License-Identifier: MIT

"""What more than one of the tools and bench/run need to know."""

import hashlib
import json
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The environment of a run as on a processor without AVX2: glibc then chooses
# other variants of its string functions.
AVX2_MASKED = {"GLIBC_TUNABLES": "glibc.cpu.hwcaps=-AVX2,-AVX_Fast_Unaligned_Load"}


class Refused(Exception):
    """What a tool will not do: why, what to do instead (or None), and lines
    of detail. Each command says it in its own name, as refusal() gives it,
    and exits with status 1."""

    def __init__(self, why, todo=None, details=()):
        super().__init__(why, todo, tuple(details))
        self.why, self.todo, self.details = why, todo, tuple(details)


def refusal(command, refused):
    """The text of a refusal, as the command says it."""
    head = "%s: %s" % (command, refused.why) + (": %s" % refused.todo if refused.todo else "")
    return head + "".join("\n  " + d for d in refused.details)


def sha256(path):
    """The SHA-256 of a file, read a piece at a time."""
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for piece in iter(lambda: f.read(1 << 20), b""):
            digest.update(piece)
    return digest.hexdigest()


def need(tool, package):
    """Stops the running script, naming the Debian package, where tool is
    missing."""
    if not shutil.which(tool):
        sys.exit("%s needs %s: apt-get install %s"
                 % (os.path.relpath(os.path.abspath(sys.argv[0]), ROOT), tool, package))


def targets():
    """The Linux targets of the table of targets, data/targets.json: one dict
    each, by the names that its "columns" explains."""
    with open(os.path.join(ROOT, "data", "targets.json"), encoding="utf-8") as f:
        table = json.load(f)
    rows = table["targets"]
    for row in rows:
        missing = [c for c in table["columns"] if c not in row]
        if missing:
            sys.exit("data/targets.json: %s lacks %s" % (row.get("arch", "a target"), ", ".join(missing)))
        if row["preset"] not in ("release", "linux-" + row["arch"]):
            sys.exit("data/targets.json: the preset of %s is release or linux-%s, not %s"
                     % (row["arch"], row["arch"], row["preset"]))
    return rows
