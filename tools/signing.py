# SPDX-License-Identifier: MIT

"""Signing and verifying, each by one function: gpg (SHA256SUMS, the apt
and dnf repositories), rpmsign (the .rpm files) and Authenticode
(daydate.exe and the .msi, by osslsigncode), and the SBOM of a package that
got signed after packing."""

import json
import os
import re
import shutil
import subprocess
import tempfile

from notices import cmakejson, pack   # packaging/notices

from tools.common import Refused, sha256
from tools.processes import check, output, run


def fingerprint(key):
    """The fingerprint of the key KEY of the user's GnuPG keyring, which must
    hold its secret part."""
    listing = output(["gpg", "--batch", "--with-colons", "--list-secret-keys", key])
    found = re.search(r"^fpr:+([0-9A-F]{40}):", listing, re.M)
    if not found:
        raise Refused("gpg knows no secret key %s" % key, "set DAYDATE_GPG_KEY to a key of your keyring")
    return found.group(1)


def public_key(fpr, armor=True):
    """The public key, ASCII-armoured or as a binary keyring."""
    done = check(["gpg", "--batch", *(["--armor"] if armor else []), "--export", fpr], say=False,
                 capture=True, binary=True)
    return done.stdout


def sign(fpr, path, signature, *how):
    """Writes the signature of path by fpr; how is gpg's kind of signature and
    its options (--detach-sign, --clearsign, --armor, --digest-algo ...)."""
    check(["gpg", "--batch", "--yes", "--local-user", fpr, *how, "--output", signature, path],
          stdin=subprocess.DEVNULL)


def signer(signature, signed=None, keyring=None):
    """The fingerprint of the key whose good signature signature is (of signed,
    where it is a detached one), or None: by gpgv with the keyring, a file of
    public keys, or else by the user's gpg."""
    files = [signature] + ([signed] if signed else [])
    if keyring:
        cmd = ["gpgv", "--status-fd", "1", "--keyring", os.path.abspath(keyring), *files]
    else:
        cmd = ["gpg", "--batch", "--status-fd", "1", "--verify", *files]
    found = re.search(r"^\[GNUPG:\] VALIDSIG ([0-9A-F]{40}) ", output(cmd), re.M)
    return found.group(1) if found else None


def rpmsign(path, fpr):
    check(["rpmsign", "--addsign", "--define", "_gpg_name " + fpr,
           "--define", "__gpg " + (shutil.which("gpg") or "/usr/bin/gpg"), path], stdin=subprocess.DEVNULL)


def rpm_unsigned(paths, key):
    """The .rpm files of paths that do not carry a good signature by the
    public key in the file key (rpmkeys, in a database of its own)."""
    with tempfile.TemporaryDirectory() as db:
        check(["rpmkeys", "--dbpath", db, "--import", key], say=False, capture=True)
        bad = []
        for path in paths:
            said = run(["rpmkeys", "--dbpath", db, "--checksig", path], capture=True)
            if said.returncode != 0 or not said.stdout.rstrip().endswith("digests signatures OK"):
                bad.append(path)
        return bad


def authenticode(program):
    """Signs program in place where the settings are given; returns the
    checksum of the unsigned program, or None."""
    p12 = os.environ.get("DAYDATE_AUTHENTICODE_P12")
    if not p12:
        return None
    password = os.environ.get("DAYDATE_AUTHENTICODE_PASSWORD_FILE")
    if not password:
        raise Refused("DAYDATE_AUTHENTICODE_P12 is set but DAYDATE_AUTHENTICODE_PASSWORD_FILE is not",
                      "name the file that holds the key's password")
    unsigned = sha256(program)
    signed = program + ".signed"
    cmd = ["osslsigncode", "sign", "-pkcs12", p12, "-readpass", password, "-n", "daydate",
           "-h", "sha256", "-in", program, "-out", signed]
    server = os.environ.get("DAYDATE_AUTHENTICODE_TIMESTAMP")
    if server:
        cmd += ["-ts", server]
    check(cmd)
    os.replace(signed, program)
    return unsigned


def authenticode_installers(dist, names):
    """Signs each Windows installer (.msi) of the names in the folder dist in
    place, where the settings are given, and makes its SBOM name the signed
    one; returns the names of those signed."""
    signed = []
    for name in names:
        if name.endswith(".msi") and authenticode(os.path.join(dist, name)):
            resign_sbom(dist, name)
            signed.append(name)
    return signed


def authenticode_verified(path):
    """Whether path carries a good Authenticode signature by the certificate
    of DAYDATE_AUTHENTICODE_P12."""
    with tempfile.TemporaryDirectory() as folder:
        cert = os.path.join(folder, "cert.pem")
        check(["openssl", "pkcs12", "-in", os.environ["DAYDATE_AUTHENTICODE_P12"], "-nokeys", "-passin",
               "file:" + os.environ["DAYDATE_AUTHENTICODE_PASSWORD_FILE"], "-out", cert], say=False, capture=True)
        said = run(["osslsigncode", "verify", "-CAfile", cert, "-ignore-timestamp", "-in", path], capture=True)
    return said.returncode == 0 and "Signature verification: ok" in said.stdout


def resign_sbom(dist, name):
    """The SBOM beside a package that rpmsign or osslsigncode has signed
    names the signed package: its SHA-256, and the serial number that
    packing derives from it. It is written as packing writes it."""
    path = os.path.join(dist, name + ".cdx.json")
    if not os.path.exists(path):
        return
    with open(path) as f:
        bom = json.load(f)
    component = bom["metadata"]["component"]
    old = component["hashes"][0]["content"]
    new = sha256(os.path.join(dist, name))
    component["hashes"][0]["content"] = new
    bom["serialNumber"] = pack.serial_number(component["externalReferences"][0]["url"], name, new)
    with open(path, "w") as f:
        f.write(cmakejson.dumps(bom) + "\n")
    print("%s: the signed package's sha256 %s, for %s" % (os.path.basename(path), new, old))
