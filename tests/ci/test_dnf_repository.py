# SPDX-License-Identifier: MIT

"""The signed dnf repository of a release (rpm/): dnf installs daydate from it over HTTP in an install root, importing the key that daydate.repo names; dnf upgrade takes a new version and a rebuild with a higher Release; dnf refuses a changed, unsigned or foreign-signed repository and a changed package; removing leaves the root as it was.

Three releases are made, each by tools/release --reuse in a clone of the
tree that packs the package workflow alone (the release preset), with a
throwaway GnuPG key: the tree's version; the next version, going on from
the first's rpm/ (--previous); and a rebuild of that version whose .rpm has
Release 2, set in the clone's cmake/package-linux.cmake, going on from the
second's. Their publisher's homepage is a python3 -m http.server on
127.0.0.1, which serves one release's rpm/ at a time as HOMEPAGE/rpm/. dnf
runs in an install root of its own, with that root's dnf.conf (Fedora's
settings), its own /etc/yum.repos.d and no plugins, so it sees no other
repository; rpm's database is the root's /var/lib/rpm (a throwaway HOME's
.rpmmacros says so, as Debian's rpm puts it under HOME).
"""

import concurrent.futures
import configparser
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import xml.etree.ElementTree as ET
from email.utils import formatdate
from pathlib import Path

import pytest
from debian.changelog import Changelog

from conftest import clone, need, need_package, packaged_file, run
from publishing import gpg, new_version, one_workflow, serving, snapshot, throwaway_key

LABELS = ["release", "install"]
BUILDS = []

# Fedora's /etc/dnf/dnf.conf: a repository that fails is an error, not skipped
DNF_CONF = """[main]
gpgcheck=True
installonly_limit=3
clean_requirements_on_remove=True
best=False
skip_if_unavailable=False
"""
# what dnf keeps of its own in a root, which removing daydate leaves: its
# caches of metadata, packages and repository keys, its history and state,
# its logs, and its folder of module states
DNF_OWN = re.compile(r"^(var/cache/dnf|var/lib/dnf|var/log/dnf\.log|var/log/dnf\.librepo\.log|var/log/dnf\.rpm\.log"
                     r"|var/log/hawkey\.log|etc/dnf/modules\.d)(/|$)")
# the folders that a system's own packages (Fedora's filesystem) hold, which
# the .rpm installs into and does not own
FILESYSTEM = ("usr/bin", "usr/share/doc", "usr/share/man/man1", "var/cache", "var/lib", "var/log")


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


# --- the publisher's keys and site

@pytest.fixture(scope="module")
def keys(tmp_path_factory):
    """Two throwaway GnuPG keys, each in a home of its own: the release's
    and another one's. Each is {"home", "fpr", "public"}."""
    need("gpg", "rpmsign", "createrepo_c", "dnf", "curl")
    folder = tmp_path_factory.mktemp("keys")
    made = {}
    for name in ("release", "other"):
        home = folder / name
        fpr = throwaway_key(home, "daydate " + name)
        made[name] = {"home": home, "fpr": fpr, "public": gpg(home, "--armor", "--export", fpr)}
    yield made
    for key in made.values():
        subprocess.run(["gpgconf", "--kill", "gpg-agent"], env={**os.environ, "GNUPGHOME": str(key["home"])})


@pytest.fixture(scope="module")
def site(tmp_path_factory):
    """The publisher's site: python3 -m http.server on a free port of
    127.0.0.1, serving a folder. Gives (folder, its address)."""
    folder = tmp_path_factory.mktemp("site")
    with serving(folder) as url:
        yield folder, url


def publish(site, repo):
    """The site serves the repository folder repo as its rpm/."""
    shutil.rmtree(site[0] / "rpm", ignore_errors=True)
    shutil.copytree(repo, site[0] / "rpm")


# --- the three releases

def next_version(tree):
    """The clone is of version 1.0.1, with its CHANGELOG entry on top."""
    assert "project(daydate VERSION 1.0.0\n" in (tree / "CMakeLists.txt").read_text(), \
        "CMakeLists.txt's project() names no version 1.0.0"
    new_version(tree, "1.0.1", "1.0.1", "The next version, which a follower of the repository gets.",
                formatdate(localtime=True))


def rebuilt(tree):
    """The clone is the first rebuild of its version, X.Y.Z+b1, as its
    CHANGELOG's top entry names it: its .rpm keeps the version and has
    Release 2."""
    top = Changelog((tree / "CHANGELOG").read_text()).version
    new_version(tree, "%s+b1" % top, note="Rebuilt with a newer C library, which a follower of the repository gets.",
                date=formatdate(localtime=True))


# name, the edits of its clone, its version-release, the release it goes on from
RELEASES = [("first", (one_workflow,), "1.0.0-1", None),
            ("version", (one_workflow, next_version), "1.0.1-1", "first"),
            ("rebuild", (one_workflow, next_version, rebuilt), "1.0.1-2", "version")]


def tools_release(tree, env, *options, check=True):
    """tools/release --reuse --no-sources in the clone; its output (both)."""
    done = subprocess.run([str(tree / "tools" / "release"), "--reuse", "--no-sources", *map(str, options)],
                          cwd=tree, env={**os.environ, **env}, capture_output=True, text=True)
    output = done.stdout + done.stderr
    if check:
        assert done.returncode == 0, "tools/release in %s failed:\n%s" % (tree, output[-3000:])
    return done.returncode, output


@pytest.fixture(scope="module")
def releases(keys, site, tmp_path_factory):
    """The three releases, each {"tree", "env", "dist", "log", "nevr"}, with
    their folders copied out of their clones; and the first, made without
    a key before, as "unsigned"."""
    need("dpkg-deb", "rpmbuild", "gzip")
    need_package("python3-debian")
    work = tmp_path_factory.mktemp("releases")
    env = {"DAYDATE_HOMEPAGE": site[1], "GNUPGHOME": str(keys["release"]["home"])}
    made = {}
    for name, edits, nevr, _ in RELEASES:
        tree = clone(work, name)
        for edit in edits:
            edit(tree)
        run("git", "-c", "user.name=CI", "-c", "user.email=ci@daydate.invalid", "commit", "-q", "-a",
            "-m", "A release of " + nevr, cwd=tree)
        made[name] = {"tree": tree, "env": env, "nevr": nevr}

    def pack(name):
        # the package workflow, as CI's setups run it, for tools/release --reuse
        return run("cmake", "--workflow", "--preset", "package", cwd=made[name]["tree"], env=env)
    with concurrent.futures.ThreadPoolExecutor() as pool:
        list(pool.map(pack, made))

    version = "daydate-" + made["first"]["nevr"].split("-")[0]
    _, log = tools_release(made["first"]["tree"], {**env, "DAYDATE_GPG_KEY": ""})
    made["unsigned"] = {"log": log, "rpm": (made["first"]["tree"] / "build/dist" / version / "rpm").exists()}
    for name, _, nevr, previous in RELEASES:
        # the release's folder is named by the CHANGELOG's top entry (X.Y.Z+bN for a rebuild)
        top = Changelog((made[name]["tree"] / "CHANGELOG").read_text()).version
        dist = made[name]["tree"] / "build" / "dist" / ("daydate-%s" % top)
        options = ["--previous", made[previous]["dist"]] if previous else []
        _, made[name]["log"] = tools_release(made[name]["tree"], {**env, "DAYDATE_GPG_KEY": keys["release"]["fpr"]},
                                             *options)
        made[name]["dist"] = work / ("dist-" + name)
        shutil.copytree(dist, made[name]["dist"])
    yield made
    shutil.rmtree(work, ignore_errors=True)


# --- what a release holds

def primary(repo):
    """(name, version-release, arch, location) of each package that the
    repository's metadata names, from repomd.xml and primary.xml."""
    ns = {"repo": "http://linux.duke.edu/metadata/repo", "common": "http://linux.duke.edu/metadata/common"}
    repomd = ET.parse(repo / "repodata" / "repomd.xml")
    href = repomd.find("repo:data[@type='primary']/repo:location", ns).get("href")
    found = []
    for package in ET.fromstring(gzip.decompress((repo / href).read_bytes())).findall("common:package", ns):
        version = package.find("common:version", ns)
        found.append((package.findtext("common:name", namespaces=ns), "%s-%s" % (version.get("ver"), version.get("rel")),
                      package.findtext("common:arch", namespaces=ns), package.find("common:location", ns).get("href")))
    return sorted(found)


def test_a_release_without_a_key_leaves_the_repository_out(releases):
    said = [line for line in releases["unsigned"]["log"].splitlines() if "rpm/" in line]
    assert said == ["tools/release: no dnf repository (rpm/): it is signed, and DAYDATE_GPG_KEY names no key"], \
        "without a key, tools/release said of rpm/: %s" % said
    assert not releases["unsigned"]["rpm"], "without a key, the release holds rpm/"


@pytest.mark.parametrize("name", [r[0] for r in RELEASES])
def test_daydate_repo_names_the_homepage_and_asks_for_both_signatures(releases, site, name):
    repo = configparser.ConfigParser(interpolation=None)
    repo.read(releases[name]["dist"] / "rpm" / "daydate.repo")
    assert repo.sections() == ["daydate"], "daydate.repo has the sections %s, not [daydate]" % repo.sections()
    found = dict(repo["daydate"])
    wanted = {"baseurl": site[1] + "rpm/", "gpgkey": site[1] + "rpm/daydate-signing-key.asc",
              "gpgcheck": "1", "repo_gpgcheck": "1", "enabled": "1"}
    wrong = {k: found.get(k) for k in wanted if found.get(k) != wanted[k]}
    assert not wrong, "daydate.repo says %s, where it should say %s" % (wrong, {k: wanted[k] for k in wrong})


@pytest.mark.parametrize("name", [r[0] for r in RELEASES])
def test_repomd_xml_is_signed_by_the_release_key_that_rpm_holds(releases, keys, name, tmp_path):
    repo = releases[name]["dist"] / "rpm"
    public = (repo / "daydate-signing-key.asc").read_text()
    assert public == keys["release"]["public"], "rpm/daydate-signing-key.asc is not the release's public key"
    home = tmp_path / "follower"
    home.mkdir(mode=0o700)
    env = {"GNUPGHOME": str(home)}
    run("gpg", "--batch", "--quiet", "--import", repo / "daydate-signing-key.asc", env=env)
    status = run("gpg", "--batch", "--status-fd", "1", "--verify", repo / "repodata/repomd.xml.asc",
                 repo / "repodata/repomd.xml", env=env)
    signer = re.search(r"^\[GNUPG:\] VALIDSIG ([0-9A-F]{40}) ", status, re.M)
    subprocess.run(["gpgconf", "--kill", "gpg-agent"], env={**os.environ, **env})
    assert signer and signer.group(1) == keys["release"]["fpr"], \
        "repomd.xml.asc is not a good signature by %s:\n%s" % (keys["release"]["fpr"], status)


@pytest.mark.parametrize("name, held", [
    ("first", ["1.0.0-1"]),
    ("version", ["1.0.0-1", "1.0.1-1"]),
    ("rebuild", ["1.0.0-1", "1.0.1-1", "1.0.1-2"])])
def test_the_repository_holds_each_release_so_far(releases, name, held):
    repo = releases[name]["dist"] / "rpm"
    arch = run("rpm", "--eval", "%{_arch}").strip()
    wanted = [("daydate", v, arch, "packages/daydate-%s.%s.rpm" % (v, arch)) for v in held]
    assert primary(repo) == wanted, "rpm/ of the %s release names %s, not %s" % (name, primary(repo), wanted)
    files = sorted(p.name for p in (repo / "packages").iterdir())
    assert files == sorted(Path(w[3]).name for w in wanted), "rpm/packages holds %s" % files


@pytest.mark.parametrize("name", [r[0] for r in RELEASES])
def test_the_repository_holds_the_release_own_signed_rpm_and_sha256sums_names_it(releases, name):
    dist = releases[name]["dist"]
    rpms = sorted(p.name for p in dist.glob("*.rpm") if not p.name.endswith(".src.rpm"))
    assert rpms, "the %s release holds no binary .rpm" % name
    for rpm in rpms:
        assert sha256(dist / "rpm/packages" / rpm) == sha256(dist / rpm), "rpm/packages/%s is not the release's" % rpm
        signature = run("rpm", "-qp", "--queryformat", "%{RSAHEADER:pgpsig}", dist / rpm)
        assert signature != "(none)", "%s is not signed" % rpm
    named = {line.split("  ", 1)[1] for line in (dist / "SHA256SUMS").read_text().splitlines()}
    files = {str(p.relative_to(dist)) for p in (dist / "rpm").rglob("*") if p.is_file()}
    assert files - named == set(), "SHA256SUMS does not name %s" % sorted(files - named)
    run("sha256sum", "--strict", "--quiet", "-c", "SHA256SUMS", cwd=dist)


@pytest.mark.parametrize("case, option", [
    ("of another key", "other"),
    ("missing", "none"),
    ("that the release would remove", "own")])
def test_release_refuses_a_previous_repository(releases, keys, tmp_path, case, option):
    tree = releases["version"]["tree"]
    if option == "other":
        previous = releases["first"]["dist"]
        env = {**releases["version"]["env"], "GNUPGHOME": str(keys["other"]["home"]),
               "DAYDATE_GPG_KEY": keys["other"]["fpr"]}
        wanted = "tools/release: %s is not signed by %s, the key of this release: release with the key of " \
                 "the previous one, which its followers hold" % (previous / "rpm/repodata/repomd.xml.asc",
                                                                 keys["other"]["fpr"])
    elif option == "none":
        # the previous release's apt repository, but no rpm/
        previous = tmp_path
        shutil.copytree(releases["first"]["dist"] / "apt", previous / "apt")
        env = {**releases["version"]["env"], "DAYDATE_GPG_KEY": keys["release"]["fpr"]}
        wanted = "tools/release: %s holds no signed dnf repository: name the folder of the previous " \
                 "release, as tools/release made it" % previous
    else:
        # the rebuild's own folder, build/dist/daydate-VERSION, as its previous release
        tree = releases["rebuild"]["tree"]
        previous = tree / "build/dist/daydate-1.0.1+b1"
        env = {**releases["rebuild"]["env"], "DAYDATE_GPG_KEY": keys["release"]["fpr"]}
        wanted = "tools/release: %s is the folder that this release is made in: move it elsewhere, then " \
                 "name it with --previous" % previous
    status, output = tools_release(tree, env, "--previous", previous, check=False)
    assert status != 0, "tools/release went on from a previous repository %s" % case
    assert option != "own" or (previous / "rpm/repodata/repomd.xml.asc").exists(), \
        "tools/release removed the previous release that it refused"
    assert output.rstrip("\n").split("\n")[-1] == wanted, "tools/release said, at its end:\n%s" % output[-600:]


# --- where users are: dnf in an install root

class Root:
    """An install root with the system's folders, Fedora's dnf.conf, its own
    /etc/yum.repos.d and an rpm database in /var/lib/rpm."""

    def __init__(self, folder):
        self.path = folder / "root"
        self.home = folder / "home"
        self.home.mkdir()
        (self.home / ".rpmmacros").write_text("%_dbpath /var/lib/rpm\n")
        for folder in FILESYSTEM + ("etc/yum.repos.d",):
            (self.path / folder).mkdir(parents=True)
        (self.path / "etc" / "dnf").mkdir()
        (self.path / "etc" / "dnf" / "dnf.conf").write_text(DNF_CONF)
        self.rpm("--initdb")

    def env(self):
        return {"HOME": str(self.home)}

    def rpm(self, *args):
        return run("rpm", "--root", self.path, *args, env=self.env())

    def dnf(self, *args, check=True):
        command = ["dnf", "--installroot", str(self.path), "--config", str(self.path / "etc/dnf/dnf.conf"),
                   "--setopt=reposdir=%s" % (self.path / "etc/yum.repos.d"), "--noplugins",
                   "--releasever=40", "--assumeyes", *args]
        done = subprocess.run(command, env={**os.environ, **self.env()}, capture_output=True, text=True)
        output = done.stdout + done.stderr
        assert not check or done.returncode == 0, "%s failed:\n%s" % (" ".join(command), output[-3000:])
        return done.returncode, output

    def add_repository(self, url):
        # as the README says: sudo curl -fsSLo /etc/yum.repos.d/daydate.repo URL/daydate.repo
        run("curl", "-fsSLo", self.path / "etc/yum.repos.d/daydate.repo", url + "rpm/daydate.repo")

    def installed(self):
        return self.rpm("-qa", "--queryformat", "%{NAME}-%{VERSION}-%{RELEASE}\n").split()

    def daydate(self):
        """What the installed program prints for the day number 10."""
        program = self.path / "usr/bin/daydate"
        if not program.exists():
            return None
        return subprocess.run([str(program)], input="10\n", capture_output=True, text=True).stdout

    def files(self):
        """Every path in the root but dnf's own (DNF_OWN)."""
        return set(snapshot(self.path, DNF_OWN))


def error_lines(output):
    return [line for line in output.splitlines() if line.startswith("Error:")]


@pytest.fixture(scope="module")
def follower(releases, site, keys, tmp_path_factory):
    """A follower's root through the releases: before it adds the
    repository, then after dnf install and each dnf upgrade --refresh (the
    site serving each release's rpm/ in turn), then after it removes
    daydate, the repository and the key. Each release's step is {"output",
    "installed", "daydate", "program"}; before and after are {"files",
    "installed"}."""
    root = Root(tmp_path_factory.mktemp("follower"))
    steps = {"before": {"files": root.files(), "installed": root.installed()}}
    publish(site, releases["first"]["dist"] / "rpm")
    root.add_repository(site[1])
    for (name, *_), command in zip(RELEASES, (["install"], ["upgrade", "--refresh"], ["upgrade", "--refresh"])):
        publish(site, releases[name]["dist"] / "rpm")
        _, output = root.dnf(*command, "daydate")
        program = root.path / "usr/bin/daydate"
        steps[name] = {"output": output, "installed": root.installed(), "daydate": root.daydate(),
                       "program": sha256(program) if program.exists() else None}
    root.dnf("remove", "daydate")
    (root.path / "etc/yum.repos.d/daydate.repo").unlink()
    key = "gpg-pubkey-" + keys["release"]["fpr"][-8:].lower()
    root.rpm("-e", *[n for n in root.installed() if n.startswith(key)])
    steps["after"] = {"files": root.files(), "installed": root.installed()}
    yield steps
    shutil.rmtree(root.path, ignore_errors=True)


def test_dnf_install_imports_the_key_that_daydate_repo_names(follower, keys, site):
    output = follower["first"]["output"]
    said = re.findall(r"^ Fingerprint: ([0-9A-F ]+)\n From +: (\S+)$", output, re.M)
    wanted = (keys["release"]["fpr"], site[1] + "rpm/daydate-signing-key.asc")
    assert said and all((f.replace(" ", ""), u) == wanted for f, u in said), \
        "dnf install imported %s, not the key %s from %s:\n%s" % (said, *wanted, output[-2000:])


@pytest.mark.parametrize("name", [r[0] for r in RELEASES])
def test_dnf_takes_each_release_and_the_program_runs(follower, releases, name):
    step, nevr = follower[name], releases[name]["nevr"]
    assert [n for n in step["installed"] if n.startswith("daydate-")] == ["daydate-" + nevr], \
        "after the %s release, the root holds %s, not daydate-%s:\n%s" % (
            name, step["installed"], nevr, step["output"][-2000:])
    assert step["daydate"] == "1.02.2006\n", "the installed program prints %r for 10" % step["daydate"]
    rpm = next((releases[name]["dist"] / "rpm/packages").glob("daydate-%s.*.rpm" % nevr))
    assert step["program"] == hashlib.sha256(packaged_file(rpm, "/usr/bin/daydate")).hexdigest(), \
        "the installed /usr/bin/daydate is not the one in %s" % rpm.name


def test_removing_daydate_and_the_repository_leaves_the_root_as_it_was(follower):
    before, after = follower["before"], follower["after"]
    assert after["installed"] == before["installed"], \
        "rpm's database held %s before and %s after" % (before["installed"], after["installed"])
    assert after["files"] == before["files"], "the root gained %s and lost %s (dnf's own aside: %s)" % (
        sorted(after["files"] - before["files"]), sorted(before["files"] - after["files"]), DNF_OWN.pattern)


# --- what dnf refuses

def spoil_repomd(repo, keys):
    path = repo / "repodata/repomd.xml"
    text = path.read_text()
    assert text.count("<revision>") == 1, "repomd.xml has no one <revision>"
    path.write_text(text.replace("<revision>", "<revision>1"))


def sign_repomd(repo, key):
    run("gpg", "--batch", "--yes", "--local-user", key["fpr"], "--armor", "--detach-sign", "--output",
        repo / "repodata/repomd.xml.asc", repo / "repodata/repomd.xml", env={"GNUPGHOME": str(key["home"])})


def other_key(repo, keys):
    sign_repomd(repo, keys["other"])


def unsigned(repo, keys):
    (repo / "repodata/repomd.xml.asc").unlink()


def the_package(repo):
    found = list((repo / "packages").glob("*.rpm"))
    assert len(found) == 1, "the first release's rpm/ holds %d packages, not one" % len(found)
    return found[0]


def remade(repo, keys):
    """The repository's metadata made again over its changed package, and
    signed by the release's key, as the publisher's own would be."""
    run("createrepo_c", "--quiet", "--update", repo)
    sign_repomd(repo, keys["release"])


def changed_package(repo, keys):
    package = the_package(repo)
    data = bytearray(package.read_bytes())
    data[-1000] ^= 0xff           # in the compressed payload
    package.write_bytes(bytes(data))
    remade(repo, keys)


def package_of_another_key(repo, keys):
    package = the_package(repo)
    run("rpmsign", "--delsign", package)
    run("rpmsign", "--addsign", "--define", "_gpg_name " + keys["other"]["fpr"],
        "--define", "__gpg " + shutil.which("gpg"), package,
        env={"GNUPGHOME": str(keys["other"]["home"])})
    remade(repo, keys)


# each fault, dnf's one error line, and the line before it that says why
# where dnf says it apart
BAD_REPOMD = r"Error: Failed to download metadata for repo 'daydate': repomd\.xml GPG signature " \
             r"verification error: Bad GPG signature"
@pytest.mark.parametrize("spoil, wanted, why", [
    (spoil_repomd, BAD_REPOMD, None),
    (other_key, BAD_REPOMD, None),
    (unsigned, r"Error: Failed to download metadata for repo 'daydate': GPG verification is enabled, but GPG "
               r"signature is not available\. .*: Status code: 404 for \S+/rpm/repodata/repomd\.xml\.asc .*", None),
    (changed_package, r"Error: GPG check FAILED", r"Problem opening package daydate-1\.0\.0-1\.\w+\.rpm"),
    (package_of_another_key, r"Error: GPG check FAILED",
     r"Public key for daydate-1\.0\.0-1\.\w+\.rpm is not installed\. Failing package is: daydate-1\.0\.0-1\.\w+"),
], ids=["changed repomd.xml", "repository signed by another key", "unsigned repository",
        "changed package", "package signed by another key"])
def test_dnf_refuses_and_installs_nothing(releases, site, keys, work, spoil, wanted, why):
    repo = work / "rpm"
    shutil.copytree(releases["first"]["dist"] / "rpm", repo)
    spoil(repo, keys)
    publish(site, repo)
    root = Root(work)
    root.add_repository(site[1])
    status, output = root.dnf("install", "daydate", check=False)
    assert status != 0, "dnf installed daydate from a spoilt repository:\n%s" % output[-2000:]
    errors = error_lines(output)
    assert len(errors) == 1 and re.fullmatch(wanted, errors[0]), \
        "dnf refused with %s, not %s:\n%s" % (errors, wanted, output[-2000:])
    assert not why or any(re.fullmatch(why, line) for line in output.splitlines()), \
        "dnf did not say why (%s):\n%s" % (why, output[-2000:])
    assert not [n for n in root.installed() if n.startswith("daydate")], "the root holds %s" % root.installed()
    files = sorted(str(p.relative_to(root.path)) for p in (root.path / "usr").rglob("*") if not p.is_dir())
    assert not files, "the root holds %s" % files
