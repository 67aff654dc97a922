# SPDX-License-Identifier: MIT

"""The suite: the README's test command (setup.release) made the release
program with warnings as errors and its hardening; a group of cases that
runs no case fails; the suite passes under the sanitizers, and where
/dev/full and /proc are absent, skipping what needs them; --no-random skips
the random inputs alone.

The sanitizers' build is made in a clone of the tree; the suite without
/dev/full and /proc runs the release build's tests, as root, in a mount
namespace of its own (tests/ci/bare-dev).
"""

import itertools
import re
import subprocess
import sys

import pytest

from conftest import (HERE, TREE, as_root, build, clone, fails, hardened, hardening_flags, need, run, suite_on,
                      werror)

LABELS = ["suite"]
BUILDS = ["release"]


# --- the README's test command: setup.release made build/release

def test_release_build_compiles_with_warnings_as_errors():
    werror(build("release"))


def test_release_build_compiles_daydate_with_the_hardening_flags():
    hardening_flags(build("release"))


def test_release_program_keeps_its_hardening():
    hardened(build("release") / "daydate")


# --- a group of cases that runs no case

@pytest.fixture
def planted(work):
    """A copy of the suite with the group of tests/ci/forgotten-group.in,
    which runs no case, before its groups()."""
    suite = (TREE / "tests" / "blackbox.py").read_text()
    anchor = "\ndef groups():"
    assert suite.count(anchor) == 1, "tests/blackbox.py has %d lines 'def groups():', not one" % suite.count(anchor)
    group = (HERE / "forgotten-group.in").read_text()
    copy = work / "blackbox.py"
    copy.write_text(suite.replace(anchor, "\n" + group + "\n" + anchor))
    return copy


def test_suite_lists_a_class_without_cases_as_a_group(planted):
    listed = run(sys.executable, planted, "--list").split()
    assert "Forgotten" in listed, "blackbox.py --list does not list the class Forgotten: %s" % " ".join(listed)


def test_a_group_without_cases_fails_saying_so(planted):
    output = fails(sys.executable, planted, "Forgotten", "--", build("release") / "daydate")
    assert "Forgotten ran no case" in output, \
        "the suite on a group without cases fails, but does not say 'Forgotten ran no case':\n" + output[-2000:]


# --- the suite under the sanitizers, in a clone

def symbols(program):
    """The names of a program's symbols, those that it defines and those that
    it takes from a shared library."""
    from elftools.elf.elffile import ELFFile
    from elftools.elf.sections import SymbolTableSection

    with open(program, "rb") as f:
        return {symbol.name for section in ELFFile(f).iter_sections() if isinstance(section, SymbolTableSection)
                for symbol in section.iter_symbols()}


def test_suite_passes_under_the_sanitizers(work):
    tree = clone(work, "sanitize")
    run("cmake", "--workflow", "--preset", "sanitize", cwd=tree)
    werror(tree / "build" / "sanitize")
    # the suite ran on a program that the sanitizers watch: it calls their
    # runtimes (shared with GCC, linked in with Clang)
    names = symbols(tree / "build" / "sanitize" / "daydate")
    for sanitizer, prefix in (("address", "__asan_init"), ("undefined-behaviour", "__ubsan_handle_")):
        assert any(name.startswith(prefix) for name in names), \
            "the sanitizers' program calls no %s... : it is built without the %s sanitizer" % (prefix, sanitizer)


# --- the suite without /dev/full and /proc

def test_suite_passes_where_dev_full_and_proc_are_absent():
    need("unshare")
    build("release")
    output = run(*as_root("unshare", "-m", HERE / "bare-dev", "ctest", "--preset", "release", "--verbose"))
    # the cases that need them say so as they are skipped
    for reason in ("skipped 'needs /dev/full", "skipped 'needs /proc'"):
        assert reason in output, "the suite without /dev/full and /proc does not say %s\"...\"" % reason


# --- --no-random, for a second run on a program that met the random inputs

def outcomes(output):
    """{case: how it ended} from the suite's verbose lines: ok, FAIL, ERROR,
    or skipped with its reason."""
    return dict(re.findall(r"^(test_\w+) \(.*\) \.\.\. (.*)$", output, re.M))


def test_no_random_skips_the_random_inputs_alone_saying_why():
    program = build("release") / "daydate"
    whole = outcomes(suite_on(program, whole=True))
    second = outcomes(suite_on(program, options=["--no-random"], whole=True))
    assert whole.pop("test_seeded_random_inputs", None) == "ok", \
        "the whole suite does not end test_seeded_random_inputs with ok: %s" % whole
    skipped = second.pop("test_seeded_random_inputs", "")
    assert re.fullmatch(r"skipped '--no-random: .*3000 inputs'", skipped), \
        "--no-random ends test_seeded_random_inputs with %r, not skipped naming the 3000 inputs" % skipped
    assert second == whole, "--no-random changes how other cases end: %s" % sorted(
        set(second.items()) ^ set(whole.items()))


# --- the report of a fault: short, and its first case near the top

def test_a_fault_is_reported_first_case_near_the_top_at_most_10_cases_a_group(tmp_path):
    # the program with one character changed: every day of February one off
    source = (TREE / "date.cpp").read_text()
    assert "n - 9" in source, "date.cpp no longer holds n - 9, which the planted fault changes"
    (tmp_path / "date.cpp").write_text(source.replace("n - 9", "n - 8"))
    run("c++", "-std=c++17", "-O2", "-o", tmp_path / "daydate", tmp_path / "date.cpp")
    done = subprocess.run([sys.executable, "tests/blackbox.py", "--", tmp_path / "daydate"],
                          capture_output=True, text=True)
    lines = (done.stdout + done.stderr).split("\n")
    told = [i for i, line in enumerate(lines) if line.startswith("  input ")]
    assert done.returncode == 1 and told, "the suite on the faulty program exited with %d, telling no case" % (
        done.returncode)
    assert told[0] < 40, "the first failing case stands at line %d, not in the first 40" % (told[0] + 1)
    counted = {}
    for i, line in enumerate(lines):
        failed = re.fullmatch(r"(\d+) of (\d+) cases failed.*:", line)
        if failed:
            cases = list(itertools.takewhile(lambda told: told.startswith("  "), lines[i + 1:]))
            wrong = int(failed.group(1))
            shown = [c for c in cases if c.startswith("  input ")]
            assert len(shown) == min(wrong, 10), "%r tells %d cases, not %d" % (line, len(shown), min(wrong, 10))
            assert wrong <= 10 or cases[-1] == "  and %d more" % (wrong - 10), \
                "%r ends with %r, not with the count of the cases not told" % (line, cases[-1])
        total = re.fullmatch(r"(\w+): (\d+) of (\d+) cases failed", line)
        if total:
            counted[total.group(1)] = int(total.group(2))
    assert counted.get("Calendar", 0) > 10, "the suite counts no more than 10 failures of Calendar: %s" % counted
