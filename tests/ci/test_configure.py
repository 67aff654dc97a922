# SPDX-License-Identifier: MIT

"""What configure refuses, each a case of tests/ci/configure/ beside the
message that it expects; a layout that breaks start-up is refused, and the
test workflow still passes with it.

A case is the files of tests/ci/configure/ whose names start with CASE:

    CASE.NAME          replaces the tracked file of that name in a clone
                       (CASE.hotpath.ld replaces link/hotpath.ld)
    CASE.cmake         the initial cache (cmake -C): cache entries, or the
                       environment that the configure runs in
    CASE-error.txt     the configure fails with this error, alone
    CASE-status.txt    the configure passes, and its "daydate: ..." lines
                       are these

Each clone is configured with cmake --preset release. In what a case holds,
@PROJECT_VERSION@ stands for the version that project() names, and
@SOURCE_DIR@ for the clone. An error is compared paragraph by paragraph,
the line breaks inside one as any blank: CMake wraps a message's lines to a
width of its own.
"""

import re
import subprocess
from pathlib import Path

import pytest

from conftest import HERE, TREE, clone, configure_messages, fails, need, run, werror

LABELS = ["configure"]
BUILDS = []

CASES = HERE / "configure"
EXPECTED = ("-error.txt", "-status.txt")

# what perl, bash and the C library's users say of a locale they cannot set
LOCALE_WARNING = re.compile(r"[Ss]etting locale failed|setlocale|cannot change locale")


def case_files():
    """Each case's files, by the name of the case: what it changes, and what
    it expects."""
    cases = {}
    for path in sorted(CASES.iterdir()):
        ending = next((e for e in EXPECTED if path.name.endswith(e)), None)
        name = path.name[:-len(ending)] if ending else path.name.split(".")[0]
        cases.setdefault(name, []).append(path)
    return cases


def expectation(name):
    """The one file of what a case expects, and the files that it changes."""
    files = case_files()[name]
    expected = [f for f in files if f.name.endswith(EXPECTED)]
    changes = [f for f in files if f not in expected]
    assert len(expected) == 1, "the case %s has %d files of what it expects (%s), not one" % (
        name, len(expected), " and ".join(name + e for e in EXPECTED))
    assert changes, "the case %s has %s but no file that changes or configures the clone" % (
        name, expected[0].name)
    return expected[0], changes


def filled(text, tree):
    """A case's text, with the placeholders of the clone filled in."""
    version = run("cmake", "-DFILE=CMakeLists.txt", "-P", "cmake/version.cmake", cwd=tree).strip()
    return text.replace("@PROJECT_VERSION@", version).replace("@SOURCE_DIR@", str(tree))


def applied(work, name):
    """A clone with the case's files in place of the tracked files that they
    replace; the options of its configure (-C CASE.cmake, where there is one)."""
    _, changes = expectation(name)
    tree = clone(work, name)
    tracked = run("git", "ls-files", cwd=tree).split()
    options = []
    for change in changes:
        replaced = change.name[len(name) + 1:]
        if replaced == "cmake":
            options += ["-C", change]
            continue
        found = [t for t in tracked if Path(t).name == replaced]
        assert len(found) == 1, "%s: the tree tracks %d files named %r, not one" % (
            change.name, len(found), replaced)
        (tree / found[0]).write_text(filled(change.read_text(), tree))
    return tree, options


def paragraphs(text):
    """A message as its paragraphs, each with its blanks made one."""
    return [" ".join(p.split()) for p in re.split(r"\n\s*\n", text.strip())]


def cmake_errors(output):
    """The message of each "CMake Error" in a configure's output, as paragraphs."""
    errors, lines = [], output.split("\n")
    for i, line in enumerate(lines):
        if not line.startswith("CMake Error"):
            continue
        head, _, rest = line.partition(": ") if not line.endswith(":") else (line, "", "")
        body = [rest] if rest else []
        for more in lines[i + 1:]:
            if more and not more.startswith("  "):
                break
            body.append(more[2:])
        errors.append(paragraphs("\n".join(body)))
    return errors


@pytest.mark.parametrize("name", sorted(case_files()))
def test_configure_says_what_the_case_expects(name, work):
    expected, _ = expectation(name)
    if "dpkg-parsechangelog" in expected.read_text():
        # configure reads CHANGELOG with it only where it is installed
        need("dpkg-parsechangelog")
    tree, options = applied(work, name)
    message = filled(expected.read_text(), tree)
    log = work / (name + ".log")
    done = subprocess.run(["cmake", "--preset", "release", *options], cwd=tree,
                          capture_output=True, text=True)
    log.write_text(done.stdout + done.stderr)
    found = cmake_errors(done.stderr)
    if expected.name.endswith("-error.txt"):
        assert done.returncode != 0, "the configure of %s passed; expected it to stop with: %s" % (
            name, message.strip())
        shown = ["\n            ".join(error) for error in found] or ["no error"]
        assert found == [paragraphs(message)], "the configure of %s:\n  expected: %s\n  found:    %s" % (
            name, "\n            ".join(paragraphs(message)), "\n  and:      ".join(shown))
    else:
        assert done.returncode == 0 and not found, "the configure of %s failed:\n%s" % (
            name, (done.stdout + done.stderr)[-3000:])
        said = configure_messages(log)
        assert said == message.strip().split("\n"), \
            "the configure of %s:\n  expected the lines %s\n  found    %s" % (name, message.strip().split("\n"), said)
    # the changelog case configures where the locale is not installed
    warned = LOCALE_WARNING.findall(log.read_text())
    assert not warned, "the configure of %s warns about the locale: %s" % (name, warned[0])


def test_the_broken_changelog_is_readable_but_for_its_trailer(work):
    # the case's one fault, one blank too few before the trailer's date:
    # with two there, dpkg-parsechangelog reads it without a word
    need("dpkg-parsechangelog")
    broken = (CASES / "changelog.CHANGELOG").read_text().split("\n")
    mended = [re.sub(r"^( -- .*>) (\S)", r"\1  \2", line) for line in broken]
    differ = [line for line, other in zip(broken, mended) if line != other]
    assert len(differ) == 1, "the broken CHANGELOG differs from a readable one in %d lines, not one" % len(differ)
    changelog = work / "CHANGELOG"
    changelog.write_text(filled("\n".join(mended), TREE))
    done = subprocess.run(["dpkg-parsechangelog", "--all", "-l", changelog], capture_output=True, text=True)
    assert done.returncode == 0 and done.stderr == "", \
        "dpkg-parsechangelog does not read the mended CHANGELOG:\n" + done.stderr


def test_a_program_linked_with_the_broken_layout_dies(work):
    need("g++")
    program = work / "broken-layout"
    (work / "broken-layout.cpp").write_text("int main() { return 0; }\n")
    done = subprocess.run(["g++", "-static", "-Wl,-T," + str(CASES / "layout-starts.hotpath.ld"),
                           "-o", program, work / "broken-layout.cpp"], capture_output=True, text=True)
    assert done.returncode == 0, "the broken layout does not even link, so it shows nothing:\n" + done.stderr
    fails(program)


def test_the_test_workflow_passes_with_the_broken_layout_linked_without_it(work):
    tree, options = applied(work, "layout-starts")
    assert not options, "the case layout-starts configures with %s; the workflow takes no options" % options
    run("cmake", "--workflow", "--preset", "test", cwd=tree)
    werror(tree / "build" / "release")
    assert (tree / "build" / "release" / "daydate").is_file(), "the workflow made no build/release/daydate"
    link = (tree / "build" / "release" / "CMakeFiles" / "daydate.dir" / "link.txt").read_text()
    assert "hotpath.ld" not in link, "the program is linked with the broken layout: " + link.strip()
