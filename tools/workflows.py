# SPDX-License-Identifier: MIT

"""The workflows of CMakePresets.json that end in packing, and their build
folders."""

import json
import os

from tools import runtime, signing
from tools.common import ROOT, Refused, sha256
from tools.processes import check, output


def packing_workflows(presets):
    """The workflows that end in packing, in the order of CMakePresets.json."""
    return [w for w in presets.get("workflowPresets", [])
            if any(s["type"] == "package" for s in w["steps"])]


def binary_dir(presets, name, source):
    """The build folder of a configure preset, through what it inherits."""
    by_name = {p["name"]: p for p in presets["configurePresets"]}
    todo = [name]
    while todo:
        preset = by_name[todo.pop(0)]
        if "binaryDir" in preset:
            return (preset["binaryDir"].replace("${sourceDir}", source)
                    .replace("${presetName}", name))
        inherits = preset.get("inherits", [])
        todo += [inherits] if isinstance(inherits, str) else inherits
    raise Refused("the configure preset %s names no build folder" % name, "give it a binaryDir")


COMMANDS = {"configure": ["cmake", "--preset"], "build": ["cmake", "--build", "--preset"],
            "test": ["ctest", "--preset"], "package": ["cpack", "--preset"]}


def stamp(build, name, missing):
    """What packing wrote in the build folder's file name (packed-commit,
    packed-publisher), or missing."""
    try:
        with open(os.path.join(build, name)) as f:
            return f.read()
    except OSError:
        return missing


def packed(tree, reuse, defines, publisher):
    """Runs every packing workflow of the clone tree step by step (with reuse,
    takes the packages of each from the checkout's own build folder, where
    packing made them from the very commit, for the same publisher). Returns
    the build folders that hold the packages, and {daydate.exe: its checksum
    unsigned} of each program that got signed."""
    with open(os.path.join(tree, "CMakePresets.json")) as f:
        presets = json.load(f)
    workflows = packing_workflows(presets)
    if not workflows:
        raise Refused("CMakePresets.json has no workflow that packs", "add one")
    folders, exe_sums = [], {}
    package_presets = {p["name"]: p for p in presets.get("packagePresets", [])}
    head = output(["git", "-C", ROOT, "rev-parse", "HEAD"]).strip()
    for w in workflows:
        if reuse:
            packing = [s["name"] for s in w["steps"] if s["type"] == "package"][-1]
            build = binary_dir(presets, package_presets[packing]["configurePreset"], ROOT)
            signed = os.path.exists(os.path.join(build, "daydate.exe")) \
                and os.environ.get("DAYDATE_AUTHENTICODE_P12")
            if not signed:
                print("\n=== the %s workflow: its packages in %s" % (w["name"], build), flush=True)
                commit = stamp(build, "packed-commit", "none").strip()
                if commit != head:
                    raise Refused("%s holds packages of commit %s, not of %s" % (build, commit, head),
                                  "run the %s workflow in this checkout, or release without --reuse" % w["name"])
                by = stamp(build, "packed-publisher", "none\n")
                if by != publisher:
                    raise Refused("%s holds packages of another publisher: %s, not %s"
                                  % (build, by.strip().replace("\n", " "), publisher.strip().replace("\n", " ")),
                                  "run the %s workflow with the release's publisher in the environment, "
                                  "or release without --reuse" % w["name"])
                runtime.check_runtime(build)
                folders.append(build)
                continue
        print("\n=== the %s workflow" % w["name"], flush=True)
        for s in w["steps"]:
            if s["type"] == "test" and reuse:
                # the checkout's build has run the suite on this very program
                continue
            if s["type"] == "package":
                build = binary_dir(presets, package_presets[s["name"]]["configurePreset"], tree)
                program = os.path.join(build, "daydate.exe")
                if os.path.exists(program):
                    unsigned = signing.authenticode(program)
                    if unsigned:
                        exe_sums[os.path.relpath(program, tree)] = unsigned
                    tested = os.path.join(ROOT, os.path.relpath(program, tree))
                    if reuse and unsigned != sha256(tested):
                        raise Refused("%s, unsigned, is not the checkout's tested %s" % (program, tested),
                                      "release without --reuse")
                folders.append(build)
            check(COMMANDS[s["type"]] + [s["name"]] + (defines if s["type"] == "configure" else []), cwd=tree)
            if s["type"] == "configure":
                runtime.check_runtime(binary_dir(presets, s["name"], tree))
    return folders, exe_sums
