# SPDX-License-Identifier: MIT

"""Other toolchains: the test workflow, each in a clone, with clang++ and
libc++, with a compiler that takes none of the hardening flags, with the
Ninja Multi-Config generator, with gold, with clang++ and lld, and where no
static C++ program links, each saying in one configure line what it does
without; and link/hotpath.ld fits the release and the libc++ links, its
strict check failing on a renamed pattern.

The workflows of the toolchains that the chosen checks read all start at
once, each in a clone of its own, and each check waits for its own. What a
build compiles and links daydate with is read from CMake's file API, which
every generator writes.
"""

import os
import re
import shlex
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import pytest

from conftest import (PLACEHOLDERS, HARDENING, HERE, TREE, as_root, build, clone, configure_messages, fails, hardened,
                      installed, need, need_package, read_json, run, werror)

LABELS = ["toolchain"]
BUILDS = ["release"]

# the options that lay the program out, as the link gives them ({tree} is
# the clone's folder)
LAYOUT = ("-Wl,--gc-sections", "-Wl,-T,{tree}/link/hotpath.ld")
# the configure's line that says the packages name placeholders, which
# tells of no fallback of the toolchain


@dataclass(eq=False)
class Toolchain:
    """Another toolchain that the test workflow runs with, and what its
    build of daydate must and must not be."""
    name: str
    env: dict                           # the environment that names it
    messages: list = field(default_factory=list)    # the configure's lines of a fallback
    links: tuple = ("-static", *LAYOUT)             # options that the link of daydate holds
    lacks: tuple = ()                               # options that it must not hold
    hardening: bool = True              # compiled with HARDENING, or without every one of them
    tools: tuple = ()                   # the commands that it needs
    packages: tuple = ()                # the Debian packages without a command that it needs

    def ready(self):
        return all(shutil.which(t) for t in self.tools) and all(installed(p) for p in self.packages)


LIBCXX = Toolchain("libc++", {"CXX": "clang++", "CXXFLAGS": os.environ["CXXFLAGS"] + " -stdlib=libc++",
                              "LDFLAGS": "-stdlib=libc++"},
                   links=("-stdlib=libc++", "-static", *LAYOUT),
                   tools=("clang++",), packages=("libc++-dev", "libc++abi-dev"))
TOOLCHAINS = [
    LIBCXX,
    Toolchain("no-hardening", {"CXX": str(HERE / "refusing-c++"), "DAYDATE_CI_REFUSED": " ".join(HARDENING)},
              messages=["daydate: compiling without %s: this toolchain does not take it" % flag
                        for flag in HARDENING],
              hardening=False),
    Toolchain("multi-config", {"CMAKE_GENERATOR": "Ninja Multi-Config"}, tools=("ninja",)),
    Toolchain("gold", {"LDFLAGS": "-fuse-ld=gold"},
              messages=["daydate: linking without link/hotpath.ld: this linker does not take it"],
              links=("-fuse-ld=gold", "-static"), lacks=LAYOUT, tools=("ld.gold",)),
    Toolchain("lld", {"CXX": "clang++", "LDFLAGS": "-fuse-ld=lld"},
              links=("-fuse-ld=lld", "-static", *LAYOUT), tools=("clang++", "ld.lld")),
    Toolchain("no-static", {"CXX": str(HERE / "no-static-c++")},
              messages=["daydate: linking dynamically: this toolchain cannot link a static C++ program"],
              links=(), lacks=("-static", *LAYOUT)),
]
NAMES = [t.name for t in TOOLCHAINS]


@dataclass
class Workflow:
    """The test workflow of a toolchain, run in a clone: the clone, its
    output and its exit status."""
    tree: Path
    log: Path
    status: int

    @property
    def folder(self):
        return self.tree / "build" / "release"


def run_workflow(toolchain, folder):
    """Runs the test workflow with the toolchain, in a clone in folder,
    with a query of CMake's file API for what the build does."""
    tree = clone(folder, toolchain.name)
    query = tree / "build" / "release" / ".cmake" / "api" / "v1" / "query" / "codemodel-v2"
    query.parent.mkdir(parents=True)
    query.touch()
    log = folder / (toolchain.name + ".log")
    with open(log, "wb") as out:
        status = subprocess.run(["cmake", "--workflow", "--preset", "test"], cwd=tree, stdout=out,
                                stderr=subprocess.STDOUT, env={**os.environ, **toolchain.env}).returncode
    return Workflow(tree, log, status)




@pytest.fixture(scope="session")
def workflows(request, tmp_path_factory):
    """The test workflow of each toolchain that a chosen check reads, all
    started at once, each in a thread of its own."""
    chosen = {item.callspec.params["toolchain"].name for item in request.session.items
              if "toolchain" in getattr(getattr(item, "callspec", None), "params", {})}
    folder = tmp_path_factory.mktemp("toolchains")
    with ThreadPoolExecutor(max_workers=len(TOOLCHAINS)) as pool:
        yield {t.name: pool.submit(run_workflow, t, folder) for t in TOOLCHAINS if t.name in chosen and t.ready()}
    subprocess.run(as_root("rm", "-rf", str(folder)), check=False)


@pytest.fixture
def built(toolchain, workflows):
    """The toolchain's test workflow, which passed."""
    need(*toolchain.tools)
    need_package(*toolchain.packages)
    done = workflows[toolchain.name].result()
    output = done.log.read_text(errors="replace").rstrip("\n").split("\n")
    assert done.status == 0, "the test workflow with %s exited with %d:\n%s" % (
        toolchain.name, done.status, "\n".join("  " + line for line in output[-40:]))
    return done


def daydate_target(folder):
    """What CMake's file API says of the target daydate in a build folder,
    in its Release configuration."""
    reply = folder / ".cmake" / "api" / "v1" / "reply"
    indexes = sorted(reply.glob("index-*.json"))
    assert indexes, "%s holds no reply of CMake's file API" % reply
    index = read_json(indexes[-1])
    codemodel = read_json(reply / index["reply"]["codemodel-v2"]["jsonFile"])
    configuration, = (c for c in codemodel["configurations"] if c["name"] == "Release")
    target, = (t for t in configuration["targets"] if t["name"] == "daydate")
    return read_json(reply / target["jsonFile"])


def link_options(folder):
    """The options that the build links daydate with."""
    return [option for fragment in daydate_target(folder)["link"]["commandFragments"]
            if fragment["role"] == "flags" for option in shlex.split(fragment["fragment"])]


def compile_options(folder):
    """The options that the build compiles daydate's C++ with, its
    definitions as -D options."""
    group, = (g for g in daydate_target(folder)["compileGroups"] if g["language"] == "CXX")
    return [option for fragment in group["compileCommandFragments"] for option in shlex.split(fragment["fragment"])] \
        + ["-D" + d["define"] for d in group.get("defines", [])]


# --- the test workflow with each toolchain

@pytest.mark.parametrize("toolchain", TOOLCHAINS, ids=NAMES)
def test_workflow_builds_with_warnings_as_errors(toolchain, built):
    werror(built.folder)


@pytest.mark.parametrize("toolchain", TOOLCHAINS, ids=NAMES)
def test_workflow_makes_the_program(toolchain, built):
    program = built.folder / "daydate"
    assert program.is_file() and os.access(program, os.X_OK), \
        "the test workflow with %s made no build/release/daydate" % toolchain.name


@pytest.mark.parametrize("toolchain", TOOLCHAINS, ids=NAMES)
def test_configure_says_in_one_line_each_what_it_does_without(toolchain, built):
    found = [m for m in configure_messages(built.log) if not m.startswith(PLACEHOLDERS)]
    assert found == toolchain.messages, "%s: the configure's messages of a fallback are %s, not %s" % (
        toolchain.name, found or "none", toolchain.messages or "none")


@pytest.mark.parametrize("toolchain", [t for t in TOOLCHAINS if not t.messages],
                         ids=[t.name for t in TOOLCHAINS if not t.messages])
def test_program_without_a_fallback_is_laid_out_and_keeps_its_hardening(toolchain, built):
    hardened(built.folder / "daydate")


@pytest.mark.parametrize("toolchain", TOOLCHAINS, ids=NAMES)
def test_link_of_daydate_holds_what_the_toolchain_takes(toolchain, built):
    options = link_options(built.folder)
    missing = [o.format(tree=built.tree) for o in toolchain.links if o.format(tree=built.tree) not in options]
    extra = [o.format(tree=built.tree) for o in toolchain.lacks if o.format(tree=built.tree) in options]
    assert not missing and not extra, "%s links daydate without %s and with %s: %s" % (
        toolchain.name, missing or "nothing missing", extra or "nothing extra", " ".join(options))


@pytest.mark.parametrize("toolchain", TOOLCHAINS, ids=NAMES)
def test_compile_of_daydate_holds_the_hardening_flags_the_toolchain_takes(toolchain, built):
    options = compile_options(built.folder)
    if toolchain.hardening:
        wrong = [flag for flag in HARDENING + ["-Wformat"] if flag not in options]
        said = "without"
    else:
        wrong = [flag for flag in HARDENING if flag in options]
        said = "with, though it does not take them,"
    assert not wrong, "%s compiles daydate %s %s: %s" % (toolchain.name, said, " ".join(wrong), " ".join(options))


# --- link/hotpath.ld: its strict check on the release and the libc++ links

def strict_check(link_map, script, tree=TREE):
    """The strict check of a layout script against a link's map."""
    return ["cmake", "-DMAP=%s" % link_map, "-DSCRIPT=%s" % script, "-DSTRICT=ON",
            "-P", tree / "cmake" / "hotpath-check.cmake"]


def test_layout_patterns_for_libstdcxx_match_the_release_link():
    run(*strict_check(build("release") / "daydate.map", TREE / "link" / "hotpath.ld"))


@pytest.mark.parametrize("toolchain", [LIBCXX], ids=[LIBCXX.name])
def test_layout_patterns_for_libcxx_match_the_libcxx_link(toolchain, built):
    run(*strict_check(built.folder / "daydate.map", built.tree / "link" / "hotpath.ld", built.tree))


def test_strict_check_fails_naming_a_renamed_pattern(work):
    script = (TREE / "link" / "hotpath.ld").read_text()
    # the first member of libc.a that the script names, renamed
    renamed = re.sub(r"^(    \*libc\.a:[^(]*)\.o\(", r"\1-renamed.o(", script, count=1, flags=re.M)
    changed = [new for old, new in zip(script.split("\n"), renamed.split("\n")) if old != new]
    assert len(changed) == 1, "renaming a member of libc.a changed %d lines of link/hotpath.ld, not one" % len(changed)
    pattern = changed[0].split()[0]
    (work / "renamed.ld").write_text(renamed)
    output = fails(*strict_check(build("release") / "daydate.map", work / "renamed.ld"))
    assert pattern in output, "the strict check fails on the renamed %s without naming it:\n%s" % (
        pattern, output[-2000:])
