# SPDX-License-Identifier: MIT

"""Whether a build links the newest C library and GCC runtime: a static
program keeps the bugs of the one it links. check_runtime() refuses a
build whose runtime is older than the package lists offer (or, for a target
of another processor that Debian releases, than Debian's archive offers for
it); rebuild_due() tells of a made release whether a rebuild is due."""

import functools
import glob
import os
import re
import shutil
import subprocess

try:
    from debian import deb822
    from debian.debian_support import Version
except ImportError:
    # the modes that read no Debian format (--runtime-packages) run without it
    deb822 = Version = None

from tools import apt_repository
from tools.common import ROOT, Refused, targets
from tools.processes import output, run

RUNTIME = ("libc.a", "libmsvcrt.a", "libstdc++.a", "libgcc.a")


def owner(path):
    """The Debian package that installed path, or None."""
    real = os.path.realpath(path)
    names = [real, path]
    m = re.match(r"^/usr/((s?bin|lib[^/]*)/.*)$", real)
    if m:
        names.append("/" + m.group(1))         # merged /usr: dpkg's own name
    for name in names:
        m = re.match(r"^([^:, ]+(?::[a-z0-9]+)?): ", output(["dpkg", "-S", name]))
        if m:
            return m.group(1)
    return None


def runtime(compiler):
    """(library, Debian package) of each C library and GCC runtime that the
    compiler command links."""
    found = []
    for library in RUNTIME:
        path = output([*compiler, "-print-file-name=" + library]).strip()
        if os.path.isabs(path) and os.path.exists(path):
            package = owner(path)
            if package:
                found.append((library, package))
    return found


def check_runtime(build):
    """Each C library and GCC runtime that the build's compiler links is the
    newest that the package lists offer."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        cache = dict(re.findall(r"^([A-Za-z_0-9]+):[A-Z]+=(.*)$", f.read(), re.M))
    # the compiler as configure found it, also where a toolchain file named it
    compiler = None
    for found in glob.glob(os.path.join(build, "CMakeFiles", "*", "CMakeCXXCompiler.cmake")):
        with open(found) as f:
            m = re.search(r'^set\(CMAKE_CXX_COMPILER "([^"]+)"\)', f.read(), re.M)
        compiler = m.group(1) if m else compiler
    if not compiler:
        raise Refused("%s names no C++ compiler" % build, "configure it again")
    if cache.get("DAYDATE_CROSS_RUNTIME") == "debian":
        check_sysroot(build, cache["DAYDATE_TARGET"])
        return
    if cache.get("DAYDATE_CROSS_RUNTIME") == "cross" and target_released(cache["DAYDATE_TARGET"]):
        raise Refused("%s links the cross compiler's own runtime, not Debian's newest for %s"
               % (os.path.basename(build), cache["DAYDATE_TARGET"]),
               "configure it with -DDAYDATE_CROSS_RUNTIME=debian, then release again")
    if not shutil.which("dpkg") or not shutil.which("apt-cache"):
        print("tools/release: cannot tell whether %s links the newest runtime: no dpkg or apt-cache"
              % build)
        return
    # the target that a toolchain file names (the WebAssembly module's
    # wasm32-wasi), whose C library is another than the machine's own, and the
    # options that it links with, which may name other folders (the
    # linux-ARCH builds' -B and -L for Debian's multiarch runtime)
    target = cache.get("CMAKE_CXX_COMPILER_TARGET")
    command = [compiler] + (["--target=" + target] if target else [])
    flags = cache.get("CMAKE_CXX_FLAGS", "").split() + cache.get("CMAKE_EXE_LINKER_FLAGS", "").split()
    linked = runtime(command + flags)
    policies = policy([p for _, p in linked])
    for library, package in linked:
        installed, candidate = policies.get(package, (None, None))
        if installed and candidate and candidate != "(none)" and installed != candidate:
            raise Refused("%s links %s from %s %s, older than %s that the package lists offer"
                          % (os.path.basename(build), library, package, installed, candidate),
                          "apt-get install --only-upgrade %s, then release again" % package)
        print("%s: %s from %s %s, the newest offered" % (os.path.basename(build), library, package,
                                                        installed or "?"))


def policy(packages):
    """{package: (installed version, candidate)} by one apt-cache policy, which
    reads every package list once: it answers each package in the order
    asked, a block each."""
    if not packages:
        return {}
    blocks = re.split(r"^(?=\S)", output(["apt-cache", "policy", *packages]), flags=re.M)
    blocks = [b for b in blocks if b.strip()]
    if len(blocks) != len(packages):
        return {p: v for one in packages for p, v in policy([one]).items()} if len(packages) > 1 else {}
    found = {}
    for package, block in zip(packages, blocks):
        installed = re.search(r"^\s*Installed: (\S+)", block, re.M)
        candidate = re.search(r"^\s*Candidate: (\S+)", block, re.M)
        found[package] = (installed and installed.group(1), candidate and candidate.group(1))
    return found


def target_released(arch):
    """Whether Debian 12 releases the architecture, as data/targets.json says."""
    for row in targets():
        if row["arch"] == arch:
            return row["debian12"] == "yes"
    raise Refused("data/targets.json has no target %s" % arch, "add it")


def check_sysroot(build, arch):
    """Each package of the runtime that tools/sysroot downloaded for the
    build is the newest that the archive offers for its architecture now."""
    sysroot = os.path.join(build, "sysroot")
    with open(os.path.join(sysroot, "packages")) as f:
        linked = [line.split("\t")[:2] for line in f.read().splitlines()]
    offered = run([os.path.join(ROOT, "tools", "sysroot"), "--offered", arch, sysroot]
                  + [name for name, _ in linked], stdout=subprocess.PIPE)
    if offered.returncode != 0:
        raise Refused("cannot tell whether %s links the newest runtime for %s"
                      % (os.path.basename(build), arch), "reach Debian's archive, then release again")
    newest = dict(line.split(" ", 1) for line in offered.stdout.splitlines())
    for name, version in linked:
        if newest.get(name) != version:
            raise Refused("%s links %s:%s %s, not %s that the archive offers for %s"
                   % (os.path.basename(build), name, arch, version, newest.get(name), arch),
                   "configure it again in a new build folder (its sysroot is downloaded once), "
                   "then release again")
        print("%s: %s:%s %s, the newest offered" % (os.path.basename(build), name, arch, version))


def linked_runtime(deb):
    """[(source, version)] of what a .deb says that its program links
    statically (Static-Built-Using, else Built-Using)."""
    fields = apt_repository.control(deb)
    named = fields.get("Static-Built-Using") or fields.get("Built-Using") or ""
    return [(r["name"], r["version"][1]) for group in deb822.PkgRelation.parse_relations(named)
            for r in group if r.get("version")]


def sources_of(versions):
    """{source: version} of the packages at the versions given ({package:
    version}, as this machine's package lists hold them): the source of
    each, and the sources that it names in its Built-Using (a cross
    compiler's runtime is another build of glibc and gcc). One apt-cache
    call for all, which may read every list again."""
    found = {}
    shown = output(["apt-cache", "show", *("%s=%s" % pv for pv in sorted(versions.items()))])
    for fields in deb822.Deb822.iter_paragraphs(shown):
        source = re.match(r"^(\S+)(?: \((\S+)\))?$", fields.get("Source", fields["Package"]))
        found[source.group(1)] = source.group(2) or fields["Version"]
        built_using = fields.get("Built-Using")
        for group in deb822.PkgRelation.parse_relations(built_using) if built_using else []:
            for r in group:
                if r.get("version"):
                    found.setdefault(r["name"], r["version"][1])
    return found


def offered_here(packages):
    """{source: version} of what this machine's package lists offer now
    for the packages (their candidates)."""
    policy = output(["apt-cache", "policy", *packages])
    candidates = dict(re.findall(r"^(\S+):\n(?:\s+Installed: .*\n)?\s+Candidate: (\S+)$", policy, re.M))
    return sources_of({p: v for p, v in candidates.items() if v != "(none)"})


@functools.lru_cache
def source_names(packages):
    """{package: the name of its source}, as this machine's package lists say."""
    names = {}
    for fields in deb822.Deb822.iter_paragraphs(output(["apt-cache", "show", *packages])):
        names.setdefault(fields["Package"], fields.get("Source", fields["Package"]).split(" ")[0])
    return names


def offered_for(arch, packages):
    """{source: version} that Debian's archive offers now for the packages
    of another processor (tools/sysroot --offered), each by the source that
    this machine's package of the same name comes from; None where the
    archive cannot be read."""
    state = os.path.join(ROOT, "build", "rebuild-due", arch)
    offered = run([os.path.join(ROOT, "tools", "sysroot"), "--offered", arch, state, *packages], capture=True)
    if offered.returncode != 0:
        print(offered.stderr.strip())
        return None
    versions = dict(line.split(" ", 1) for line in offered.stdout.splitlines())
    names = source_names(tuple(packages))
    # a binary-only rebuild (+bN) of the same source version
    return {names[p]: re.sub(r"\+b[0-9]+$", "", v) for p, v in versions.items()
            if v != "(none)" and p in names}


def rebuild_due(release):
    """Says for each .deb of the release folder whether the runtime that it
    links is older than what the archive offers now, and where one is, the
    CHANGELOG entry of the rebuild."""
    if deb822 is None:
        raise Refused("python3-debian is missing", "apt-get install python3-debian, then run tools/release again")
    debs = sorted(glob.glob(os.path.join(release, "daydate_*_*.deb")))
    if not debs:
        raise Refused("%s holds no .deb" % release, "name the folder of a release")
    rows = {row["arch"]: row for row in targets()}
    own = output(["dpkg", "--print-architecture"]).strip()
    # the packages of the runtime that this machine's own compiler links
    packages = sorted({p.split(":")[0] for _, p in runtime(["g++"])})
    newer, rebuilt = {}, 0
    for deb in debs:
        fields = apt_repository.control(deb)
        arch, version = fields["Architecture"], fields["Version"]
        number = re.search(r"\+b([0-9]+)$", version)
        rebuilt = max(rebuilt, int(number.group(1)) if number else 0)
        row = rows.get(arch)
        if row is None:
            print("%s: cannot tell whether a rebuild is due: data/targets.json has no such target" % arch)
            continue
        if arch == own:
            offered = offered_here(packages)
        elif row["debian12"] == "yes":
            offered = offered_for(arch, packages)
        else:
            # the cross compiler's own runtime, which this machine installs
            offered = offered_here(sorted({p for _, p in runtime([row["gnu"] + "-g++"])}))
        if offered is None:
            print("%s: cannot tell whether a rebuild is due: the archive for %s cannot be read" % (arch, arch))
            continue
        due, same = [], []
        for source, linked in linked_runtime(deb):
            now = offered.get(source)
            if now is None:
                same.append("%s %s linked, none offered here" % (source, linked))
            elif Version(now) > Version(linked):
                due.append("%s %s linked, %s offered" % (source, linked, now))
                newer[source] = max(newer.get(source, now), now, key=Version)
            else:
                same.append("%s %s" % (source, linked))
        if due:
            print("%s: a rebuild is due: %s%s" % (arch, "; ".join(due),
                                                  "; " + ", ".join(same) + " the newest" if same else ""))
        else:
            print("%s: no rebuild due: %s, the newest offered" % (arch, ", ".join(same) or "nothing linked"))
    if newer:
        base = re.sub(r"\+b[0-9]+$", "", apt_repository.control(debs[0])["Version"])
        print("\nTo rebuild, add at the top of CHANGELOG, commit, and release again:\n\n"
              "daydate (%s+b%d) unstable; urgency=medium\n\n  * Rebuilt with %s.\n"
              % (base, rebuilt + 1, " and ".join("%s %s" % sv for sv in sorted(newer.items()))))
