# SPDX-License-Identifier: MIT

"""A release is made whole or not at all. It is made in a staging folder
beside its final one, build/dist/daydate-VERSION.unfinished (the same file
system), verified there by what was made, not by what the tools said, and
published by one rename: the final folder and the previous release are not
touched before it. A run that fails or is stopped leaves them as they were;
the staging folder it leaves, if any, is plainly named unfinished, and the
next run removes it."""

import ctypes
import errno
import os
import shutil

from tools import apt_repository, dnf_repository, signing
from tools.common import ROOT, Refused, sha256

UNFINISHED = ".unfinished"
REPLACED = ".replaced"
SUMS, SUMS_SIGNATURE = "SHA256SUMS", "SHA256SUMS.asc"
_RENAME_EXCHANGE = 2
_AT_FDCWD = -100
_libc = ctypes.CDLL(None, use_errno=True)


def stage(final):
    """The staging folder of the release folder final, made anew, with what
    an earlier run left beside final removed."""
    staging = final + UNFINISHED
    for leftover in (staging, final + REPLACED):
        shutil.rmtree(leftover, ignore_errors=True)
    os.makedirs(staging)
    return staging


def files(folder):
    """Every file under folder, as a path relative to it, in order."""
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def write_sums(folder):
    """SHA256SUMS of every other file of the folder."""
    text = "".join("%s  %s\n" % (sha256(os.path.join(folder, n)), n) for n in files(folder)
                   if n not in (SUMS, SUMS_SIGNATURE))
    with open(os.path.join(folder, SUMS), "w") as f:
        f.write(text)


def read_sums(folder):
    """{name: sha256} that the folder's SHA256SUMS gives."""
    named = {}
    with open(os.path.join(folder, SUMS)) as f:
        for number, line in enumerate(f, 1):
            digest, blanks, name = line.rstrip("\n").partition("  ")
            if not blanks or len(digest) != 64 or name in named:
                raise Refused("%s:%d is not a line of SHA256SUMS" % (SUMS, number), "release again")
            named[name] = digest
    return named


def verify(staging, fpr, debs, rpms, authenticode):
    """Refuses the staging folder unless it is the whole release: SHA256SUMS
    names every other file, each with its checksum; where signed (fpr), its
    signature, the apt and the dnf repository read back whole and signed,
    holding every .deb and .rpm of the release (debs, rpms: names), and
    every .rpm signed; each of authenticode (names) signed."""
    named, made = read_sums(staging), [n for n in files(staging) if n not in (SUMS, SUMS_SIGNATURE)]
    if sorted(named) != made:
        differ = [("named, not there", set(named) - set(made)), ("there, not named", set(made) - set(named))]
        raise Refused("SHA256SUMS does not name the files of %s" % staging, "release again",
                      ["%s: %s" % (what, ", ".join(sorted(names))) for what, names in differ if names])
    wrong = [n for n in made if sha256(os.path.join(staging, n)) != named[n]]
    if wrong:
        raise Refused("SHA256SUMS does not give the checksums of %s" % ", ".join(wrong), "release again")
    for name in authenticode:
        if not signing.authenticode_verified(os.path.join(staging, name)):
            raise Refused("%s carries no good Authenticode signature" % name, "release again")
    if not fpr:
        return
    sums = os.path.join(staging, SUMS)
    if signing.signer(sums + ".asc", sums) != fpr:
        raise Refused("SHA256SUMS.asc is no good signature of SHA256SUMS by %s" % fpr, "release again")
    paths = [os.path.join(staging, n) for n in rpms]
    key = [n for n in made if n.endswith("-signing-key.asc")]
    unsigned = signing.rpm_unsigned(paths, os.path.join(staging, key[0])) if key else paths
    if unsigned:
        raise Refused("%s carry no good signature by %s" % (", ".join(map(os.path.basename, unsigned)), fpr),
                      "release again")
    apt_repository.verify(os.path.join(staging, "apt"), [os.path.join(staging, n) for n in debs], fpr)
    dnf_repository.verify(staging, paths, fpr)


def publish(staging, final):
    """Puts the staging folder in the place of final by one rename: where
    final is there, the two are exchanged at once (renameat2), and the one
    that was there is removed after."""
    if not os.path.exists(final):
        os.rename(staging, final)
        return
    if _libc.renameat2(_AT_FDCWD, os.fsencode(staging), _AT_FDCWD, os.fsencode(final), _RENAME_EXCHANGE) != 0:
        code = ctypes.get_errno()
        if code not in (errno.EINVAL, errno.ENOSYS):
            raise OSError(code, os.strerror(code), final)
        # a file system that cannot exchange: final is absent for a moment
        os.rename(final, final + REPLACED)
        os.rename(staging, final)
    else:
        os.rename(staging, final + REPLACED)
    shutil.rmtree(final + REPLACED)


def free(folder):
    """The bytes that the file system of folder has free for the user."""
    while not os.path.exists(folder):
        folder = os.path.dirname(folder)
    found = os.statvfs(folder)
    return found.f_bavail * found.f_frsize


def full(folder):
    """Whether the file system of folder is full, as a write that failed
    leaves it."""
    return free(folder) < 1 << 20


def no_space(folder, needed):
    """The refusal of a full disk: the folder and the space it needs."""
    return Refused("%s has no room for the release: it needs about %.1f MB there, %.1f MB are free"
                   % (os.path.relpath(folder, ROOT), needed / 1e6, free(folder) / 1e6),
                   "make room, then release again")
