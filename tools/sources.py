# SPDX-License-Identifier: MIT

"""The sources that the written offer in the packages names: the exact
Debian source package of each C library that a build linked (its
built-using), fetched by apt-get source --download-only from deb-src lines
made from this machine's apt sources, in apt's folders of its own under
build/release-sources/ (the machine's apt is left alone)."""

import glob
import os
import re

from debian import deb822

from tools.common import ROOT, sha256
from tools.processes import output, run

SOURCES = os.path.join(ROOT, "build", "release-sources")


def apt_sources():
    """deb-src lines for each deb line of this machine's apt sources: the
    one-line sources.list files and the deb822 .sources files."""
    where = dict(re.findall(r"^(\w+)='(.*)'$", output(
        ["apt-config", "shell", "list", "Dir::Etc::SourceList/f", "parts", "Dir::Etc::SourceParts/d"]), re.M))
    lines, stanzas = [], []
    files = [where.get("list", "/etc/apt/sources.list")]
    files += sorted(glob.glob(os.path.join(where.get("parts", "/etc/apt/sources.list.d"), "*.list")))
    for path in files:
        if os.path.exists(path):
            with open(path) as f:
                lines += [re.sub(r"^deb(\s)", r"deb-src\1", l.strip()) for l in f
                          if re.match(r"^deb\s", l.strip())]
    for path in sorted(glob.glob(os.path.join(where.get("parts", "/etc/apt/sources.list.d"), "*.sources"))):
        with open(path) as f:
            for stanza in re.split(r"\n\s*\n", f.read()):
                types = re.search(r"^Types:(.*)$", stanza, re.M | re.I)
                enabled = re.search(r"^Enabled:\s*(\S+)", stanza, re.M | re.I)
                if types and "deb" in types.group(1).split() \
                        and not (enabled and enabled.group(1).lower() == "no"):
                    stanzas.append(re.sub(r"^Types:.*$", "Types: deb-src", stanza.strip(),
                                          flags=re.M | re.I))
    return "".join(l + "\n" for l in lines), ("\n\n".join(stanzas) + "\n" if stanzas else "")


def dsc_files(dsc):
    """(name, sha256) of each file that a .dsc names, the .dsc first."""
    with open(dsc) as f:
        named = deb822.Dsc(f).get("Checksums-Sha256", [])
    return [(os.path.basename(dsc), sha256(dsc))] + [(e["name"], e["sha256"]) for e in named]


def fetch_sources(wanted):
    """Fetches each (source package, version) with apt-get source
    --download-only into its folder under build/release-sources/, where it
    stays for the next release; returns {(package, version): [files]} of
    those fetched whole, and says in one line each one that it is not."""
    etc = os.path.join(SOURCES, "etc")
    lists = os.path.join(SOURCES, "lists")
    for folder in (os.path.join(etc, "sources.list.d"), os.path.join(lists, "partial"),
                   os.path.join(SOURCES, "cache", "archives", "partial")):
        os.makedirs(folder, exist_ok=True)
    one_line, stanzas = apt_sources()
    with open(os.path.join(etc, "sources.list"), "w") as f:
        f.write(one_line)
    with open(os.path.join(etc, "sources.list.d", "deb-src.sources"), "w") as f:
        f.write(stanzas)
    apt = ["apt-get", "-q", "-o", "Dir::Etc::SourceList=" + os.path.join(etc, "sources.list"),
           "-o", "Dir::Etc::SourceParts=" + os.path.join(etc, "sources.list.d"),
           "-o", "Dir::State::Lists=" + lists, "-o", "Dir::Cache=" + os.path.join(SOURCES, "cache")]
    if os.getuid() == 0:
        apt += ["-o", "APT::Sandbox::User=root"]    # its own folders, which _apt cannot write
    updated = run(apt + ["update"], capture=True)
    fetched = {}
    for package, version in sorted(wanted):
        folder = os.path.join(SOURCES, "%s_%s" % (package, version))
        os.makedirs(folder, exist_ok=True)
        got = run(apt + ["source", "--download-only", "%s=%s" % (package, version)], cwd=folder, capture=True)
        dsc = os.path.join(folder, "%s_%s.dsc" % (package, re.sub(r"^\d+:", "", version)))
        files = dsc_files(dsc) if got.returncode == 0 and os.path.exists(dsc) else []
        if files[1:] and all(os.path.exists(os.path.join(folder, n)) and sha256(os.path.join(folder, n)) == h
                         for n, h in files):
            fetched[(package, version)] = [os.path.join(folder, n) for n, _ in files]
            print("sources/: %s %s, %d files" % (package, version, len(files)))
            continue
        errors = [l for l in (updated.stdout + updated.stderr + got.stdout + got.stderr).splitlines()
                  if l.startswith("E: ")] or ["no %s in its folder" % os.path.basename(dsc)]
        print("tools/release: sources/ lacks %s %s, which apt-get source cannot get (%s); "
              "the packages' written offer stands" % (package, version, errors[0]), flush=True)
    return fetched


def linked_sources(folders):
    """(source package, version) of each body of code whose source a build's
    licence asks for, as its notices record it (built-using: the .deb's
    Built-Using)."""
    wanted = set()
    for build in folders:
        path = os.path.join(build, "built-using")
        if os.path.exists(path):
            with open(path) as f:
                wanted |= set(re.findall(r"([a-z0-9][a-z0-9+.-]+) \(= ([^)\s]+)\)", f.read()))
    return wanted
