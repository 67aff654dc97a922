# SPDX-License-Identifier: MIT

"""What the checks of publishing share: a throwaway signing key."""

import re
import subprocess


def gpg(home, *args):
    done = subprocess.run(["gpg", "--homedir", str(home), "--batch", *args], capture_output=True, text=True)
    assert done.returncode == 0, "gpg %s failed:\n%s" % (" ".join(args), done.stderr)
    return done.stdout


def throwaway_key(home, name):
    """A signing key of a day, without a passphrase, made in the GnuPG home
    (made where it is not there); its fingerprint."""
    home.mkdir(mode=0o700, parents=True, exist_ok=True)
    email = "<%s@daydate.invalid>" % name.replace(" ", "-")
    gpg(home, "--pinentry-mode", "loopback", "--passphrase", "", "--quick-gen-key", "%s %s" % (name, email),
        "rsa3072", "sign", "1d")
    listing = gpg(home, "--with-colons", "--list-secret-keys", email)
    return re.search(r"^fpr:+([0-9A-F]{40}):", listing, re.M).group(1)
