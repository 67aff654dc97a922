# SPDX-License-Identifier: MIT

"""The children that a tool runs. Each starts in a process group of its own
and ends with the tool: SIGINT and SIGTERM, which the tool takes once
take_signals() is called, go on to the whole group of every child still
running (cmake and the compilers it starts, gpg, createrepo_c), which the
tool then waits for; where the tool itself is killed, the kernel ends each
child (PR_SET_PDEATHSIG). So no child writes on after the tool has ended."""

import ctypes
import os
import shlex
import signal
import subprocess

from tools.common import Refused

_running = set()
_SIGNALS = {signal.SIGINT, signal.SIGTERM}
_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class Interrupted(BaseException):
    """The tool was sent a signal, whose number this is: it ends, as
    cleaning up allows, with status 128 + the number."""

    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


_interrupted = []


def _pass_on(signum, frame):
    for child in list(_running):
        try:
            os.killpg(child.pid, signum)
        except ProcessLookupError:
            pass
    # once: a second signal, while the tool cleans up, only goes on
    if not _interrupted:
        _interrupted.append(signum)
        raise Interrupted(signum)


def take_signals():
    """From here on SIGINT and SIGTERM raise Interrupted, once they have
    gone on to every child."""
    for signum in _SIGNALS:
        signal.signal(signum, _pass_on)


def _ends_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, _SIGNALS)


def _end(child):
    """Waits a little for a child that was passed a signal, then kills what is
    left of its group."""
    try:
        child.wait(timeout=10)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(child.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    child.wait()


def run(cmd, capture=False, input=None, binary=False, **kwargs):
    """Runs cmd (a list) and returns its CompletedProcess; capture takes both
    its outputs, input is given on its standard input (else it reads
    kwargs' stdin, or the tool's own)."""
    if capture:
        kwargs.setdefault("stdout", subprocess.PIPE)
        kwargs.setdefault("stderr", subprocess.PIPE)
    if input is not None:
        kwargs["stdin"] = subprocess.PIPE
    # a signal that comes while the child starts waits until it is known, so
    # that the signal goes on to it too (the child unblocks them again)
    signal.pthread_sigmask(signal.SIG_BLOCK, _SIGNALS)
    try:
        child = subprocess.Popen([str(c) for c in cmd], process_group=0, preexec_fn=_ends_with_parent,
                                 text=not binary, **kwargs)
        _running.add(child)
    finally:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, _SIGNALS)
    try:
        out, err = child.communicate(input)
    except BaseException:
        _end(child)
        raise
    finally:
        _running.discard(child)
    return subprocess.CompletedProcess(child.args, child.returncode, out, err)


def output(cmd, **kwargs):
    """What cmd writes on its standard output, whatever its status."""
    return run(cmd, capture=True, **kwargs).stdout


def check(cmd, say=True, **kwargs):
    """Runs cmd, shown first where say, and refuses where it fails."""
    if say:
        print("+ " + shlex.join(str(c) for c in cmd), flush=True)
    done = run(cmd, **kwargs)
    if done.returncode != 0:
        raise Refused("%s failed" % shlex.join(str(c) for c in cmd), "fix what it says above, then release again",
                      (done.stderr or "").splitlines() if isinstance(done.stderr, str) else ())
    return done
