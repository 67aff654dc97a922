# SPDX-License-Identifier: MIT

"""Writes link/hotpath.ld: every part of the static program that one query
touches, gathered onto as few pages as it fits.

A query is a whole process, and each page of the program that it touches
costs a page fault, which is most of what separates daydate from a C program
that only reads and writes. This builds daydate statically without the
script, once against libstdc++ and once against libc++ (clang++), and finds
what a query touches there:

- every instruction and every load and store of a query, traced by
  valgrind's lackey, for day number 10 and for no input;
- the page faults of real runs, with their addresses, sampled by perf, on
  this processor and with the AVX2 variants of the string functions masked
  (valgrind's emulated processor selects other variants than a real one):
  those in the program's image that at least half of 50 runs of each kind
  take, so that two calls of tools/hotpath on one machine write the same;
- all variants of the string functions that any of those touched, since the
  processor chooses among them when the program starts.

It then finds the input sections that those addresses lie in from the
build's link map (GNU ld's or lld's, as packaging/notices/linkmap.py reads
it), and lists them in output sections of their own: the code before the
rest of .text; the read-only data in the first segment, after the
relocations that start-up reads; and the written data, .bss included, before
.data. They go in address order, except that the code and the read-only data
of each build end with its section that has the most untouched bytes at its
end: a query faults on those a block of pages at a time, and the untouched
bytes then reach past the block. RELRO, the TLS image and the GOT stay where
the linker puts them. One script serves both libraries: the patterns of the
other one match nothing.

    tools/hotpath

Needs valgrind, perf (Debian's linux-perf) and, for the libc++ part,
clang++ with libc++ (libc++-dev, libc++abi-dev). It keeps the caller's CXX,
CXXFLAGS and LDFLAGS. Rerun it when the compiler or a library changes; a
section it names that a toolchain lacks matches nothing, so a stale script
costs speed, never a build. The script records the toolchain of each build
and the build type, and after each pattern the builds whose link holds its
section, which the check after each link of a build with the script reads
(cmake/hotpath-check.cmake).
"""

import bisect
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

from notices import linkmap   # packaging/notices

from tools.common import AVX2_MASKED, ROOT, need

SCRIPT = os.path.join(ROOT, "link", "hotpath.ld")
OUT = os.path.join(ROOT, "build", "hotpath")
INPUTS = [b"10\n", b""]
CONFIGURATION = "Release"   # the build type that it lays out
RUNS = 50                   # runs of each input, masked and not, that perf samples
# x86-64 variants of a string function: memset-avx2-unaligned-erms.o
VARIANT = re.compile(r"^([a-z_0-9]+?)-(sse2|sse4|ssse3|avx|avx2|evex|avx512|evex512)\b")


def build(name, env, hotpath):
    """Configures and builds a static daydate, with link/hotpath.ld or
    without it, in build/hotpath/NAME; returns the program and its link map.
    What the build says is shown where it fails: the check after the link
    speaks of the script of the round before, which is still being made."""
    folder = os.path.join(OUT, name + ("-laid-out" if hotpath else ""))
    shutil.rmtree(folder, ignore_errors=True)
    for command in (["cmake", "-S", ROOT, "-B", folder, "-DCMAKE_BUILD_TYPE=" + CONFIGURATION,
                     "-DBUILD_TESTING=OFF", "-DDAYDATE_HOTPATH=%s" % ("ON" if hotpath else "OFF"),
                     "-DDAYDATE_STATIC=ON"], ["cmake", "--build", folder]):
        p = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           text=True)
        if p.returncode:
            sys.exit("%s\ntools/hotpath: %s failed" % (p.stdout, " ".join(command)))
    return os.path.join(folder, "daydate"), os.path.join(folder, "daydate.map")


def member(origin):
    """(archive, member) of an archive member, else (None, None)."""
    a = re.match(r"^(?:.*/)?([^/(]+\.a)\((.+)\)$", origin)
    return (a.group(1), a.group(2)) if a else (None, None)


def pattern(section, origin):
    """The linker script's name for an input section: archive:member, or the
    object's file name."""
    archive, name = member(origin)
    if archive:
        return "*%s:%s(%s)" % (archive, name, section)
    return "*%s(%s)" % (os.path.basename(origin), section)


def traced(program):
    """Every address that a query reads, writes or executes, by lackey."""
    touched = set()
    for data in INPUTS:
        with tempfile.NamedTemporaryFile() as log:
            subprocess.run(["valgrind", "--tool=lackey", "--trace-mem=yes",
                            "--log-file=" + log.name, program], input=data, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for m in re.finditer(rb"^[ I][ LSM]?\s*([0-9a-f]+),", log.read(), re.M):
                touched.add(int(m.group(1), 16))
    return touched


def faulted(program, sections):
    """The addresses in the program's image of the page faults of real runs,
    and of the instructions that took them, by perf: RUNS runs of each input,
    with and without the AVX2 variants masked. An address counts where at
    least half the runs of one kind fault on it, so that two calls give the
    same: now and then the kernel maps a page late and a run faults once more
    on it, and a fault on the stack or the heap, which lie outside the image,
    is taken by whichever instruction touches their page first, which moves
    with where the kernel puts them."""
    image = [s for s in sections if kind(s[2])]
    low, high = min(s[0] for s in image), max(s[0] + s[1] for s in image)
    touched = set()
    for masked in (False, True):
        env = dict(os.environ, **(AVX2_MASKED if masked else {}))
        for data in INPUTS:
            runs = sampled(program, data, env)
            counts = collections.Counter()
            for faults in runs:
                counts.update({v for addr, ip in faults if low <= addr < high for v in (addr, ip)})
            touched.update(v for v, n in counts.items() if 2 * n >= len(runs))
    return touched


def sampled(program, data, env):
    """The page faults of RUNS runs of the program with data on its standard
    input, in one recording of perf: for each run, the (address, instruction)
    of each fault."""
    # a shell runs them, and its own faults are told apart by their command
    loop = 'i=0; while [ $i -lt %d ]; do printf "$1" | "$0" >/dev/null || exit; i=$((i+1)); done' % RUNS
    with tempfile.NamedTemporaryFile() as record:
        p = subprocess.run(["perf", "record", "-q", "-e", "page-faults", "-c", "1", "-d",
                            "-o", record.name, "--", "sh", "-c", loop, program,
                            data.decode().replace("\n", "\\n")],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if p.returncode:
            sys.exit("perf cannot sample page faults here: %s"
                     % p.stderr.decode(errors="replace").strip())
        script = subprocess.run(["perf", "script", "-i", record.name, "-F", "comm,pid,addr,ip"],
                                capture_output=True, check=True).stdout
    runs = {}
    command = os.path.basename(program)[:15].encode()
    for m in re.finditer(rb"^\s*(\S+)\s+(\d+)\s+([0-9a-f]+)\s+([0-9a-f]+)\s*$", script, re.M):
        if m.group(1) == command:
            runs.setdefault(m.group(2), []).append((int(m.group(3), 16), int(m.group(4), 16)))
    if len(runs) != RUNS:
        sys.exit("perf recorded the faults of %d runs of %s, not %d" % (len(runs), program, RUNS))
    return list(runs.values())


def sections_of(link_map):
    """(start, size, section, origin) of each input section that the link
    map places at an address, in address order, as packaging/notices/linkmap.py
    reads the map of GNU ld or lld."""
    text = linkmap.read(link_map)
    kind = linkmap.kind(text)
    if kind not in (linkmap.GNU_LD, linkmap.LLD):
        with open(os.path.join(os.path.dirname(link_map), "CMakeCache.txt")) as f:
            linker = re.search(r"^CMAKE_LINKER:\w+=(.*)$", f.read(), re.M)
        sys.exit("tools/hotpath reads the link maps of GNU ld and lld, but the linker of "
                 "%s (LDFLAGS=%r, CMAKE_LINKER=%s) wrote %s"
                 % (os.path.dirname(link_map), os.environ.get("LDFLAGS", ""),
                    linker.group(1) if linker else "unknown",
                    "a map of " + kind if kind else "another kind"))
    return sorted(linkmap.sections(text))


def toolchain_of(folder, name):
    """The compiler and the C and C++ libraries of the build in folder, as its
    configure found them (cmake/toolchain.cmake)."""
    with open(os.path.join(folder, "CMakeCache.txt")) as f:
        found = re.search(r"^DAYDATE_TOOLCHAIN:INTERNAL=(.*)$", f.read(), re.M)
    toolchain = found.group(1) if found else "that its configure does not name"
    if not re.search(r", %s [0-9]+$" % re.escape(name), toolchain):
        sys.exit("tools/hotpath: the build for %s in %s has the toolchain %s"
                 % (name, folder, toolchain))
    return toolchain


def touched_sections(sections, addresses):
    """The patterns of the input sections that the addresses lie in, with
    their sizes, and the bytes at the end of each that nothing touched."""
    addresses = sorted(addresses)
    hot, tails = {}, {}
    for start, size, section, origin in sections:
        first = bisect.bisect_left(addresses, start)
        last = bisect.bisect_left(addresses, start + size)
        if first < last and kind(section):
            hot[pattern(section, origin)] = (start, size, section, origin)
            tails[pattern(section, origin)] = start + size - 1 - addresses[last - 1]
    return hot, tails


def variants(hot, sections):
    """The other variants of each string function that a query ran one of."""
    stems = set()
    for start, size, section, origin in hot.values():
        archive, name = member(origin)
        v = VARIANT.match(name or "")
        if v:
            stems.add((archive, v.group(1)))
    more = {}
    for start, size, section, origin in sections:
        archive, name = member(origin)
        v = VARIANT.match(name or "")
        key = pattern(section, origin)
        if v and (archive, v.group(1)) in stems and kind(section) and key not in hot:
            more[key] = (start, size, section, origin)
    return more


def kind(section):
    if section.startswith(".text"):
        return "code"
    if section.startswith(".rodata"):
        return "rodata"
    if section.startswith(".data") and not section.startswith(".data.rel.ro"):
        return "data"
    if section.startswith(".bss") or section == "COMMON":
        return "bss"
    return None             # RELRO, TLS, the GOT and the rest stay where they are


class Hot:
    """The input sections that queries touch, and in which builds: what both
    builds touch comes first, then what one of them does, then the variants
    that this processor did not choose, so that each build's own part lies
    together. A section stands where the build and round that first found
    it had it: the same on every run, as each round finds the same."""
    def __init__(self):
        self.sections = {}      # pattern -> (start, size, section, origin)
        self.builds = {}        # pattern -> the builds that touch it
        self.tails = {}         # pattern -> the bytes at its end that none touches

    def add(self, build, found, tails=None):
        """Adds what a build touches; without tails, the variants that it
        did not run."""
        new = [k for k in found if k not in self.sections]
        for key, value in found.items():
            self.sections.setdefault(key, value)
            self.builds.setdefault(key, set())
            if tails is not None:
                self.builds[key].add(build)
                self.tails[key] = min(self.tails.get(key, tails[key]), tails[key])
        return new

    def keep(self, present):
        """Leaves out the sections that no build's link holds: the builds
        with the script drop unused sections (--gc-sections), those without
        it do not."""
        for key in [k for k in self.sections if not any(k in p for p in present.values())]:
            for table in (self.sections, self.builds, self.tails):
                table.pop(key, None)

    def order(self, names):
        """What both builds touch, then what each touches alone, then the
        variants by kind. A query faults on code and read-only data a block
        of pages at a time, so each build's part of each kind ends with its
        section that has the most untouched bytes at its end, which then
        reach past the pages that the build touches: the first build's, where
        both touch it."""
        isas = ["sse2", "ssse3", "sse4", "avx", "avx2", "evex", "avx512", "evex512"]

        def group(key):
            b = self.builds[key]
            if len(b) == len(names):
                return 0
            if b:
                return 1 + min(names.index(n) for n in b)
            # the variants of another processor, by kind
            v = VARIANT.match(member(self.sections[key][3])[1] or "")
            return 1 + len(names) + (isas.index(v.group(2)) if v else len(isas))

        last = {}
        for i in range(len(names)):
            for k in ("code", "rodata"):
                own = [key for key in self.tails if kind(self.sections[key][2]) == k
                       and group(key) in ((0, 1) if i == 0 else (1 + i,))
                       and key not in last]
                if own:
                    last[max(own, key=lambda key: (self.tails[key], key))] = 1 + i

        def rank(key):
            if key in last:
                return (last[key], 1, 0)
            return (group(key), 0, self.sections[key][0])
        return sorted(self.sections, key=rank)


def write_script(hot, names, toolchains, present):
    """Writes the script: first the toolchain of each build, then the output
    sections, each pattern followed by the builds whose link holds its input
    section, and "variant:" before them for a variant of a string function."""
    def line(key, keep=False):
        builds = " ".join(n for n in names if key in present[n])
        v = key in hot.sections and VARIANT.match(member(hot.sections[key][3])[1] or "")
        return "    %s /* %s%s */" % ("KEEP (%s)" % key if keep else key,
                                      "variant: " if v else "", builds)

    groups = {"code": [], "rodata": [], "data": [], "bss": []}
    for key in hot.order(names):
        start, size, section, origin = hot.sections[key]
        groups[kind(section)].append((key, size))
    with open(SCRIPT, "w") as f:
        f.write("/* Written by tools/hotpath: what one query touches, gathered onto as few\n"
                "   pages as it fits, for daydate linked against libstdc++ or libc++, made\n"
                "   with the toolchains and of the build type below. After each pattern\n"
                "   stand the builds whose link holds its section; \"variant:\" marks a\n"
                "   processor's variant of a string function. After each link the build\n"
                "   checks the patterns of its C++ library (cmake/hotpath-check.cmake);\n"
                "   run tools/hotpath again to remake the script. */\n")
        for name in names:
            f.write("/* toolchain %s: %s */\n" % (name, toolchains[name]))
        f.write("/* configuration: %s */\n" % CONFIGURATION)
        # the code, right after .init, with _fini first
        f.write("SECTIONS\n{\n  .text.hotpath :\n  {\n%s\n%s\n%s\n  }\n}\nINSERT BEFORE .text;\n"
                % (line("*crti.o(.fini)", keep=True), line("*crtn.o(.fini)", keep=True),
                   "\n".join(line(k) for k, _ in groups["code"])))
        # the read-only data in the first segment, after the relocations of
        # the string functions' variants, which start-up reads: it comes in
        # with the fault on them. The written data, .bss included, before
        # .data: file-backed, a page that a query reads before it writes it
        # comes in with its neighbours, where a page of .bss would fault
        # twice. The .data comes first, so that the section starts out as
        # data and the linker has no type to change.
        groups["data"] += groups.pop("bss")
        for k, name, where in [("rodata", ".rodata.hotpath", "INSERT AFTER .rela.plt;"),
                               ("data", ".data.hotpath", "INSERT BEFORE .data;")]:
            if groups[k]:
                f.write("SECTIONS\n{\n  %s :\n  {\n%s\n  }\n}\n%s\n"
                        % (name, "\n".join(line(p) for p, _ in groups[k]), where))
    return {k: (len(v), sum(size for _, size in v)) for k, v in groups.items()}


def main():
    need("valgrind", "valgrind")
    need("perf", "linux-perf")
    builds = [("libstdc++", dict(os.environ))]
    if shutil.which("clang++"):
        flags = lambda name: (os.environ.get(name, "") + " -stdlib=libc++").strip()
        builds.append(("libc++", dict(os.environ, CXX="clang++", CXXFLAGS=flags("CXXFLAGS"),
                                      LDFLAGS=flags("LDFLAGS"))))
    else:
        sys.exit("tools/hotpath lays out the libc++ build too, and needs clang++ for it: "
                 "apt-get install clang libc++-dev libc++abi-dev")
    names = [name for name, _ in builds]

    # first what the trace and the real runs touch in a build without the script
    present = {}                # build -> the patterns of the input sections of its last link
    toolchains = {}
    hot = Hot()
    for name, env in builds:
        program, link_map = build(name, env, hotpath=False)
        sections = sections_of(link_map)
        present[name] = {pattern(s[2], s[3]) for s in sections}
        toolchains[name] = toolchain_of(os.path.dirname(link_map), name)
        found, tails = touched_sections(sections, traced(program) | faulted(program, sections))
        hot.add(name, found, tails)
        hot.add(name, variants(found, sections))
    # then, with the script, what real runs still fault on outside it (code
    # that valgrind never runs: the vDSO's set-up, say), until nothing is new
    for round in range(1, 11):
        hot.keep(present)
        write_script(hot, names, toolchains, present)
        new = []
        for name, env in builds:
            program, link_map = build(name, env, hotpath=True)
            sections = sections_of(link_map)
            present[name] = {pattern(s[2], s[3]) for s in sections}
            found, tails = touched_sections(sections, faulted(program, sections))
            new += hot.add(name, found, tails)
            new += hot.add(name, variants(found, sections))
        if not new:
            break
        print("round %d: %d more sections" % (round, len(new)))
    hot.keep(present)
    sizes = write_script(hot, names, toolchains, present)
    print("%s: %s" % (os.path.relpath(SCRIPT, ROOT), ", ".join(
        "%s %d sections, %d bytes" % (k, n, b) for k, (n, b) in sizes.items())))
    print("Commit it. Where a build says that link/hotpath.ld is stale or was made with "
          "another toolchain, run tools/hotpath again on that toolchain, which writes the same "
          "script each time on one machine, and commit what it writes; a build of the script "
          "checks it after each link (cmake/hotpath-check.cmake).")


if __name__ == "__main__":
    main()
