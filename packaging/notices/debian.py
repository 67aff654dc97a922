# SPDX-License-Identifier: MIT
"""What dpkg knows of the files and packages of this machine, and of a
sysroot that tools/sysroot unpacked from downloaded packages, which this
machine has not installed.

A sysroot folder holds `files` (PATH<tab>PACKAGE lines, PATH inside its
root/) and `packages` (PACKAGE<tab>VERSION<tab>SOURCE<tab>SOURCE_VERSION
<tab>ARCH<tab>BUILT_USING lines)."""

import os
import re
import shutil
import subprocess

_INFO_FORMAT = ("${source:Package}\t${source:Version}\t${Version}\t${Package}"
                "\t${Architecture}\t${Built-Using}")
_INFO = re.compile(r"^([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]+)\t([^\t]*)\Z")
_OWNER = re.compile(r"^([^ ,:]+(:[a-z0-9]+)?)(, [^:]+)*: (.*)$")


def _run(*command):
    """The output of command, "" where it fails or is missing."""
    if not shutil.which(command[0]):
        return None
    p = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, LC_ALL="C"))
    return p.stdout.decode("utf-8", "replace"), p.returncode


def has_dpkg():
    return bool(shutil.which("dpkg") and shutil.which("dpkg-query"))


def merged_usr(path):
    """The other name of path on a merged-/usr system, where /bin is
    /usr/bin: dpkg knows a file by the name that its package gives it,
    /usr/bin/gzip as /bin/gzip. None where it has no other."""
    m = re.match(r"^/usr/((s?bin|lib[^/]*)/.*)$", path)
    if m:
        return "/" + m.group(1)
    m = re.match(r"^/((s?bin|lib[^/]*)/.*)$", path)
    if m:
        return "/usr/" + m.group(1)
    return None


class Sysroot:
    """The files and packages of a sysroot; empty where there is none."""

    def __init__(self, folder=""):
        self.folder = folder
        self.files = {}
        self.packages = {}
        if folder:
            with open(os.path.join(folder, "files"), encoding="utf-8") as f:
                for line in f.read().splitlines():
                    m = re.match(r"^([^\t]+)\t(.+)$", line)
                    if m:
                        self.files[m.group(1)] = m.group(2)
            with open(os.path.join(folder, "packages"), encoding="utf-8") as f:
                for line in f.read().splitlines():
                    fields = line.split("\t")
                    if len(fields) == 6 and all(fields[:5]):
                        self.packages[fields[0]] = fields

    def inside(self, path):
        """path's path inside the sysroot's root, or "" where it lies outside."""
        root = self.folder + "/root/"
        if self.folder and path.startswith(root):
            return path[len(root):]
        return ""


def owners(paths, sysroot):
    """{path: package} for each of paths whose package is known: that of
    the sysroot's that holds it, else the package that dpkg says installed
    the file itself, before that of a link to it."""
    found = {}
    rest = []
    for path in paths:
        inside = sysroot.inside(path)
        if inside:
            if inside not in sysroot.files:
                raise SystemExit("daydate links %s, which none of the packages in %s holds"
                                 % (path, sysroot.folder))
            found[path] = sysroot.files[inside]
        else:
            rest.append(path)
    if not has_dpkg():
        return found
    names = {}
    for path in rest:
        real = os.path.realpath(path)
        names[path] = [real, path] + [n for n in [merged_usr(real)] if n]
    asked = list(dict.fromkeys(n for path in rest for n in [path] + names[path][:1] + names[path][2:]))
    lines = []
    if asked:
        lines = _run("dpkg", "-S", *asked)[0].split("\n")
    for path in rest:
        for wanted in names[path]:
            owner = next((m.group(1) for m in map(_OWNER.match, lines)
                          if m and m.group(4) == wanted), None)
            if owner:
                found[path] = owner
                break
    return found


def build_architecture():
    """This machine's architecture, as dpkg names it; "" without dpkg."""
    out = _run("dpkg", "--print-architecture")
    return out[0].strip() if out else ""


class Package:
    """A Debian package: its name (with the architecture of a foreign
    package, as dpkg names it: libc6-dev:arm64), version, source package
    and version, and the sources that its Built-Using names, as (source,
    version) pairs."""

    def __init__(self, package, sysroot, build_arch):
        if package in sysroot.packages:
            name, version, source, source_version, arch, built_using = sysroot.packages[package]
        else:
            out = _run("dpkg-query", "-W", "-f=" + _INFO_FORMAT, package)
            m = _INFO.match(out[0]) if out and out[1] == 0 else None
            if not m:
                raise SystemExit("dpkg-query knows no package %s" % package)
            source, source_version, version, name, arch, built_using = m.groups()
        self.source = source
        self.source_version = source_version
        self.version = version
        self.name = name if arch in ("all", build_arch) else "%s:%s" % (name, arch)
        self.built_using = []
        for entry in built_using.split(", ") if built_using else []:
            m = re.match(r"^([^ ]+) \(= ([^)]+)\)$", entry)
            if m:
                self.built_using.append(m.groups())

    def pinned(self):
        """NAME (= VERSION)"""
        return "%s (= %s)" % (self.name, self.version)


def upstream_version(version):
    """1:14.0.6-12 -> 14.0.6"""
    version = re.sub(r"^[0-9]+:", "", version)
    version = re.sub(r"-[^-]*$", "", version)
    return re.sub(r"-.*$", "", version)
