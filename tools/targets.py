# SPDX-License-Identifier: MIT

"""Writes what CMakePresets.json and the README say of each Linux target from
the table of targets, data/targets.json, and tells what it says of them:

    tools/targets           writes them
    tools/targets --check   changes nothing; fails, naming the files, where
                            either differs from what the table gives
    tools/targets --list [--cross] COLUMN...
                            one line per target (with --cross, each one that
                            a preset linux-ARCH builds for another
                            processor): the values of the columns, apart by
                            blanks, for a shell to read by name

CMakePresets.json cannot compute its entries: for every row whose preset is
linux-ARCH it gets that configure preset (on the hidden linux-cross) and the
build, test, package and workflow presets of that name, each on one line,
after the presets written by hand; every other linux-ARCH preset goes. The
README gets its table of the packages for each processor, between the two
lines that mark it.
"""

import json
import os
import re
import sys

from tools.common import ROOT, targets

BEGIN = "<!-- the rows below are written by tools/targets from data/targets.json -->"
END = "<!-- the rows above are written by tools/targets -->"


def one_line(value):
    """JSON on one line, with a blank inside each brace and bracket"""
    if isinstance(value, dict):
        return "{ %s }" % ", ".join("%s: %s" % (json.dumps(k), one_line(v)) for k, v in value.items())
    if isinstance(value, list):
        return "[ %s ]" % ", ".join(one_line(v) for v in value)
    return json.dumps(value)


def presets(rows):
    path = os.path.join(ROOT, "CMakePresets.json")
    with open(path) as f:
        data = json.load(f)
    cross = [r for r in rows if r["preset"] != "release"]
    written = {
        "configurePresets": lambda r: {"name": r["preset"], "inherits": "linux-cross",
                                       "displayName": "Linux on %s, tested under qemu-user" % r["arch"],
                                       "cacheVariables": {"DAYDATE_TARGET": r["arch"]}},
        "buildPresets": lambda r: {"name": r["preset"], "configurePreset": r["preset"],
                                   "configuration": "Release"},
        "testPresets": lambda r: {"name": r["preset"], "inherits": "release",
                                  "configurePreset": r["preset"]},
        "workflowPresets": lambda r: {"name": r["preset"], "steps": [
            {"type": t, "name": r["preset"]} for t in ("configure", "build", "test", "package")]},
        "packagePresets": lambda r: {"name": r["preset"], "configurePreset": r["preset"],
                                     "configurations": ["Release"]},
    }
    out = []
    for key, value in data.items():
        if key not in written:
            out.append("  %s: %s" % (json.dumps(key), json.dumps(value, indent=2).replace("\n", "\n  ")))
            continue
        # linux-cross, the hidden preset that the generated ones inherit, is written by hand
        by_hand = [e for e in value if not re.match(r"^linux-(?!cross$)", e["name"])]
        items = ["    " + json.dumps(e, indent=2).replace("\n", "\n    ") for e in by_hand
                 if not (key == "configurePresets" and e["name"] == "linux-cross")]
        if key == "configurePresets":
            base = [e for e in by_hand if e["name"] == "linux-cross"]
            items += ["    " + one_line(e) for e in base]
        items += ["    " + one_line(written[key](r)) for r in cross]
        out.append("  %s: [\n%s\n  ]" % (json.dumps(key), ",\n".join(items)))
    return path, "{\n" + ",\n".join(out) + "\n}\n"


def readme(rows):
    path = os.path.join(ROOT, "README.md")
    with open(path) as f:
        text = f.read()
    if text.count(BEGIN) != 1 or text.count(END) != 1:
        sys.exit("tools/targets: README.md must hold each of these lines once:\n  %s\n  %s" % (BEGIN, END))
    table = ["| processor | Debian package | .rpm | tarball | preset |",
             "| --- | --- | --- | --- | --- |"]
    for r in rows:
        table.append("| %s | `daydate_VERSION_%s.deb` | `daydate-VERSION-1.%s.rpm` | "
                     "`daydate-VERSION-linux-%s.tar.gz` | `%s` |"
                     % (r["arch"], r["arch"], r["rpm"], r["uname"], r["preset"]))
    head, rest = text.split(BEGIN + "\n", 1)
    _, tail = rest.split(END, 1)
    return path, head + BEGIN + "\n" + "\n".join(table) + "\n" + END + tail


def listing(args):
    cross = args[:1] == ["--cross"]
    columns = args[1:] if cross else args
    rows = [r for r in targets() if not cross or r["preset"] != "release"]
    unknown = [c for c in columns if c not in rows[0]]
    if not columns or unknown:
        sys.exit("tools/targets --list: name columns of data/targets.json%s"
                 % (", not " + ", ".join(unknown) if unknown else ""))
    for r in rows:
        print(" ".join(r[c] for c in columns))


def main():
    if sys.argv[1:2] == ["--list"]:
        listing(sys.argv[2:])
        return
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] not in ([], ["--check"]):
        sys.exit("usage: tools/targets [--check | --list [--cross] COLUMN...]")
    rows = targets()
    differ = []
    for path, text in (presets(rows), readme(rows)):
        with open(path) as f:
            if f.read() == text:
                continue
        if check:
            differ.append(os.path.relpath(path, ROOT))
        else:
            with open(path, "w") as f:
                f.write(text)
            print("tools/targets: wrote " + os.path.relpath(path, ROOT))
    if differ:
        sys.exit("tools/targets: %s differ from data/targets.json: run tools/targets"
                 % " and ".join(differ))


if __name__ == "__main__":
    main()
