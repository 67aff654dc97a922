# SPDX-License-Identifier: MIT
"""The toolchain, as a Debian .buildinfo records it (deb-buildinfo(5)).

build_depends: the packages of the tools that built and packed the program
and of the code linked into it, a package of another architecture than
this machine's by its qualified name, one a line. buildinfo: the record of
the build, for the .deb a Debian .buildinfo, for a .zip a record of its own
format, which no tool of Debian's takes for one. Its Installed-Build-Depends
adds, as dpkg-genbuildinfo does, the essential packages and
build-essential, and every package that they depend on or pre-depend on,
recursively: every alternative, and every provider of a virtual package.
The packages of a sysroot were downloaded, not installed: Built-Using and
the notices name them. cpack fills in the checksums of the package and the
build's date (cmake/cpack-checksums.cmake)."""

import os
import subprocess

from . import debian

# The variables of the environment that can change what the build makes, as
# they were set when it compiled and linked: the toolchain, its flags, the
# search paths of the compiler and the linker, and the packages' time.
# Neither the locale nor the time zone is among them: they change no byte.
ENVIRONMENT = ["CC", "CXX", "CPP", "AS", "LD", "AR", "RANLIB", "CFLAGS", "CXXFLAGS", "CPPFLAGS",
               "LDFLAGS", "ASFLAGS", "LIBRARY_PATH", "CPATH", "C_INCLUDE_PATH",
               "CPLUS_INCLUDE_PATH", "OBJC_INCLUDE_PATH", "COMPILER_PATH", "GCC_EXEC_PREFIX",
               "GCC_COMPARE_DEBUG", "LD_LIBRARY_PATH", "LD_RUN_PATH", "SOURCE_DATE_EPOCH"]

_DATABASE_FORMAT = ("${Package}\t${Architecture}\t${Version}\t${Essential}\t${Provides}"
                    "\t${Pre-Depends}, ${Depends}\t${Status}\n")


def direct(config, linked):
    """The build's own packages, sorted: those of the code linked in that
    this machine installed, and those of the tools."""
    sysroot = debian.Sysroot(config.get("sysroot", ""))
    packages = [p for b in linked["bodies"] for p in b["packages"]
                if p not in linked["sysroot_packages"]]
    tools = debian.owners(config["tools"], sysroot)
    build_arch = debian.build_architecture()
    for tool in config["tools"]:
        if tool in tools:
            packages.append(debian.Package(tools[tool], sysroot, build_arch).pinned())
    return sorted(set(packages))


def build_depends(config, linked):
    return "\n".join(direct(config, linked)) + "\n"


def dependency_names(text):
    """Every package that a dependency field names, an alternative or not,
    with its architecture qualifier, without versions."""
    from debian.deb822 import PkgRelation
    text = ", ".join(part for part in text.split(",") if part.strip())
    if not text:
        return []
    return [r["name"] + (":" + r["archqual"] if r["archqual"] else "")
            for group in PkgRelation.parse_relations(text) for r in group if r["name"]]


def installed(wanted):
    """The packages of wanted, build-essential and the essential packages,
    and all that they depend on, as NAME (= VERSION), sorted."""
    p = subprocess.run(["dpkg-query", "-W", "-f=" + _DATABASE_FORMAT], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, env=dict(os.environ, LC_ALL="C"))
    arches = {}
    versions = {}
    depends = {}
    providers = {}
    queue = ["build-essential"]
    for line in p.stdout.decode("utf-8", "replace").split("\n"):
        fields = line.split("\t")
        if len(fields) != 7 or not all(fields[:3]) or not fields[6].endswith(" ok installed"):
            continue
        name, arch, version, essential, provides, needs, _ = fields
        arches.setdefault(name, []).append(arch)
        versions[name, arch] = version
        depends[name, arch] = needs
        if essential == "yes":
            queue.append(name)
        for virtual in dependency_names(provides):
            providers.setdefault(virtual, []).append(name)
    queue += [entry.split(" ")[0] for entry in wanted]
    seen = set()
    found = []
    while queue:
        item = queue.pop(0)
        if item in seen:
            continue
        seen.add(item)
        required = ""
        if ":" in item:
            item, required = item.split(":", 1)
            if required in ("all", "any", "native"):
                required = ""
        arch = next((a for a in arches.get(item, []) if required in ("", a)), None)
        if arch:
            following = dependency_names(depends[item, arch])
            if required:
                found.append("%s:%s (= %s)" % (item, arch, versions[item, arch]))
                # the dependencies of a foreign package are of its
                # architecture, where a package of theirs is installed for it
                following = [d if ":" in d or arch not in arches.get(d, []) else d + ":" + arch
                             for d in following]
            else:
                found.append("%s (= %s)" % (item, versions[item, arch]))
            queue += following
        elif item in providers:
            queue += providers[item]
    return sorted(set(found))


def _holds_files(folder):
    """Whether folder or one of its folders holds a file or a link."""
    for top, folders, files in os.walk(folder):
        if files or any(os.path.islink(os.path.join(top, f)) for f in folders):
            return True
    return False


def _tainted(config):
    """What dpkg says taints a build on Debian, by its own names: a /usr
    merged by links from the top folders, files under /usr/local, and a
    program for another processor that this machine runs as its own (here,
    the program)."""
    tainted = set()
    for top in ["bin", "sbin", "lib", "lib32", "libo32", "libx32", "lib64"]:
        if os.path.islink("/" + top) and os.readlink("/" + top) in ("usr/" + top, "/usr/" + top):
            tainted.add("merged-usr-via-aliased-dirs")
    for kind, folders in [("configs", ["etc"]), ("includes", ["include"]),
                          ("libraries", ["lib"]), ("programs", ["bin", "sbin"])]:
        for folder in folders:
            if _holds_files("/usr/local/" + folder):
                tainted.add("usr-local-has-" + kind)
    return tainted


def buildinfo(config, linked):
    name, version, arch = config["name"], config["version"], config["arch"]
    own_format = config["windows"] or config["wasi"]
    wanted = direct(config, linked)
    closure = installed(wanted) if debian.has_dpkg() and wanted else []
    origin = ""
    out = debian._run("dpkg-vendor", "--query", "Vendor")
    if out:
        origin = out[0].strip()
    build_architecture = debian.build_architecture()
    if own_format:
        text = "Format: daydate build record 1.0\nSource: %s\nVersion: %s\nHost: %s\n" % (
            name, version, arch)
    else:
        # a rebuild (VERSION+bN) of the same source, as Debian records a
        # binary-only upload: the source keeps its version
        deb_version = config.get("deb_version") or version
        source = name if deb_version == version else "%s (%s)" % (name, version)
        text = "Format: 1.0\nSource: %s\nBinary: %s\nArchitecture: %s\nVersion: %s\n" % (
            source, name, arch, deb_version)
        text += "Checksums-Md5:\n@DAYDATE_CHECKSUMS_MD5@\nChecksums-Sha1:\n@DAYDATE_CHECKSUMS_SHA1@\n"
    text += "Checksums-Sha256:\n@DAYDATE_CHECKSUMS@\n"
    if origin:
        text += "Build-Origin: %s\n" % origin
    if build_architecture:
        text += "Build-Architecture: %s\n" % build_architecture
    text += "Build-Date: @DAYDATE_BUILD_DATE@\n"
    tainted = _tainted(config)
    program = os.path.join(config["build_dir"], name)
    if (not own_format and build_architecture and arch != build_architecture
            and os.path.exists(program)):
        try:
            ran = subprocess.run([program], input=b"10\n", stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL).stdout
        except OSError:
            ran = b""
        if ran == b"1.02.2006\n":       # it ran, as a program of this machine
            tainted.add("can-execute-cross-built-programs")
    if tainted:
        text += "Build-Tainted-By:\n %s\n" % "\n ".join(sorted(tainted))
    if closure:
        text += "Installed-Build-Depends:\n %s\n" % ",\n ".join(closure)
    else:
        text += "X-Compiler-Version: %s\n" % config["compiler_version"]
    environment = ""
    for variable in ENVIRONMENT:
        if variable in os.environ:
            value = os.environ[variable].replace("\\", "\\\\").replace('"', '\\"').replace("\n", " ")
            environment += ' %s="%s"\n' % (variable, value)
    if environment:
        text += "Environment:\n" + environment
    return text
