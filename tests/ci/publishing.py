# SPDX-License-Identifier: MIT

"""What the checks of publishing share: gpg in a home of its own, a
throwaway signing key made there, a local HTTP server, a clone that packs
one workflow, a new version in a clone, and a snapshot of a folder (a
root's files, a release's)."""

import contextlib
import hashlib
import json
import os
import re
import subprocess
import sys

from debian.changelog import Changelog

from conftest import read_json, run


def gpg(home, *args):
    """gpg with the GnuPG home; what it writes on standard output."""
    return run("gpg", "--batch", "--quiet", *args, env={"GNUPGHOME": str(home)})


def throwaway_key(home, name):
    """A signing key of a day, without a passphrase, made in the GnuPG home
    (made where it is not there); its fingerprint."""
    home.mkdir(mode=0o700, parents=True, exist_ok=True)
    email = "<%s@daydate.invalid>" % name.replace(" ", "-")
    gpg(home, "--pinentry-mode", "loopback", "--passphrase", "", "--quick-gen-key", "%s %s" % (name, email),
        "rsa3072", "sign", "1d")
    return re.search(r"^fpr:+([0-9A-F]{40}):", gpg(home, "--with-colons", "--list-secret-keys", email), re.M).group(1)


@contextlib.contextmanager
def serving(folder):
    """A local HTTP server of the folder, on a free port of 127.0.0.1, for the
    time of the block: its address, ending in /."""
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                               "--directory", str(folder)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True)
    try:
        said = server.stdout.readline()
        port = re.search(r" port (\d+) ", said)
        assert port, "python3 -m http.server said %r, not the port it serves" % said
        yield "http://127.0.0.1:%s/" % port.group(1)
    finally:
        server.terminate()
        server.wait()


def one_workflow(tree):
    """The clone packs the package workflow alone, the release preset's, and
    commits it."""
    path = tree / "CMakePresets.json"
    presets = read_json(path)
    presets["workflowPresets"] = [w for w in presets["workflowPresets"] if w["name"] == "package"
                                  or all(s["type"] != "package" for s in w["steps"])]
    path.write_text(json.dumps(presets, indent=2) + "\n")


def snapshot(folder, skipped=None):
    """Every path under folder but those that the pattern skipped matches
    (relative to it), with its mode, owner and contents: a file's SHA-256, a
    link's target. Links to folders are not followed."""
    found = {}
    for top, folders, names in os.walk(folder):
        for name in folders + names:
            path = os.path.join(top, name)
            relative = os.path.relpath(path, folder)
            if skipped and skipped.match(relative):
                continue
            status = os.lstat(path)
            if os.path.islink(path):
                content = os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    content = hashlib.sha256(f.read()).hexdigest()
            else:
                content = None
            found[relative] = (status.st_mode, status.st_uid, status.st_gid, content)
        folders[:] = [f for f in folders if not os.path.islink(os.path.join(top, f))]
    return found


def new_version(tree, entry, version=None, note="A release after the first.",
                date="Wed, 23 Dec 2026 00:00:00 +0000"):
    """The clone's CHANGELOG gets a top entry for entry (a version, or a
    rebuild VERSION+bN), and where version is given its project() names
    that version. Nothing is committed."""
    if version:
        path = tree / "CMakeLists.txt"
        text = path.read_text()
        bumped = re.sub(r"(?m)^project\(daydate VERSION \S+", "project(daydate VERSION " + version, text, count=1)
        assert bumped != text or ("project(daydate VERSION %s\n" % version) in text, \
            "CMakeLists.txt has no line project(daydate VERSION ...)"
        path.write_text(bumped)
    changelog = Changelog((tree / "CHANGELOG").read_text())
    changelog.new_block(package="daydate", version=entry, distributions="unstable", urgency="medium",
                        author="The daydate authors <daydate@daydate.invalid>", date=date,
                        changes=["", "  * " + note, ""])
    (tree / "CHANGELOG").write_text(str(changelog))
