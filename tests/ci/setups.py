# SPDX-License-Identifier: MIT

"""CI's setups: each makes a build of the tree that the checks read.

    tests/ci/setups.py NAME       makes the build of the setup NAME in this tree
    tests/ci/setups.py tree DIR   makes DIR CI's tree, or brings it up to date
    tests/ci/setups.py --list     the setups and the files of checks, in JSON,
                                  which tests/ci/CMakeLists.txt registers

CI's tree is a clone of the checkout's tracked files as they stand, changes
not yet committed included (git stash create, which changes nothing in the
checkout), untracked files not: build/ci/tree. Each build there is made with
warnings as errors. A setup whose workflow passed on the same tree, with the
same flags, builds again but does not run the workflow's suite again.

A file of checks, tests/ci/test_NAME.py, tells what it checks in its first
line, and the kinds of check (LABELS) and the builds that it reads (BUILDS,
the setups' names; "linux-{arch}" runs it once per target of another
processor, "linux-*" reads every one of them).
"""

import ast
import json
import os
import subprocess
import sys
from pathlib import Path

import pytest

# the checks' own folder, and the tree's root with its tools/ (as pytest.ini puts it)
sys.path[:0] = [str(Path(__file__).resolve().parent), str(Path(__file__).resolve().parents[2])]
from conftest import HERE, TREE, cross_targets, need, need_package, read_json, run  # noqa: E402


def workflow(preset, folder=None, log=None):
    """cmake --workflow --preset PRESET, where it has not passed on this very
    tree with these flags; else only its build, which is then up to date.
    FOLDER is the build folder, build/PRESET unless the workflow's configure
    preset names another."""
    folder = TREE / "build" / (folder or preset)
    stamp = folder / "ci-workflow-passed"
    key = tree_state() + "\n" + os.environ.get("CXXFLAGS", "") + "\n"
    if key.startswith("\n") or not stamp.is_file() or stamp.read_text() != key:
        command = ["cmake", "--workflow", "--preset", preset]
        if log:
            # what it writes goes to the log as well
            with open(log, "wb") as out:
                done = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                for line in done.stdout:
                    sys.stdout.buffer.write(line)
                    out.write(line)
                status = done.wait()
            sys.stdout.flush()
        else:
            status = subprocess.run(command).returncode
        if status != 0:
            sys.exit("cmake --workflow --preset %s failed" % preset)
        stamp.write_text(key)
        return
    subprocess.run(["cmake", "--build", folder], check=True)
    print("%s: the workflow %s passed on this tree (%s) with these flags, so its suite "
          "is not run again" % (folder.relative_to(TREE), preset, key.split("\n")[0][:12]))


def tree_state():
    """The git tree of a checkout with no changes, else nothing."""
    status = run("git", "status", "--porcelain", "--untracked-files=no", cwd=TREE)
    return "" if status else run("git", "rev-parse", "HEAD^{tree}", cwd=TREE).strip()


def setup_tree(dest):
    """CI's tree in DEST: a clone that shares the checkout's objects and holds
    a commit of its working tree where it has changes, else its last commit;
    an existing tree is moved to it, so that its builds go on from where they
    were."""
    dest = Path(dest)
    if run("git", "rev-parse", "--is-inside-work-tree", cwd=TREE, check=False).strip() != "true":
        sys.exit("CI works in a clone of a git checkout, and %s is none" % TREE)
    snapshot = run("git", "stash", "create", cwd=TREE).strip() or run("git", "rev-parse", "HEAD", cwd=TREE).strip()
    if not (dest / ".git").is_dir():
        run("git", "clone", "-q", "--shared", "--no-checkout", TREE, dest)
    run("git", "-C", dest, "checkout", "-q", "-f", "--detach", snapshot)
    run("git", "-C", dest, "clean", "-q", "-f", "-d", "-e", "/build/")
    print("CI's tree %s holds %s" % (dest, snapshot[:12]))


def setup_cyclonedx():
    """the CycloneDX library's validator of SBOMs, from npm"""
    need("node", "npm")
    folder = TREE / "build" / "cyclonedx"
    folder.mkdir(parents=True, exist_ok=True)
    run("npm", "install", "--no-audit", "--no-fund", "--no-save", "--loglevel=error",
        "@cyclonedx/cyclonedx-library@10.5.1", "ajv@8", "ajv-formats@3", "ajv-formats-draft2019@1", cwd=folder)


def setup_puppeteer():
    """puppeteer-core, as tests/browser/package-lock.json pins it, by npm ci into build/puppeteer"""
    need("node", "npm")
    folder = TREE / "build" / "puppeteer"
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        (folder / name).write_bytes((TREE / "tests" / "browser" / name).read_bytes())
    run("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefer-offline", "--loglevel=error", cwd=folder)
    pinned = read_json(TREE / "tests/browser/package.json")["dependencies"]["puppeteer-core"]
    found = read_json(folder / "node_modules/puppeteer-core/package.json")["version"]
    if found != pinned:
        sys.exit("npm ci installed puppeteer-core %s, where package.json pins %s" % (found, pinned))


def setup_release():
    """the README's test command: the release program and its suite"""
    workflow("test", "release")


def setup_release_packages():
    """the release program's packages: cpack --preset package"""
    need("dpkg-deb", "rpmbuild", "gzip")
    subprocess.run(["cpack", "--preset", "package"], check=True)
    if not (TREE / "build/release/packages/SHA256SUMS").is_file():
        sys.exit("cpack --preset package made no build/release/packages/SHA256SUMS")


def setup_win32():
    """the preset workflow win32: the Windows program, its suite under Wine, its .zip"""
    need("i686-w64-mingw32-g++-win32", "wine")
    workflow("win32")


def setup_wasi():
    """the preset workflow wasi: the WebAssembly module, its suite under Node.js, its packages"""
    need("clang++-14", "wasm-ld-14", "node", "npm")
    need_package("wasi-libc", "libc++-14-dev-wasm32", "libc++abi-14-dev-wasm32", "libclang-rt-14-dev-wasm32")
    workflow("wasi")


def setup_debian_node():
    """Debian 12's own Node.js 18, unpacked into build/debian-node without installing it"""
    need("apt-get", "dpkg-deb", "unshare")
    subprocess.run([TREE / "tests/debian-node", TREE / "build/debian-node"], check=True)


def setup_debian_roots():
    """the Debian 12 systems that the apt repository is tried in, by debootstrap: they read no build"""
    import test_apt_repository

    need("debootstrap", "unshare", "chroot")
    for arch in test_apt_repository.ROOTS:
        print("the Debian 12 system of %s: %s" % (arch, test_apt_repository.system(arch)), flush=True)


def setup_cross(arch):
    """the preset workflow linux-ARCH: the suite under qemu-user, the packages;
    its output kept in build/linux-ARCH.log for the check of its configure
    messages"""
    row, = (t for t in cross_targets() if t["arch"] == arch)
    need(row["gnu"] + "-g++", "qemu-aarch64-static", "dpkg-deb", "rpmbuild")
    (TREE / "build").mkdir(exist_ok=True)
    workflow("linux-" + arch, log=TREE / "build" / ("linux-%s.log" % arch))


# each setup and the setups whose builds it reads besides CI's tree
SETUPS = {
    "cyclonedx": (setup_cyclonedx, []),
    "puppeteer": (setup_puppeteer, []),
    "release": (setup_release, []),
    "release-packages": (setup_release_packages, ["release"]),
    "win32": (setup_win32, []),
    "wasi": (setup_wasi, []),
    "debian-node": (setup_debian_node, []),
    "debian-roots": (setup_debian_roots, []),
}


def setups():
    """Every setup: its function, the setups it needs, what it makes."""
    found = {name: (fn, needs, fn.__doc__.strip()) for name, (fn, needs) in SETUPS.items()}
    for row in cross_targets():
        arch = row["arch"]
        found["linux-" + arch] = (lambda arch=arch: setup_cross(arch), [],
                                  "the preset workflow linux-%s: the suite under qemu-user, the packages" % arch)
    return found


def subjects():
    """Each file of checks, tests/ci/test_*.py: what it checks, its labels,
    the builds that it reads and the locks it takes, as it says them."""
    found = []
    for path in sorted(HERE.glob("test_*.py")):
        module = ast.parse(path.read_text(), str(path))
        about = ast.get_docstring(module)
        if not about:
            sys.exit("%s says in no docstring what it checks" % path.name)
        values = {}
        for node in module.body:
            if isinstance(node, ast.Assign) and len(node.targets) == 1 and \
                    isinstance(node.targets[0], ast.Name) and node.targets[0].id in ("LABELS", "BUILDS", "LOCKS"):
                values[node.targets[0].id] = ast.literal_eval(node.value)
        for key in ("LABELS", "BUILDS"):
            if key not in values:
                sys.exit("%s gives no %s" % (path.name, key))
        found.append({"name": path.stem[len("test_"):], "file": path.name,
                      "about": about.split("\n\n")[0].replace("\n", " "),
                      "labels": values["LABELS"], "builds": values["BUILDS"],
                      "locks": values.get("LOCKS", [])})
    return found


def listing():
    """The setups and the checks, each as CTest registers it."""
    known = setups()
    arches = [t["arch"] for t in cross_targets()]
    tests = []
    for name, (_, needs, about) in known.items():
        tests.append({"name": "setup." + name, "setup": name, "labels": ["setup"],
                      "fixtures": ["tree", *needs], "about": about, "args": [], "locks": []})
    for subject in subjects():
        builds = subject["builds"]
        each = [a for b in builds if "{arch}" in b for a in arches]
        for arch in (each or [None]):
            fixtures = []
            for b in builds:
                if b == "linux-*":
                    fixtures += ["linux-" + a for a in arches]
                elif "{arch}" in b:
                    fixtures.append(b.format(arch=arch))
                else:
                    fixtures.append(b)
            for fixture in fixtures:
                if fixture not in known:
                    sys.exit("%s reads the build of %s, which no setup makes" % (subject["file"], fixture))
            tests.append({"name": subject["name"] + ("." + arch if arch else ""), "file": subject["file"],
                          "labels": subject["labels"], "fixtures": ["tree", *fixtures],
                          "about": subject["about"], "args": ["--target", arch] if arch else [],
                          "locks": subject["locks"]})
    return tests


def main(args):
    if args == ["--list"]:
        json.dump(listing(), sys.stdout, indent=1)
        print()
        return
    if len(args) == 2 and args[0] == "tree":
        setup_tree(args[1])
        return
    known = setups()
    if len(args) != 1 or args[0] not in known:
        sys.exit("usage: tests/ci/setups.py --list | tree DIR | NAME, with NAME one of: " + ", ".join(known))
    print("=== setup.%s: %s" % (args[0], known[args[0]][2]), flush=True)
    os.chdir(TREE)
    try:
        known[args[0]][0]()
    except pytest.skip.Exception as skipped:
        print("skipped:", skipped.msg)
        sys.exit(77)
    except AssertionError as failed:
        sys.exit("FAILED: %s" % failed)


if __name__ == "__main__":
    main(sys.argv[1:])
