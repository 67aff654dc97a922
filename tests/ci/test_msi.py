# SPDX-License-Identifier: MIT

"""The Windows installer, daydate-VERSION-win32.msi: its tables, files and
SBOM; under Wine, a per-machine install that puts daydate on the system
PATH for every new console, a major upgrade from an older version that
leaves one product and one PATH entry, a removal that leaves no file and
the PATH as it was, and an install into a folder with spaces that
INSTALLDIR chooses, which Apps & features shows and a removal that does not
name it takes away; the same bytes from two packings; and the
release's Authenticode signature, which a changed byte breaks."""

import hashlib
import json
import os
import re
import shutil
import subprocess
import uuid
from datetime import datetime, timezone
from pathlib import Path

import pytest

from conftest import (HERE, PUBLISHER, as_root, build, clone, fails, need, package_file,
                      packaged_file, packaged_paths, run, sbom_check, version)
from publishing import new_version
from tools import signing

LABELS = ["windows", "install"]
BUILDS = ["win32", "cyclonedx"]

UPGRADE_CODE = "{442FF14F-1BC0-4E79-8156-83DF9898A669}"   # cmake/cpack-msi.cmake
OLDER = "0.9.0"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
ENVIRONMENT = r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment"


def msi():
    return package_file("win32", r"\.msi$")


def table(package, name):
    """A table of an .msi as msiinfo exports it: a dict for each row, by
    the column names of its first line."""
    lines = run("msiinfo", "export", package, name).replace("\r\n", "\n").split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def zip_files():
    """The files of the .zip, by their names in its folder, with their bytes."""
    archive = package_file("win32", r"\.zip$")
    top = "daydate-%s-win32/" % version("win32")
    return {p[len(top):]: packaged_file(archive, p) for p in packaged_paths(archive)
            if p.startswith(top) and not p.endswith("/")}


# --- what the installer is

def test_the_installer_is_named_by_the_version_and_summed():
    need("msiinfo")
    assert msi().name == "daydate-%s-win32.msi" % version("win32")
    sums = dict(reversed(line.split("  ", 1)) for line in
                (msi().parent / "SHA256SUMS").read_text().splitlines())
    digest = hashlib.sha256(msi().read_bytes()).hexdigest()
    assert sums.get(msi().name) == digest, "SHA256SUMS gives %s for %s, not its sum %s" % (
        sums.get(msi().name), msi().name, digest)


def test_the_product_names_the_publisher_version_and_homepage():
    need("msiinfo")
    found = {row["Property"]: row["Value"] for row in table(msi(), "Property")}
    v = version("win32")
    expected = {"ProductName": "daydate", "ProductVersion": v,
                "Manufacturer": PUBLISHER["DAYDATE_CONTACT"].split(" <")[0],
                "ARPURLINFOABOUT": PUBLISHER["DAYDATE_HOMEPAGE"], "ALLUSERS": "1",
                "UpgradeCode": UPGRADE_CODE,
                "ProductCode": "{%s}" % str(uuid.uuid5(uuid.UUID(UPGRADE_CODE), "daydate " + v)).upper()}
    wrong = {k: found.get(k) for k, value in expected.items() if found.get(k) != value}
    assert not wrong, "the Property table has %s, where %s" % (wrong, {k: expected[k] for k in wrong})


def test_newer_versions_replace_it_and_it_replaces_older_ones():
    need("msiinfo")
    rows = {row["ActionProperty"]: row for row in table(msi(), "Upgrade")}
    v = version("win32")
    assert set(rows) == {"WIX_UPGRADE_DETECTED", "WIX_DOWNGRADE_DETECTED"}, "Upgrade table: %s" % rows
    assert rows["WIX_UPGRADE_DETECTED"]["VersionMax"] == v and rows["WIX_UPGRADE_DETECTED"]["UpgradeCode"] == UPGRADE_CODE
    assert rows["WIX_DOWNGRADE_DETECTED"]["VersionMin"] == v
    actions = {row["Action"] for row in table(msi(), "InstallExecuteSequence")}
    assert {"FindRelatedProducts", "RemoveExistingProducts"} <= actions, \
        "the InstallExecuteSequence lacks the major upgrade's actions: %s" % sorted(actions)


def test_it_puts_its_folder_on_the_system_path():
    need("msiinfo")
    assert table(msi(), "Environment") == [
        {"Environment": "PATH", "Name": "=-*PATH", "Value": "[INSTALLDIR];[~]", "Component_": "daydate.exe"}]
    actions = {row["Action"] for row in table(msi(), "InstallExecuteSequence")}
    assert {"WriteEnvironmentStrings", "RemoveEnvironmentStrings"} <= actions, \
        "the InstallExecuteSequence does not write and remove the PATH: %s" % sorted(actions)
    folders = {row["Directory"]: row for row in table(msi(), "Directory")}
    assert (folders["INSTALLDIR"]["Directory_Parent"], folders["INSTALLDIR"]["DefaultDir"]) == \
        ("ProgramFilesFolder", "daydate"), "INSTALLDIR is %s" % folders["INSTALLDIR"]


def test_it_holds_what_the_zip_holds():
    need("msiextract")
    expected = {"Program Files/daydate/" + name: data for name, data in zip_files().items()}
    listed = packaged_paths(msi())
    assert sorted(listed) == sorted(expected), "the .msi holds %s, the .zip %s" % (
        sorted(listed), sorted(expected))
    other = [p for p in listed if packaged_file(msi(), p) != expected[p]]
    assert not other, "the .msi holds other bytes than the .zip in %s" % other
    assert expected["Program Files/daydate/daydate.exe"] == (build("win32") / "daydate.exe").read_bytes(), \
        "the .msi's daydate.exe is not the tested one"


def test_its_sbom_names_the_installed_program():
    need("msiextract", "node")
    sbom_check(msi(), build("win32") / "THIRD-PARTY-NOTICES.txt")


# --- an older version, packed twice in a clone

@pytest.fixture(scope="module")
def older(tmp_path_factory):
    """The packages of a clone whose project() and CHANGELOG name an older
    version, packed once and then again in another time zone and umask."""
    need("wixl", "msibuild", "faketime", "i686-w64-mingw32-g++-win32")
    build("win32")
    work = tmp_path_factory.mktemp("msi-older")
    tree = clone(work, "older")
    new_version(tree, OLDER, OLDER, "An older version, which a newer one upgrades.")
    run("git", "-C", tree, "-c", "user.name=CI", "-c", "user.email=ci@example.org",
        "commit", "-qam", "an older version")
    run("cmake", "--preset", "win32", cwd=tree)
    run("cmake", "--build", "--preset", "win32", cwd=tree)
    packages = tree / "build" / "win32" / "packages"
    run("cpack", "--preset", "win32", cwd=tree)
    first = work / "first"
    shutil.copytree(packages, first, ignore=shutil.ignore_patterns("_CPack_Packages"))
    run("sh", "-c", 'umask 002 && exec "$@"', "sh", "cpack", "--preset", "win32", cwd=tree,
        env={"TZ": "Pacific/Kiritimati"})
    yield {"tree": tree, "first": first / ("daydate-%s-win32.msi" % OLDER),
           "second": packages / ("daydate-%s-win32.msi" % OLDER)}
    subprocess.run(as_root("rm", "-rf", str(work)), check=False)


def test_two_packings_give_the_same_installer(older):
    a, b = older["first"].read_bytes(), older["second"].read_bytes()
    if a != b:
        diff = subprocess.run(["diffoscope", "--text", "-", older["first"], older["second"]],
                              capture_output=True, text=True).stdout
        pytest.fail("a second packing gave another %s:\n%s" % (older["first"].name, diff[-5000:]))
    # the time of the clone's commit, in the summary information
    commit = int(run("git", "-C", older["tree"], "log", "-1", "--format=%ct").strip())
    times = [datetime.strptime(line.split(": ", 1)[1].strip(), "%a %b %d %H:%M:%S %Y")
             for line in run("msiinfo", "suminfo", older["first"], env={"TZ": "UTC"}).splitlines()
             if line.startswith(("Created:", "Last saved:"))]
    expected = datetime.fromtimestamp(commit, timezone.utc).replace(tzinfo=None)
    assert times == [expected, expected], "the summary information records %s, not the commit's time %s" % (
        [str(t) for t in times], expected)


# --- under Wine: install, upgrade, remove

def wine_env(prefix):
    return {"WINEPREFIX": str(prefix), "WINEARCH": "win32", "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=", "TZ": "UTC"}


def wine(prefix, *command, cwd=None, check=True):
    """A new Wine process, as a new console is: it reads the system PATH
    from the registry when it starts."""
    done = subprocess.run(["wine", *command], cwd=cwd, env={**os.environ, **wine_env(prefix)},
                          capture_output=True, timeout=300)
    out = done.stdout.decode("latin-1").replace("\r\n", "\n")
    if check:
        assert done.returncode == 0, "wine %s exited with %d:\n%s" % (
            " ".join(command), done.returncode, out + done.stderr.decode("latin-1")[-2000:])
    return done.returncode, out


def system_path(prefix):
    _, out = wine(prefix, "reg", "query", ENVIRONMENT, "/v", "PATH")
    found = re.search(r"^[ \t]+PATH[ \t]+REG_(?:EXPAND_)?SZ[ \t]+(.*)$", out, re.M)
    assert found, "the registry holds no system PATH:\n" + out
    return found.group(1)


def products(prefix):
    """The Uninstall entries (Apps & features) named daydate: their
    DisplayVersion, Publisher, URLInfoAbout and InstallLocation, by key."""
    code, out = wine(prefix, "reg", "query", UNINSTALL, check=False)
    entries = {}
    for key in re.findall(r"^(HKEY_LOCAL_MACHINE\\.*\\Uninstall\\.+)$", out, re.M):
        _, values = wine(prefix, "reg", "query", key)
        fields = dict(re.findall(r"^[ \t]+(\w+)[ \t]+REG_\w+[ \t]*(.*)$", values, re.M))
        if fields.get("DisplayName") == "daydate":
            entries[key.rsplit("\\", 1)[1]] = {k: fields.get(k) for k in
                                               ("DisplayVersion", "Publisher", "URLInfoAbout", "InstallLocation")}
    return entries


def console(prefix, folder):
    """What a new Command Prompt in folder writes for the guide's two lines."""
    (folder / "in.txt").write_bytes(b"10\r\n")
    return [wine(prefix, "cmd", "/c", line, cwd=folder, check=False) for line in
            ("echo 10 | daydate", "daydate < in.txt")]


FOLDER = r"C:\Program Files\daydate" + "\\"     # ProgramFilesFolder\daydate in a 32-bit prefix
CHOSEN = r"C:\My Tools\day date" + "\\"      # a folder chosen at install, with spaces


def unix_folder(prefix, folder):
    """The Unix path of a folder of drive C: in a Wine prefix."""
    return prefix / "drive_c" / Path(*folder.rstrip("\\").split("\\")[1:])


@pytest.fixture(scope="module")
def trial(older, tmp_path_factory):
    """One Wine prefix, booted once: the PATH and the products before, after
    installing the older version, after the upgrade to this one, after an
    attempt to put the older one back, after the removal, and then after an
    install into a folder chosen by INSTALLDIR and a removal that does not
    name it."""
    need("wine", "/usr/lib/wine/wine")
    work = tmp_path_factory.mktemp("msi-wine")
    prefix, elsewhere = work / "prefix", work / "elsewhere"
    elsewhere.mkdir()
    installer = work / msi().name
    shutil.copy(msi(), installer)
    env = {**os.environ, **wine_env(prefix)}
    boot = [shutil.which("wineboot"), shutil.which("wineserver")]
    subprocess.run(["sh", str(HERE.parent / "wine-prefix"), "start", *boot], env=env, check=True)
    seen = {}
    try:
        seen["before"] = {"path": system_path(prefix), "console": console(prefix, elsewhere)}
        for step, command, folder in (
                ("older", ["/i", str(older["first"])], FOLDER), ("upgrade", ["/i", str(installer)], FOLDER),
                ("downgrade", ["/i", str(older["first"])], FOLDER), ("removal", ["/x", str(installer)], FOLDER),
                ("chosen", ["/i", str(installer), "INSTALLDIR=" + CHOSEN.rstrip("\\")], CHOSEN),
                ("chosen removal", ["/x", str(installer)], CHOSEN)):
            code, out = wine(prefix, "msiexec", *command, "/qn", check=False)
            at = unix_folder(prefix, folder)
            seen[step] = {"status": code, "path": system_path(prefix), "products": products(prefix),
                          "console": console(prefix, elsewhere), "folder": at.is_dir(),
                          "files": sorted(p.name for p in at.glob("*"))}
            print("msiexec %s /qn: exit status %d; PATH %s; %s; a new console: %s"
                  % (" ".join(command), code, seen[step]["path"], seen[step]["products"],
                     [o for _, o in seen[step]["console"]]))
        yield seen
    finally:
        subprocess.run(["sh", str(HERE.parent / "wine-prefix"), "stop", *boot], env=env)
        subprocess.run(as_root("rm", "-rf", str(work)), check=False)


def test_without_the_installer_a_console_finds_no_daydate(trial):
    assert FOLDER not in trial["before"]["path"].split(";")
    for status, out in trial["before"]["console"]:
        assert "1.02.2006" not in out, "before the install a console ran daydate: %r" % out


@pytest.mark.parametrize("step", ["older", "upgrade", "chosen"])
def test_a_new_console_elsewhere_runs_the_installed_daydate(trial, step):
    assert trial[step]["status"] == 0, "msiexec exited with %d" % trial[step]["status"]
    for status, out in trial[step]["console"]:
        assert (status, out) == (0, "1.02.2006\n"), "after the %s a new console wrote %r (status %d)" % (
            step, out, status)


@pytest.mark.parametrize("step, folder", [("older", FOLDER), ("upgrade", FOLDER), ("downgrade", FOLDER),
                                          ("chosen", CHOSEN)])
def test_one_product_and_one_path_entry(trial, step, folder):
    entries = trial[step]["products"]
    v = OLDER if step == "older" else version("win32")
    expected = {"DisplayVersion": v, "Publisher": PUBLISHER["DAYDATE_CONTACT"].split(" <")[0],
                "URLInfoAbout": PUBLISHER["DAYDATE_HOMEPAGE"], "InstallLocation": folder}
    assert list(entries.values()) == [expected], "after the %s the products are %s" % (step, entries)
    path = trial[step]["path"]
    assert path == folder + ";" + trial["before"]["path"], \
        "after the %s the system PATH is %s, not the folder and the PATH before" % (step, path)
    assert sorted(trial[step]["files"]) == sorted(zip_files()), trial[step]["files"]


def test_an_older_version_does_not_replace_a_newer(trial):
    assert trial["downgrade"]["status"] != 0, "msiexec installed the older version over the newer"


# the removal of the chosen folder does not name it: the installer read it
# back from where the install remembered it
@pytest.mark.parametrize("step", ["removal", "chosen removal"])
def test_removal_leaves_no_file_and_the_path_as_it_was(trial, step):
    removal = trial[step]
    assert removal["status"] == 0, "msiexec /x exited with %d" % removal["status"]
    assert (removal["files"], removal["folder"]) == ([], False), "the %s left %s%s" % (
        step, removal["files"], "" if removal["files"] else " and the folder")
    assert removal["products"] == {}, "the removal left the products %s" % removal["products"]
    assert removal["path"] == trial["before"]["path"], "the system PATH is %s, not %s as before" % (
        removal["path"], trial["before"]["path"])


# --- the release's signature

def test_the_release_signs_the_installer_and_a_changed_byte_fails(work, monkeypatch):
    need("osslsigncode", "openssl", "msiinfo")
    key, cert, p12, password = (work / n for n in ("key.pem", "cert.pem", "key.p12", "password"))
    password.write_text("throwaway\n")
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
        "-days", "2", "-subj", "/CN=daydate CI throwaway signer",
        "-addext", "extendedKeyUsage=codeSigning", "-addext", "keyUsage=digitalSignature")
    run("openssl", "pkcs12", "-export", "-inkey", key, "-in", cert, "-out", p12,
        "-passout", "file:%s" % password)
    dist = work / "dist"
    dist.mkdir()
    for f in (msi(), Path(str(msi()) + ".cdx.json")):
        shutil.copy(f, dist)
    monkeypatch.setenv("DAYDATE_AUTHENTICODE_P12", str(p12))
    monkeypatch.setenv("DAYDATE_AUTHENTICODE_PASSWORD_FILE", str(password))
    monkeypatch.delenv("DAYDATE_AUTHENTICODE_TIMESTAMP", raising=False)
    signing.authenticode_installers(str(dist), [msi().name, msi().name + ".cdx.json"])
    signed = dist / msi().name
    assert signed.read_bytes() != msi().read_bytes(), "the release left the .msi unsigned"
    out = run("osslsigncode", "verify", "-CAfile", cert, "-in", signed)
    assert "Signature verification: ok" in out, out
    bom = json.loads((dist / (msi().name + ".cdx.json")).read_text())
    digest = hashlib.sha256(signed.read_bytes()).hexdigest()
    assert bom["metadata"]["component"]["hashes"][0]["content"] == digest, \
        "the SBOM does not name the signed .msi by its SHA-256"

    # one byte of the files' cabinet, found where the .msi holds it, changed
    cab = work / "daydate.cab"
    cab.write_bytes(run("msiinfo", "extract", signed, "daydate.cab", binary=True))
    data = bytearray(signed.read_bytes())
    chunk = cab.read_bytes()[len(cab.read_bytes()) // 2:][:64]
    at = data.find(chunk)
    assert at >= 0 and data.count(chunk) == 1, "the cabinet's bytes do not stand once in the .msi"
    data[at + 10] ^= 1
    spoilt = work / "spoilt.msi"
    spoilt.write_bytes(bytes(data))
    out = fails("osslsigncode", "verify", "-CAfile", cert, "-in", spoilt)
    assert "Signature verification: ok" not in out, "osslsigncode verify passed a changed .msi:\n" + out
