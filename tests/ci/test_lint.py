# SPDX-License-Identifier: MIT

"""The tree's own lint: its scripts, its licences, its paths, its documents
and the lists that must agree (the presets with the table of targets, the
checks' tools with the list of packages, cpack's variables with the package
scripts, the hardening flags with the configure's messages)."""

import ast
import json
import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

from debian.copyright import Copyright

from conftest import HARDENING, HERE, TREE, apt_installs, clone, fails, need, need_package, read_json, run, shell_blocks

LABELS = ["lint"]
BUILDS = []


def tracked():
    """The tree's tracked files."""
    return [name for name in run("git", "ls-files", "-z").split("\0") if name]


# --- shellcheck and pyflakes

def scripts(interpreter, suffix):
    """Every tracked file whose name ends in suffix, or whose first line runs
    it with the interpreter (a pattern)."""
    found = []
    for name in tracked():
        if os.path.isfile(name):
            with open(name, "rb") as f:
                first = f.readline()
            if name.endswith(suffix) or re.match(rb"#!.*\b" + interpreter + rb"\b", first):
                found.append(name)
    return found


def passes(tool, found):
    assert found, "no tracked file is a script for %s" % tool
    done = subprocess.run([tool, *found], capture_output=True, text=True)
    assert done.returncode == 0, "%s fails on %s:\n%s" % (tool, " ".join(found), done.stdout + done.stderr)


def test_shellcheck_passes_on_every_shell_script():
    need("shellcheck")
    passes("shellcheck", scripts(rb"(ba|da)?sh", ".sh"))


def test_pyflakes_passes_on_every_python_file():
    need("pyflakes3")
    found = scripts(rb"python3?", ".py")
    assert "tools/release" in found and "tools/make_release.py" in found, "the Python files found: %s" % found
    passes("pyflakes3", found)


# --- cpack's variables

def unset_cpack_variables(read, set_):
    """The CPACK_DAYDATE_ variables that the texts READ name and no text of
    SET_ sets (names as the first argument of a command: "set(CPACK_DAYDATE_X")."""
    named = {v for text in read for v in re.findall(r"CPACK_DAYDATE_[A-Z0-9_]*", text)}
    given = {v for text in set_ for v in re.findall(r"\((CPACK_DAYDATE_[A-Z0-9_]*)", text)}
    return sorted(named - given)


def cpack_texts():
    read = [p.read_text() for p in sorted(Path("cmake").glob("cpack-*.cmake"))]
    set_ = [p.read_text() for p in sorted(Path("cmake").glob("package*.cmake"))]
    return read, set_ + [Path("cmake/publisher.cmake").read_text()]


def test_every_cpack_variable_that_cpacks_scripts_read_is_set():
    read, set_ = cpack_texts()
    assert read and re.search(r"CPACK_DAYDATE_", "".join(read)), "cmake/cpack-*.cmake read no CPACK_DAYDATE_ variable"
    unset = unset_cpack_variables(read, set_)
    assert not unset, "cmake/cpack-*.cmake read %s, which cmake/package*.cmake and publisher.cmake do not set" % (
        " ".join(unset))


def test_a_cpack_variable_that_nothing_sets_is_caught():
    read, set_ = cpack_texts()
    found = unset_cpack_variables(read + ["if(CPACK_DAYDATE_NOWHERE)"], set_)
    assert found == ["CPACK_DAYDATE_NOWHERE"], "a script that reads CPACK_DAYDATE_NOWHERE: found unset %s" % found


# --- packing.json, what configure hands to packing

def uncommented(path):
    """A CMake file's text without its comments (a whole line from #)."""
    return re.sub(r"^\s*#.*$", "", Path(path).read_text(), flags=re.M)


def packing_keys_read(cmake_texts, python_texts):
    """The entries of packing.json that the cpack scripts read (with
    daydate_packing(KEY...) or string(JSON ... GET "${packing}" KEY)) and that
    packaging/notices/pack.py reads (packing["KEY"])."""
    keys = set()
    for text in cmake_texts:
        for call in re.findall(r"\bdaydate_packing\(([^)]*)\)", text):
            keys.update(call.split())
        keys.update(re.findall(r'string\(JSON \w+ (?:ERROR_VARIABLE \w+ )?GET "\$\{packing\}" (\w+)', text))
    for text in python_texts:
        keys.update(re.findall(r'\bpacking\["(\w+)"\]', text))
    return keys


def packing_keys_written(texts):
    """The entries that configure writes: daydate_packing(KEY ...) and
    string(JSON packing SET "${packing}" KEY ...)."""
    keys = set()
    for text in texts:
        keys.update(re.findall(r"\bdaydate_packing\((\w+)", text))
        keys.update(re.findall(r'string\(JSON packing SET "\$\{packing\}" (\w+)', text))
    return keys


def packing_texts():
    read = [uncommented(p) for p in sorted(Path("cmake").glob("cpack-*.cmake"))]
    written = [uncommented(p) for p in sorted(Path("cmake").glob("package*.cmake"))]
    return read, [Path("packaging/notices/pack.py").read_text()], written


def test_every_packing_entry_that_packing_reads_is_written_by_configure():
    read, python, written = packing_texts()
    keys = packing_keys_read(read, python)
    assert {"deb_file", "package_files", "sbom_programs", "maintainer"} <= keys, \
        "the cpack scripts and pack.py read only %s of packing.json" % sorted(keys)
    unwritten = sorted(keys - packing_keys_written(written))
    assert not unwritten, "cmake/cpack-*.cmake or packaging/notices/pack.py read %s of packing.json, " \
        "which cmake/package*.cmake do not write" % " ".join(unwritten)


def test_a_packing_entry_that_nothing_writes_is_caught():
    read, python, written = packing_texts()
    keys = packing_keys_read(read + ["daydate_packing(deb_file nowhere)"], python + ['packing["elsewhere"]'])
    found = sorted(keys - packing_keys_written(written))
    assert found == ["elsewhere", "nowhere"], "reads of nowhere and elsewhere: found unwritten %s" % found


# --- the presets and the README's table, from data/targets.json

def test_presets_and_readme_are_as_tools_targets_writes_them():
    need("python3")
    run("tools/targets", "--check")


def test_tools_targets_catches_a_new_target_and_writes_its_presets(work):
    need("python3")
    tree = clone(work, "targets")
    path = tree / "data" / "targets.json"
    table = read_json(path)
    arm64, = (t for t in table["targets"] if t["arch"] == "arm64")
    table["targets"].append({**arm64, "arch": "arm64x", "preset": "linux-arm64x"})
    path.write_text(json.dumps(table, indent=2))
    said = fails(tree / "tools" / "targets", "--check")
    assert "CMakePresets.json and README.md differ from data/targets.json: run tools/targets" in said, \
        "tools/targets --check on a new target does not name both files:\n" + said
    run(tree / "tools" / "targets")
    presets = read_json(tree / "CMakePresets.json")
    written = [kind for kind, entries in presets.items() if kind.endswith("Presets")
               for entry in entries if entry["name"] == "linux-arm64x"]
    assert len(written) == 5, "tools/targets wrote the new target's presets %s, not five" % written
    run("cmake", "--list-presets=all", cwd=tree)


# --- the list of packages

def needed(sources):
    """The tools and the packages that the checks need: the literal string
    arguments of each call of need(...) and need_package(...) in the Python
    sources."""
    tools, packages = set(), set()
    for source in sources:
        for node in ast.walk(ast.parse(source)):
            if not isinstance(node, ast.Call):
                continue
            called = getattr(node.func, "id", None) or getattr(node.func, "attr", None)
            found = {"need": tools, "need_package": packages}.get(called)
            if found is None:
                continue
            for argument in node.args:
                # an argument that is computed (need(row["gnu"] + "-g++"), the
                # cross compilers of data/targets.json) names no one tool here
                if isinstance(argument, ast.Constant) and isinstance(argument.value, str):
                    found.add(argument.value)
    return tools, packages


def listed():
    """tests/ci/packages: its commands and files (column 1), its packages (column 2)."""
    rows = [line.split() for line in (HERE / "packages").read_text().splitlines()]
    rows = [r for r in rows if r and not r[0].startswith("#")]
    return {r[0] for r in rows}, {r[1] for r in rows}


def check_sources():
    return [p.read_text() for p in sorted(HERE.glob("*.py"))]


def test_every_tool_that_a_check_needs_is_in_the_list_of_packages():
    tools, _ = needed(check_sources())
    assert tools, "no check in tests/ci/*.py calls need(...) with a tool"
    missing = sorted(tools - listed()[0])
    assert not missing, "tests/ci/*.py need %s, which tests/ci/packages lacks" % " ".join(missing)


def test_every_package_that_a_check_needs_installed_is_in_the_list_of_packages():
    _, packages = needed(check_sources())
    assert packages, "no check in tests/ci/*.py calls need_package(...)"
    missing = sorted(packages - listed()[1])
    assert not missing, "tests/ci/*.py need the packages %s, which tests/ci/packages lacks" % " ".join(missing)


def test_a_need_that_the_list_lacks_is_caught():
    tools, packages = needed(['need("no-such-tool", row["gnu"] + "-g++")\nneed_package("no-such-package")'])
    assert (tools - listed()[0], packages - listed()[1]) == ({"no-such-tool"}, {"no-such-package"}), \
        "a check that needs no-such-tool and no-such-package: found %s and %s" % (tools, packages)


def test_every_package_that_the_readme_installs_is_in_the_list_of_packages():
    installs = [package for block in shell_blocks("README.md") for package in apt_installs(block)]
    assert installs, "README.md has no line sudo apt-get install"
    # but for the cross compilers and their runtimes (g++-aarch64-linux-gnu,
    # libc6-dev:arm64), which come from data/targets.json
    own = [p for p in installs if not re.match(r"g\+\+-[a-z0-9_]+-linux-|.*:[a-z0-9]+$", p)]
    missing = sorted(set(own) - listed()[1])
    assert not missing, "README.md installs %s, which tests/ci/packages lacks" % " ".join(missing)


# --- doc/development.md's tree

def undescribed(tree, files):
    """The folders of the files that the tree (the text of a section) names
    neither by their path ("`tests/ci/") nor by their last name ("`ci/`")."""
    folders = sorted({os.path.dirname(f) for f in files if "/" in f})
    return [f + "/" for f in folders if "`%s/" % f not in tree and "`%s/`" % os.path.basename(f) not in tree]


def tree_section():
    found = re.search(r"^## The tree\n(.*?)(?=^## |\Z)", Path("doc/development.md").read_text(), re.M | re.S)
    assert found, 'doc/development.md has no section "## The tree"'
    return found.group(1)


def test_doc_developments_tree_describes_every_folder_of_tracked_files():
    missing = undescribed(tree_section(), tracked())
    assert not missing, "doc/development.md's tree does not describe %s" % " ".join(missing)


def test_a_folder_that_the_tree_does_not_describe_is_caught():
    found = undescribed(tree_section(), tracked() + ["tests/ci/nowhere/file"])
    assert found == ["tests/ci/nowhere/"], "a new folder tests/ci/nowhere: found undescribed %s" % found


# --- REUSE

def test_reuse_lint_passes():
    need("reuse")
    done = subprocess.run(["reuse", "lint"], capture_output=True, text=True)
    assert done.returncode == 0, "reuse lint fails:\n" + done.stdout + done.stderr
    assert re.search(r"^\* Files with license information: (\d+) / \1$", done.stdout, re.M), \
        "reuse lint passes, but does not count every file as licensed:\n" + done.stdout


def test_licenses_holds_daydates_licence_by_its_spdx_id_as_license_gives_it():
    # REUSE's text of the tree's licence: LICENSE, but for the copyright,
    # which LICENSE alone gives
    need_package("python3-debian")
    spdx = read_json("data/licences.json")["daydate"]["spdx"]
    text = Path("LICENSES") / (spdx + ".txt")
    expected = Path("LICENSE").read_text(encoding="utf-8").replace(
        own_licence(TREE)["copyright"], "<year> <copyright holders>", 1)
    assert text.is_file() and text.read_text(encoding="utf-8") == expected, \
        "%s is not LICENSE with <year> <copyright holders> for its copyright" % text


@pytest.mark.parametrize("path, text, said", [
    # a new file without a header is the tree's own, under .reuse/dep5's
    # Files: *; one that names a licence of its own needs that licence's text
    ("new-file", "# SPDX-License-Identifier: GPL-3.0-only\na new file\n", r"^\* Missing licenses: GPL-3\.0-only$"),
    # (no text: the file is removed)
    ("LICENSES/MIT.txt", None, r"^\* Missing licenses: MIT$"),
    # LICENSES/ holds the licences of the tree's files and no other: the
    # texts of others stay in data/texts
    ("LICENSES/LGPL-2.1-or-later.txt", (TREE / "data/texts/LICENSE.LGPL-2.1").read_text(encoding="utf-8"),
     r"^\* Unused licenses: LGPL-2\.1-or-later$"),
])
def test_reuse_lint_catches_a_licence_missing_or_unused(work, path, text, said):
    need("reuse")
    tree = clone(work, "reuse")
    if text is None:
        (tree / path).unlink()
    else:
        (tree / path).write_text(text, encoding="utf-8")
    found = fails("reuse", "--root", tree, "lint")
    assert re.search(said, found, re.M), "reuse lint, with %s changed, does not say %s:\n%s" % (path, said, found)


# --- paths that every checkout keeps as they are

def case_clashes(paths):
    """Each group of paths, folders among them, that differ only by case,
    and so are one path where names are not told apart by case (Windows,
    macOS)."""
    spellings = {}
    for path in paths:
        parts = path.split("/")
        for n in range(1, len(parts) + 1):
            name = "/".join(parts[:n])
            spellings.setdefault(name.casefold(), set()).add(name)
    return sorted(sorted(names) for names in spellings.values() if len(names) > 1)


def tracked_links(root="."):
    """The tracked files of root that git keeps as symbolic links, which a
    checkout on Windows makes into files that hold a path."""
    listing = run("git", "-C", root, "ls-files", "--stage", "-z")
    return [entry.split("\t", 1)[1] for entry in listing.split("\0") if entry.startswith("120000 ")]


def test_no_two_tracked_paths_differ_only_by_case():
    found = case_clashes(tracked())
    assert not found, "tracked paths that differ only by case: %s" % found


def test_a_file_or_folder_that_differs_only_by_case_is_caught():
    found = case_clashes(tracked() + ["licenses/MIT.txt", "readme.md"])
    assert found == [["LICENSES", "licenses"], ["LICENSES/MIT.txt", "licenses/MIT.txt"],
                     ["README.md", "readme.md"]], found


def test_no_tracked_file_is_a_symbolic_link():
    found = tracked_links()
    assert not found, "tracked symbolic links: %s" % " ".join(found)


def test_a_tracked_symbolic_link_is_caught(work):
    tree = clone(work, "link")
    (tree / "LICENSES" / "Expat.txt").symlink_to("../LICENSE")
    run("git", "-C", tree, "add", "LICENSES/Expat.txt")
    assert tracked_links(tree) == ["LICENSES/Expat.txt"], tracked_links(tree)


# --- the copyright of the tree's own files, from LICENSE alone

def own_licence(root):
    """LICENSE's licence, as packaging/notices/own.py, its one reader, reads it."""
    said = run(sys.executable, "-m", "notices", "own", "--license", Path(root) / "LICENSE",
               env=dict(os.environ, PYTHONPATH=str(Path(root) / "packaging")))
    return json.loads(said)


def dep5_copyright(root):
    """The copyright that .reuse/dep5's Files: * gives the tree's own files."""
    with open(Path(root) / ".reuse" / "dep5", encoding="utf-8") as f:
        parsed = Copyright(f)
    own = [p for p in parsed.all_files_paragraphs() if p.files == ("*",)]
    assert len(own) == 1, ".reuse/dep5 has %d paragraphs Files: *, not one" % len(own)
    return own[0].copyright


def other_copyrights(root, files, holder, years):
    """Each statement of the copyright of holder in files (of root) that
    gives other years than years: "FILE:LINE: STATEMENT"."""
    statement = re.compile(r"(?:SPDX-FileCopyrightText:|Copyright:?)\s*(?:\([cC]\)|©)?\s*"
                           r"([0-9]{4}(?:\s*[-,]\s*[0-9]{4})*)\s+" + re.escape(holder))
    found = []
    for name in files:
        path = Path(root) / name
        if path.is_symlink() or not path.is_file():
            continue
        text = path.read_bytes().decode("utf-8", "replace")
        for number, line in enumerate(text.splitlines(), 1):
            for m in statement.finditer(line):
                if m.group(1) != years:
                    found.append("%s:%d: %s" % (name, number, m.group(0)))
    return found


def test_reuse_gives_the_trees_own_files_the_copyright_that_license_gives():
    need_package("python3-debian")
    own, dep5 = own_licence(TREE)["copyright"], dep5_copyright(TREE)
    assert dep5 == own, ".reuse/dep5's Files: * gives the copyright %r, LICENSE %r" % (dep5, own)


def test_no_file_of_the_tree_states_another_copyright_of_its_authors():
    own = own_licence(TREE)
    found = other_copyrights(TREE, tracked(), own["holder"], own["years"])
    assert not found, "LICENSE gives %s %s, but:\n%s" % (own["years"], own["holder"], "\n".join(found))


def test_a_year_changed_in_license_alone_is_caught(work):
    need_package("python3-debian")
    tree = clone(work, "year")
    licence = tree / "LICENSE"
    licence.write_text(licence.read_text().replace("(c) 2026 ", "(c) 2026-2027 ", 1))
    own = own_licence(tree)
    assert own["years"] == "2026-2027", "the changed LICENSE reads as %s" % own
    assert dep5_copyright(tree) != own["copyright"], ".reuse/dep5 agrees with a LICENSE changed alone"
    found = other_copyrights(tree, run("git", "-C", tree, "ls-files").split(), own["holder"], own["years"])
    assert any(f.startswith(".reuse/dep5:") for f in found), \
        "a year changed in LICENSE alone: .reuse/dep5 is not named among %s" % found
    assert not any(f.startswith("LICENSE:") for f in found), "LICENSE is named against itself: %s" % found


def test_a_file_that_states_an_old_year_is_caught(work):
    own = own_licence(TREE)
    tree = Path(work)
    (tree / "old.py").write_text("# SPDX-FileCopyrightText: 2025 %s\n" % own["holder"])
    (tree / "other.py").write_text("# SPDX-FileCopyrightText: 2025 Someone Else\n")
    found = other_copyrights(tree, ["old.py", "other.py"], own["holder"], own["years"])
    assert found == ["old.py:1: SPDX-FileCopyrightText: 2025 %s" % own["holder"]], found


# --- the README

def test_readme_has_at_most_200_lines():
    lines = Path("README.md").read_text(encoding="utf-8").count("\n")
    assert lines <= 200, "README.md has %d lines, more than 200: move what is for developers to doc/" % lines


# --- the hardening flags

def test_the_hardening_flags_are_those_that_configure_names():
    said = re.findall(r'"daydate: compiling without ([^:"]*): this toolchain does not take it"',
                      Path("CMakeLists.txt").read_text())
    assert said == HARDENING, "CMakeLists.txt says it compiles without %s, where conftest.HARDENING is %s" % (
        said, HARDENING)


def test_a_copyright_line_without_c_and_with_a_range_of_years_reaches_every_reader(work):
    # configure reads LICENSE once, by packaging/notices: the Windows
    # resources, the packages' vendor and the Debian copyright file take it
    need("cmake", "g++", "i686-w64-mingw32-g++-win32")
    tree = clone(work, "range")
    holder = own_licence(TREE)["holder"]
    years = "2026-2027"
    licence = tree / "LICENSE"
    licence.write_text(re.sub(r"^Copyright .*$", "Copyright %s %s" % (years, holder), licence.read_text(),
                              count=1, flags=re.M))
    run("cmake", "-S", tree, "-B", tree / "linux", "-DCMAKE_BUILD_TYPE=Release")
    run("cmake", "--build", tree / "linux", "--target", "notices")
    run("cmake", "--preset", "win32", "-B", tree / "win32", cwd=tree)
    vendor = re.search(r'^set\(CPACK_PACKAGE_VENDOR "(.*)"\)$', (tree / "linux" / "CPackConfig.cmake").read_text(), re.M)
    assert vendor and vendor.group(1) == holder, "the vendor is %s" % (vendor and vendor.group(1))
    with open(tree / "linux" / "copyright", encoding="utf-8") as f:
        parsed = Copyright(f)
    own, = [p.copyright for p in parsed.all_files_paragraphs() if p.files == ("*",)]
    assert own == "%s %s" % (years, holder), "the copyright file's Files: * gives %r" % own
    resources = (tree / "win32" / "daydate.rc").read_text()
    for value in ['"LegalCopyright",   "Copyright (c) %s %s"' % (years, holder),
                  '"CompanyName",      "%s"' % holder, '"Comments",         "MIT License; see LICENSE.txt"']:
        assert value in resources, "daydate.rc lacks %s:\n%s" % (value, resources)
