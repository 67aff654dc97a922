"""Makes one release: every package of every target, in one folder with one
SHA256SUMS, signed where the publisher gives a key.

    tools/release [--reuse] [--publisher FILE] [--draft] [--no-sources]
                  [--previous DIR]
    tools/release --rebuild-due RELEASE            whether the runtime that the
                                                   release's .deb files link
                                                   is the newest offered, one
                                                   line per target
    tools/release --check-runtime BUILD...         only the check of the runtime
                                                   that each build folder links
    tools/release --runtime-packages COMPILER...   the packages that the check
                                                   of the runtime reads; a
                                                   COMPILER may carry options
                                                   ("clang++-14 --target=...")

    --reuse           the packages that this checkout's own build folders hold
    --publisher FILE  the publisher's settings (below) from FILE, one NAME=VALUE
                      a line ("#" starts a comment), over the environment's
    --draft           a draft, which may name a placeholder publisher:
                      build/dist/daydate-VERSION-draft/, with a file DRAFT
    --no-sources      no sources/ folder (the written offer stands alone)
    --previous DIR    the folder of the previous release: its apt repository
                      (apt/) and its dnf repository (rpm/) carry on into
                      this one, and every package that they hold stays

It runs every workflow of CMakePresets.json that packs, step by step, in a
fresh clone of the last commit under build/dist-work/, and gathers what each
build lists in its package-files, with one SHA256SUMS that names every
other file there, into build/dist/daydate-VERSION/: whole or not at all.
The release is made in build/dist/daydate-VERSION.unfinished/, verified
there (every file against SHA256SUMS; every signature; the apt and the dnf
repository read back, holding every package of the release), and only then
put in the place of build/dist/daydate-VERSION/ by one rename
(tools/publication.py). A failure, a full disk or SIGINT or SIGTERM, which
go on to every process that it runs, at any point leaves that folder and the
--previous one as they were, and says in one line what happened.

Where the publisher gives a GnuPG key, apt/ is an apt repository of every
.deb of the release (tools/apt_repository.py), signed by that key, for the
publisher to put at DAYDATE_HOMEPAGE/apt/: with the key as apt's Signed-By
takes it (daydate-archive-keyring.gpg) and the source that names both
(daydate.sources). Without a key there is no apt/, since apt takes no
unsigned repository; the release says so in one line.

A rebuild of a release with a newer runtime, the same source, has the top
entry VERSION+bN in CHANGELOG: its folder is build/dist/daydate-VERSION+bN/.
--rebuild-due RELEASE compares the C library and GCC runtime that each .deb
of the release folder RELEASE names in its Static-Built-Using with the
newest that the archive offers now (apt-cache for this machine's own
processor and the cross compilers' runtimes, tools/sysroot --offered for
Debian's runtime of another processor), one line per target, and where one
is newer, the CHANGELOG entry of the rebuild.

The publisher, whom every package names (cmake/publisher.cmake), and without
whom it refuses to make anything but a draft:
  DAYDATE_CONTACT                    "Name <address>": takes reports and
                                     requests for the sources
  DAYDATE_HOMEPAGE                   where the packages and their sources are
                                     put (http:// or https://)
Each goes to the configure of every workflow (-D), checked first as
configure checks it; with --reuse, the packages must have been packed with
the same (packed-publisher, which packing writes, names it).

The sources that the written offer in the packages names: sources/ holds
the exact Debian source package of each C library that a build linked (its
built-using), fetched by apt-get source --download-only from deb-src lines
made from this machine's apt sources, in apt's folders of its own under
build/release-sources/ (the machine's apt is left alone). A version that
apt cannot get is said in one line; the written offer stands.

With --reuse it builds nothing that the checkout's build folders hold
already: each packing workflow's packages are taken from its preset's build
folder, where they were packed from this very commit (packed-commit, which
packing writes, names it), as CI's tree holds them once its checks have run.
A workflow whose program gets signed (daydate.exe, where its key is given)
is built and packed in the clone all the same, since the signed program goes
into its .zip; its suite is not run again, as the program, unsigned, must be
the checkout's tested one, byte for byte, or the release is refused.

It refuses, saying why and what to do: a tree with changes that are not
committed or untracked files that the build would read; a version that the
CHANGELOG's top entry does not name; a publisher's setting that configure
would refuse, or, but in a draft, one left a placeholder; a C library or GCC runtime older than
the newest that this machine's package lists offer (run apt-get update
first), or, for a target of another processor that Debian releases, than
the newest that Debian's archive offers for it, since a static program
keeps the bugs of the one it links; a workflow that fails; a package that
the previous release's repositories hold under the same name with other
bytes, or one not newer than they hold (tools/repository.py). What can be
known before building (the publisher, the keys, the previous release) is
refused before building.

Signing, each where its settings are given, else said to be left out:
  DAYDATE_GPG_KEY                    a key of the user's GnuPG keyring: signs
                                     SHA256SUMS (SHA256SUMS.asc, detached and
                                     ASCII-armoured) and every .rpm (rpmsign),
                                     whose SBOM then names the signed .rpm;
                                     its public key goes beside them
                                     (daydate-VERSION-signing-key.asc), with
                                     its fingerprint (SIGNING-KEY-FINGERPRINT);
                                     and signs the apt repository (apt/),
                                     and the dnf repository of the .rpm files,
                                     rpm/ (tools/dnf_repository.py)
  DAYDATE_AUTHENTICODE_P12           a PKCS#12 file with the code-signing key
  DAYDATE_AUTHENTICODE_PASSWORD_FILE the file that holds its password
  DAYDATE_AUTHENTICODE_TIMESTAMP     an RFC 3161 time-stamp server (none by
                                     default)
daydate.exe is signed with Authenticode (osslsigncode) after its tests and
before the .zip and the .msi are packed, so both hold the signed program;
the release prints the checksum of the tested program that the signed one
gives back without its signature (osslsigncode remove-signature). The
installer, the .msi, is signed the same way once packed, and its SBOM then
names the signed .msi.
"""

import errno
import os
import re
import shutil
import sys

from tools import apt_repository, dnf_repository, publication, runtime, signing, sources, workflows
from tools.common import ROOT, Refused, refusal, sha256
from tools.processes import Interrupted, check, output, run, take_signals

WORK = os.path.join(ROOT, "build", "dist-work")
PUBLISHER = ("DAYDATE_CONTACT", "DAYDATE_HOMEPAGE")
SETTINGS = PUBLISHER + ("DAYDATE_GPG_KEY", "DAYDATE_AUTHENTICODE_P12",
                        "DAYDATE_AUTHENTICODE_PASSWORD_FILE", "DAYDATE_AUTHENTICODE_TIMESTAMP")
# The tools whose output it reads (dpkg -S, apt-cache policy) and the builds
# it runs, in the C locale whatever the user's: there on every system, and
# never translated (cmake/c-locale.cmake does the same for the build)
os.environ["LC_ALL"] = "C"
os.environ.pop("LANGUAGE", None)


def clean_tree():
    """Tracked files with changes, and untracked files that are not ignored:
    the build reads files by pattern (cmake/notices/*.cmake), so any of them
    could go into a release without being in its commit."""
    status = run(["git", "-C", ROOT, "status", "--porcelain=v1", "--untracked-files=all"], capture=True)
    if status.returncode != 0:
        raise Refused("%s is not a git checkout" % ROOT, "release from a clone of the project")
    files = [line[3:] for line in status.stdout.splitlines()]
    if files:
        raise Refused("the tree is not its last commit", "commit these changed or untracked files, "
               "or take them away, then release again", files)


def version():
    project = output(["cmake", "-DFILE=" + os.path.join(ROOT, "CMakeLists.txt"), "-P",
                      os.path.join(ROOT, "cmake", "version.cmake")]).strip()
    if not project:
        raise Refused("CMakeLists.txt names no version in project()", "name one")
    with open(os.path.join(ROOT, "CHANGELOG")) as f:
        entry = re.search(r"^daydate \(([^)]+)\)", f.read(), re.M)
    named = entry.group(1) if entry else "none"
    # a rebuild of the same source with a newer runtime: VERSION+bN
    if re.sub(r"\+b[1-9][0-9]*$", "", named) != project:
        raise Refused("project() says %s, but the CHANGELOG's top entry is for %s" % (project, named),
               "add an entry for %s at the top of CHANGELOG and commit it" % project)
    return named


def read_settings(path):
    """The publisher's settings: the environment's, and over them those of
    the file path (NAME=VALUE lines, read as data, never run); each given one
    is put in the environment of what it runs, and each other taken out."""
    given = {n: os.environ.get(n, "") for n in SETTINGS}
    if path:
        try:
            with open(path) as f:
                lines = f.read().splitlines()
        except OSError as e:
            raise Refused("cannot read %s" % path, e.strerror)
        for number, line in enumerate(lines, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            name, equals, value = line.partition("=")
            if not equals or name not in SETTINGS:
                raise Refused("%s:%d is not a setting" % (path, number),
                       "write NAME=VALUE, NAME one of " + " ".join(SETTINGS))
            if len(value) >= 2 and value[0] == value[-1] and value[0] in "\"'":
                value = value[1:-1]
            given[name] = value
    for name, value in given.items():
        if value:
            os.environ[name] = value
        else:
            os.environ.pop(name, None)
    return given


def check_publisher(given, draft):
    """What the packages will name for the publisher, checked by
    cmake/publisher.cmake as configure checks it; a placeholder is refused
    but in a draft. Returns (-D options for configure, the settings as
    packing records them, the settings left placeholders)."""
    defines = ["-D%s=%s" % (n, given[n]) for n in PUBLISHER if given[n]]
    checked = run(["cmake", *defines, "-P", os.path.join(ROOT, "cmake", "publisher.cmake")], capture=True)
    if checked.returncode != 0:
        said = [line.strip() for line in checked.stderr.splitlines()[1:] if line.strip()]
        raise Refused(" ".join(said))
    placeholders = re.findall(r"^-- placeholder (\S+)$", checked.stdout, re.M)
    values = dict(re.findall(r"^-- setting (DAYDATE_[A-Z]+)=(.*)$", checked.stdout, re.M))
    if placeholders and not draft:
        todo = {"DAYDATE_CONTACT": 'DAYDATE_CONTACT="Name <address>"',
                "DAYDATE_HOMEPAGE": "DAYDATE_HOMEPAGE=URL"}
        raise Refused("the packages would name a placeholder publisher",
               "set %s (in the environment or a --publisher file), or make a draft with --draft"
               % " and ".join(todo[n] for n in placeholders))
    packed = "".join("%s=%s\n" % (n, values[n]) for n in PUBLISHER)
    return defines, packed, placeholders


def check_keys(previous):
    """The GnuPG key's fingerprint (or None), the Authenticode settings and
    the previous release, checked before anything is built."""
    key = os.environ.get("DAYDATE_GPG_KEY")
    fpr = signing.fingerprint(key) if key else None
    if not key:
        print("tools/release: unsigned: SHA256SUMS and the .rpm files get no signature "
              "(DAYDATE_GPG_KEY names no key)")
        print("tools/release: no apt/: apt takes no unsigned repository (DAYDATE_GPG_KEY names no key)")
        print("tools/release: no dnf repository (rpm/): it is signed, and DAYDATE_GPG_KEY names no key")
        if previous:
            raise Refused("--previous carries on the apt repository, which needs a key",
                          "set DAYDATE_GPG_KEY, or release without --previous")
    p12 = os.environ.get("DAYDATE_AUTHENTICODE_P12")
    if not p12:
        print("tools/release: unsigned: daydate.exe and the .msi get no Authenticode signature "
              "(DAYDATE_AUTHENTICODE_P12 names no key)")
    else:
        password = os.environ.get("DAYDATE_AUTHENTICODE_PASSWORD_FILE")
        if not password:
            raise Refused("DAYDATE_AUTHENTICODE_P12 is set but DAYDATE_AUTHENTICODE_PASSWORD_FILE is not",
                          "name the file that holds the key's password")
        for path in (p12, password):
            if not os.path.isfile(path) or not os.access(path, os.R_OK):
                raise Refused("cannot read %s" % path, "name a file that you can read")
    return fpr


def gather(folders):
    """{name: path} of every package that the builds list, each once."""
    origin = {}
    for build in folders:
        with open(os.path.join(build, "package-files")) as f:
            names = [n for n in f.read().split() if n != "SHA256SUMS"]
        for name in names:
            path = os.path.join(build, "packages", name)
            if not os.path.exists(path):
                raise Refused("%s names %s, which packing did not make" % (build, name), "pack it again")
            if name in origin:
                if sha256(origin[name]) != sha256(path):
                    raise Refused("%s and %s differ" % (origin[name], path), "give them other names")
                continue
            origin[name] = path
    return origin


def size(paths):
    return sum(os.path.getsize(p) for p in paths)


def tree_size(folder):
    return size(os.path.join(folder, n) for n in publication.files(folder)) if folder else 0


def make(staging, needed, folders, v, draft, placeholders, no_sources, fpr, publisher, previous):
    """The release, made in staging from the packages of the builds; the
    names of the .deb, .rpm and Authenticode-signed files in it. needed[0]
    is the space that it needs, as far as it is known."""
    origin = gather(folders)
    debs = sorted(n for n in origin if n.endswith(".deb"))
    rpms = sorted(n for n in origin if n.endswith(".rpm"))
    # the space it takes: the packages, each .deb and .rpm again in its
    # repository, the previous release's repositories, and their indexes
    needed[0] = (size(origin.values()) + size(origin[n] for n in debs + rpms if not n.endswith(".src.rpm"))
                 + tree_size(previous and os.path.join(previous, "apt"))
                 + tree_size(previous and os.path.join(previous, "rpm")) + (1 << 20))
    if publication.free(staging) < size(origin.values()):
        raise publication.no_space(staging, needed[0])
    for name, path in sorted(origin.items()):
        shutil.copy2(path, os.path.join(staging, name))
    if draft:
        with open(os.path.join(staging, "DRAFT"), "w") as f:
            f.write("A draft of daydate %s, not a release: do not publish it.\n%s" % (v, "".join(
                "Its packages name a placeholder for %s.\n" % n for n in placeholders)))
    wanted = sources.linked_sources(folders)
    if wanted and no_sources:
        print("tools/release: no sources/ (--no-sources): the packages' written offer stands alone "
              "for %s" % ", ".join(" ".join(source) for source in sorted(wanted)))
    elif wanted:
        fetched = [path for files in sources.fetch_sources(wanted).values() for path in files]
        needed[0] += size(fetched)
        for path in fetched:
            name = os.path.join(staging, "sources", os.path.basename(path))
            if not os.path.exists(name):
                os.makedirs(os.path.dirname(name), exist_ok=True)
                shutil.copy2(path, name)
    if fpr:
        for name in rpms:
            signing.rpmsign(os.path.join(staging, name), fpr)
            signing.resign_sbom(staging, name)
    signed = signing.authenticode_installers(staging, sorted(origin))
    if fpr:
        # the public key that signed, and its fingerprint, beside the packages;
        # the publisher says the fingerprint apart from the downloads too
        public = "daydate-%s-signing-key.asc" % v
        with open(os.path.join(staging, public), "wb") as f:
            f.write(signing.public_key(fpr))
        with open(os.path.join(staging, "SIGNING-KEY-FINGERPRINT"), "w") as f:
            f.write("%s  %s\n" % (fpr, public))
        # the apt repository of every .deb, and of those of the previous release
        homepage = re.search(r"^DAYDATE_HOMEPAGE=(.*)$", publisher, re.M).group(1)
        made = apt_repository.make(os.path.join(staging, "apt"), [os.path.join(staging, n) for n in debs],
                                   fpr, homepage, previous)
        print("apt/: a repository of %d .deb files, signed, for %s"
              % (sum(n.endswith(".deb") for n in made), apt_repository.url(homepage)))
        dnf_repository.make(staging, rpms, fpr, homepage, previous)
    publication.write_sums(staging)
    if fpr:
        sums = os.path.join(staging, publication.SUMS)
        signing.sign(fpr, sums, sums + ".asc", "--armor", "--detach-sign")
    return debs, rpms, signed


def release(reuse, draft, no_sources, publisher_file, previous):
    defines, publisher, placeholders = check_publisher(read_settings(publisher_file), draft)
    if placeholders:
        print("tools/release: a draft: the packages name a placeholder for %s"
              % " and ".join(placeholders))
    fpr = check_keys(previous)
    clean_tree()
    v = version()
    dist = os.path.join(ROOT, "build", "dist", "daydate-%s%s" % (v, "-draft" if draft else ""))
    if previous and fpr:
        # the previous release's folder (not this one's, which it replaces)
        # with repositories that read back whole, of the same key
        apt_repository.read(previous)
        dnf_repository.check_previous(previous, dist, fpr)

    # a clone of the last commit, so that no build folder of the checkout,
    # with options of its own, goes into the release
    shutil.rmtree(WORK, ignore_errors=True)
    tree = os.path.join(WORK, "daydate")
    check(["git", "clone", "-q", ROOT, tree])
    folders, exe_sums = workflows.packed(tree, reuse, defines, publisher)

    staging, needed = publication.stage(dist), [0]
    try:
        debs, rpms, signed = make(staging, needed, folders, v, draft, placeholders, no_sources, fpr, publisher, previous)
        publication.verify(staging, fpr, debs, rpms, signed)
    except (Refused, OSError) as e:
        if (isinstance(e, OSError) and e.errno in (errno.ENOSPC, errno.EDQUOT)) or publication.full(staging):
            e = publication.no_space(staging, needed[0])
        shutil.rmtree(staging, ignore_errors=True)
        raise e
    except BaseException:
        shutil.rmtree(staging, ignore_errors=True)
        raise
    count = len(publication.files(staging)) - 1 - bool(fpr)
    publication.publish(staging, dist)
    print("\n%s: %d files and SHA256SUMS%s, verified" % (os.path.relpath(dist, ROOT), count,
                                                          ", SHA256SUMS.asc" if fpr else ""))
    for program, unsigned in sorted(exe_sums.items()):
        print("%s is signed; without its signature it is the tested program, sha256 %s:\n"
              "  osslsigncode remove-signature -in daydate.exe -out unsigned.exe && "
              "sha256sum unsigned.exe" % (program, unsigned))
    shutil.rmtree(WORK, ignore_errors=True)


def main(args):
    if len(args) > 1 and args[0] == "--runtime-packages":
        # the packages that the check of the runtime reads, for whoever keeps them new
        print("\n".join(sorted({p for c in args[1:] for _, p in runtime.runtime(c.split())})))
        return
    options, publisher_file, previous = set(), None, None
    modes = {"--check-runtime": lambda: [runtime.check_runtime(b) for b in args[1:]],
             "--rebuild-due": lambda: runtime.rebuild_due(args[1])}
    if args and args[0] in modes and len(args) > 1 and (args[0] != "--rebuild-due" or len(args) == 2):
        mode = modes[args[0]]
    else:
        mode = None
        todo = list(args)
        while todo:
            arg = todo.pop(0)
            if arg in ("--reuse", "--draft", "--no-sources") and arg not in options:
                options.add(arg)
            elif arg == "--publisher" and todo and publisher_file is None:
                publisher_file = todo.pop(0)
            elif arg == "--previous" and todo and previous is None:
                previous = os.path.abspath(todo.pop(0))
            else:
                sys.exit(__doc__)
    take_signals()
    try:
        if mode:
            mode()
        else:
            release("--reuse" in options, "--draft" in options, "--no-sources" in options, publisher_file, previous)
    except Refused as refused:
        sys.exit(refusal("tools/release", refused))
    except OSError as e:
        if e.errno not in (errno.ENOSPC, errno.EDQUOT):
            raise
        sys.exit("tools/release: no space left for %s: make room, then release again"
                 % os.path.relpath(e.filename or ROOT, ROOT))
    except Interrupted as stopped:
        sys.stderr.write("tools/release: stopped by signal %d; build/dist is as it was before\n" % stopped.signum)
        sys.exit(128 + stopped.signum)


if __name__ == "__main__":
    main(sys.argv[1:])
