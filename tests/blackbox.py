#!/usr/bin/env python3
# SPDX-License-Identifier: MIT

"""Black-box tests for daydate: bytes on standard input, one line on standard
output, nothing on standard error, and the exit status.

    blackbox.py [--eol lf|crlf] [--node-wasi|--page-host [--module-memory]]
                [--batch] [--no-random] [unittest arguments] -- COMMAND...
    blackbox.py --list

COMMAND runs the program: its path, with a launcher such as an emulator in
front of it when there is one.  --eol is the line end the build writes: crlf
for a Windows build, whose standard streams are in text mode.  --node-wasi
says that COMMAND runs a WebAssembly module under Node.js (its WASI, or the
npm package's command), which opens a closed standard descriptor on
/dev/null before the module starts, and whose process's memory is Node.js's:
the cases that close a descriptor are skipped, and so is the one that
measures memory, unless --module-memory says that the launcher writes the
size of the module's memory at exit into the file that DAYDATE_MODULE_MEMORY
names (tests/wasi-run.cjs does).  --page-host says that COMMAND runs it through
the page's WASI host (wasi/host.js), in a browser or under Node.js, which
gives the module its standard input as bytes and collects what it writes:
the cases of a closed, unreadable or full descriptor are skipped, and the
one of memory is as under --node-wasi.  --batch says that COMMAND, started
with DAYDATE_SUITE_CASES set, runs many cases, each as the program would run
as a process, by the protocol of tests/cases.cjs (the suite's launchers of
the module do): the suite then starts it once, or once for each case that
runs at once, and a case that sets a descriptor of its own (closed,
unreadable or full) still runs as a process.  --no-random skips the seeded
random inputs, saying so: it is for a second run on a program whose own
build already met all of them, such as its packaged copy, or the same
module under another launcher; every other case runs.  --list prints the
groups of cases, one a line; a group's name, given as a unittest argument,
runs that group alone.

A case that fails is told in one line: its input, what was expected and
what was found; a group's failing cases are counted at the end.
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import random
import re
import select
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

INT_MIN, INT_MAX = -2**31, 2**31 - 1
COMMAND = []
EOL = b"\n"
NODE_WASI = False
PAGE_HOST = False
MODULE_MEMORY = False
BATCH = False
NO_RANDOM = False
TIMEOUT = 60              # seconds that one case may take
WHITESPACE = b" \t\n\v\f\r"
BOM = b"\xef\xbb\xbf"     # the UTF-8 byte order mark
# closing a descriptor in the child between fork and exec
POSIX_CHILD = (os.name == "posix", "needs preexec_fn, which only POSIX systems have")
NODE_REOPENS = ("Node.js opens a closed standard descriptor on /dev/null before the "
                "module starts, so the module cannot be given one")
PAGE_BYTES = ("the page's WASI host gives the module its standard input as bytes and "
              "collects what it writes, so no descriptor of the module's is closed, "
              "unreadable or full")


def line(day, month):
    return b"%d.%02d.2006" % (day, month) + EOL


def date_line(n):
    """The line for day number n, by the program's two formulas."""
    return line(n - 9, 2) if n > 9 else line(n + 22, 1)


def day_number(data):
    """What the program reads from data: one UTF-8 byte order mark at the very
    start skipped, then a default formatted read of an int: blanks skipped,
    an optional sign and decimal digits, clamped to the int range; 0 where no
    number can be read."""
    if data.startswith(BOM):
        data = data[len(BOM):]
    m = re.match(rb"[+-]?[0-9]+", data.lstrip(WHITESPACE))
    return max(INT_MIN, min(INT_MAX, int(m.group()))) if m else 0


def char_device(path):
    try:
        return stat.S_ISCHR(os.stat(path).st_mode)
    except OSError:
        return False


def run(data=b"", args=(), env=None, **streams):
    """Runs the program once, with data on standard input and the streams
    that subprocess.run takes, if any; returns (stdout, stderr, exit status).
    Under --batch a case that sets no stream of its own goes to this thread's
    launcher; any other runs as a process."""
    if BATCH and not streams:
        return launcher().run(data, args, env)
    streams.setdefault("stdout", subprocess.PIPE)
    p = subprocess.run(COMMAND + list(args), input=data if "stdin" not in streams else None,
                       stderr=subprocess.PIPE, env=env, timeout=TIMEOUT, **streams)
    return p.stdout, p.stderr, p.returncode


class Launcher:
    """One process of COMMAND that runs many cases, one after another, by
    the protocol of tests/cases.cjs."""

    def __init__(self):
        self.process = subprocess.Popen(COMMAND, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=dict(os.environ, DAYDATE_SUITE_CASES="1"))
        self.fd = self.process.stdout.fileno()
        self.buffer = bytearray()

    def fill(self):
        ready, _, _ = select.select([self.fd], [], [], TIMEOUT)
        part = os.read(self.fd, 1 << 16) if ready else b""
        if not part:
            self.process.kill()
            raise RuntimeError("the launcher %s %s" % (" ".join(COMMAND),
                               "ended: status %s" % self.process.wait() if ready else
                               "answered no case in %d s" % TIMEOUT))
        self.buffer += part

    def take(self, n):
        while len(self.buffer) < n:
            self.fill()
        part = bytes(self.buffer[:n])
        del self.buffer[:n]
        return part

    def run(self, data, args, env):
        head = {"args": list(args), "env": env, "input": len(data)}
        try:
            self.process.stdin.write(json.dumps(head).encode() + b"\n" + data)
            self.process.stdin.flush()
        except BrokenPipeError:
            raise RuntimeError("the launcher %s ended: status %s"
                               % (" ".join(COMMAND), self.process.wait())) from None
        while b"\n" not in self.buffer:
            self.fill()
        head = self.take(self.buffer.index(b"\n") + 1)
        try:
            answer = json.loads(head)
        except ValueError:
            raise RuntimeError("the launcher %s answered %s, not by the protocol of "
                               "tests/cases.cjs" % (" ".join(COMMAND), shown(head))) from None
        return self.take(answer["stdout"]), self.take(answer["stderr"]), answer["status"]

    def close(self):
        self.process.stdin.close()
        self.process.wait()


LAUNCHERS = threading.local()     # each thread's launcher, under --batch
STARTED = []


def launcher():
    if not hasattr(LAUNCHERS, "one"):
        LAUNCHERS.one = Launcher()
        STARTED.append(LAUNCHERS.one)
    return LAUNCHERS.one


def shown(data, cut=40):
    """bytes as Python writes them, cut to cut characters where longer, with
    their length"""
    text = repr(data[:cut])
    if len(data) <= cut and len(text) <= cut:
        return text
    return "%s... (%d bytes)" % (text[:cut], len(data))


def described(result, status=True):
    """(stdout, stderr, exit status) in words, the status where status is
    true; stdout None is not looked at, a stderr that is a pattern is what
    it must match"""
    out, err, code = result
    words = [] if out is None else [shown(out)]
    if isinstance(err, re.Pattern):
        words.append("stderr matching %s" % shown(err.pattern, 60))
    elif err:
        words.append("stderr %s" % shown(err))
    return ", ".join(words + ["status %d" % code] * status)


def agrees(expected, found):
    return all(e is None or (e.search(f) is not None if isinstance(e, re.Pattern) else e == f)
               for e, f in zip(expected, found))


FAILED = {}     # for each group, [its failing cases, its cases]


class Case(unittest.TestCase):
    def needClosedDescriptor(self):
        if NODE_WASI:
            self.skipTest(NODE_REOPENS)
        self.needDescriptors()

    def needDescriptors(self):
        if PAGE_HOST:
            self.skipTest(PAGE_BYTES)

    def assertCases(self, cases, at_most=10, about=""):
        """Each (input, expected, found) case found what it expected; those
        that did not are told one a line, the first at_most of them, then
        counted."""
        wrong = [case for case in cases if not agrees(case[1], case[2])]
        counts = FAILED.setdefault(type(self).__name__, [0, 0])
        counts[0] += len(wrong)
        counts[1] += len(cases)
        if wrong:
            lines = ["%d of %d cases failed%s:" % (len(wrong), len(cases), about)]
            for data, expected, found in wrong[:at_most]:
                status = expected[2] != 0 or found[2] != 0     # told where not 0
                lines.append("  input %s: expected %s; found %s" % (
                    shown(data), described(expected, status), described(found, status)))
            if len(wrong) > len(lines) - 1:
                lines.append("  and %d more" % (len(wrong) - len(lines) + 1))
            self.fail("\n".join(lines))

    def assertLines(self, cases, **options):
        """Each (input, line) case writes that line, nothing on standard
        error, and exits with 0."""
        self.assertCases([(data, (expected, b"", 0), run(data, **options))
                          for data, expected in cases])


class Conversion(Case):
    """The cases around the month boundary and the forms of the number."""

    def test_table(self):
        cases = [
            (b"1\n", line(23, 1)),
            (b"9\n", line(31, 1)),       # last day number in January
            (b"10\n", line(1, 2)),       # first in February
            (b"0\n", line(22, 1)),
            (b"37\n", line(28, 2)),
            (b"-21\n", line(1, 1)),
            (b"38\n", line(29, 2)),      # no calendar check: 29 February
            (b"-22\n", line(0, 1)),
            (b"-30\n", line(-8, 1)),     # negative days keep their sign
            (b"+5\n", line(27, 1)),
            (b"007\n", line(29, 1)),     # leading zeros are decimal
            (b"010\n", line(1, 2)),
            (b"08\n", line(30, 1)),
            (b"0x10\n", line(22, 1)),    # no hexadecimal: the x ends the 0
            (b" \t\n\n  \r\n12\n", line(3, 2)),
            (b"12 34\n", line(3, 2)),    # only the first number is read
            (b"12\n34\n", line(3, 2)),
            (b"12abc\n", line(3, 2)),
            (b"9.5\n", line(31, 1)),
            (b"1e3\n", line(23, 1)),
            (b"1,000\n", line(23, 1)),   # no digit grouping
            (b"10", line(1, 2)),         # no line end after the number
            (b"\v\f10\r\n", line(1, 2)),
        ]
        self.assertLines(cases)

    def test_arguments_environment_and_locale_change_nothing(self):
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8",
                   LC_NUMERIC="de_DE.UTF-8", TZ="Pacific/Kiritimati")
        self.assertLines([(b"1000\n", line(991, 2))], args=["5", "--help", "-"], env=env)


class Calendar(Case):
    def test_day_numbers_name_the_real_dates(self):
        # -21 to 37 are 1 January to 28 February 2006: n days after 22 January
        origin = datetime.date(2006, 1, 22)
        days = [(n, origin + datetime.timedelta(days=n)) for n in range(-21, 38)]
        self.assertLines([(b"%d\n" % n, b"%d.%02d.%d" % (d.day, d.month, d.year) + EOL)
                          for n, d in days])


class Limits(Case):
    def test_int_range_and_beyond(self):
        cases = [
            (INT_MAX, line(2147483638, 2)),
            (INT_MIN, line(-2147483626, 1)),
            (INT_MAX + 1, line(2147483638, 2)),     # out of range: the nearest limit
            (INT_MIN - 1, line(-2147483626, 1)),
            (99999999999, line(2147483638, 2)),
            (-99999999999, line(-2147483626, 1)),
            (2**64 + 10, line(2147483638, 2)),      # wraps neither long nor unsigned
            (-(2**64) + 10, line(-2147483626, 1)),
            (10**400, line(2147483638, 2)),
        ]
        self.assertLines([(b"%d\n" % n, expected) for n, expected in cases])

    def test_long_run_of_leading_zeros(self):
        self.assertLines([(b"0" * 100000 + b"10\n", line(1, 2)),
                          (b"-" + b"0" * 100000 + b"30\n", line(-8, 1))])


class FailedRead(Case):
    """Where no number can be read, the day number stays 0."""

    def test_nothing_numeric(self):
        cases = []
        for data in [b"", b"\n", b" \t\r\n  ", b"abc\n", b"x10\n", b"-\n", b"+\n",
                     b"- 5\n", b"+-5\n", b"--5\n", b".5\n", b"\xff10\n", b"\x0010\n"]:
            cases.append((data, line(22, 1)))
        self.assertLines(cases)

    @unittest.skipUnless(*POSIX_CHILD)
    def test_closed_standard_input(self):
        self.needClosedDescriptor()
        self.assertLines([(b"", line(22, 1))], stdin=None, preexec_fn=lambda: os.close(0))

    def test_unreadable_standard_input(self):
        self.needDescriptors()
        with tempfile.TemporaryDirectory() as folder:
            try:
                fd = os.open(folder, os.O_RDONLY)
            except OSError as e:
                self.skipTest("this system cannot open a folder as standard input: %s" % e)
            try:
                self.assertLines([(b"", line(22, 1))], stdin=fd)
            finally:
                os.close(fd)


class ByteOrderMark(Case):
    """One UTF-8 byte order mark at the very start is skipped; nothing else
    around it is."""

    def test_table(self):
        cases = [
            (BOM + b"10\n", line(1, 2)),
            (BOM + b"10", line(1, 2)),
            (BOM + b" \t\r\n12\n", line(3, 2)),   # blanks after the mark are skipped
            (BOM + b"-21\n", line(1, 1)),
            (BOM + b"%d\n" % (INT_MAX + 1), line(2147483638, 2)),
            (BOM, line(22, 1)),                     # the mark alone: no number
            (BOM + b"\n", line(22, 1)),
            (BOM + BOM + b"10\n", line(22, 1)),     # only one mark
            (b"\xef\xbb10\n", line(22, 1)),          # cut short
            (b"\xef10\n", line(22, 1)),
            (b"\xef\xbb", line(22, 1)),
            (b"\xef\xbb\xbe10\n", line(22, 1)),      # one byte off
            (b" " + BOM + b"10\n", line(22, 1)),    # only at the very start
            (b"\n" + BOM + b"10\n", line(22, 1)),
            (b"1" + BOM + b"0\n", line(23, 1)),     # the mark ends a number like any byte
            (b"\xff\xfe1\x000\x00", line(22, 1)),    # UTF-16 LE with its mark
            (b"\xff\xfe1\x000\x00\r\x00\n\x00", line(22, 1)),
            (b"\xfe\xff\x001\x000", line(22, 1)),    # UTF-16 BE with its mark
        ]
        self.assertLines(cases)


class RandomInput(Case):
    SEED = 20060122
    COUNT = 3000

    @staticmethod
    def sample(rng):
        kind = rng.randrange(3)
        if kind == 0:       # any bytes
            return bytes(rng.randrange(256) for _ in range(rng.randrange(24)))
        if kind == 1:       # bytes that parsing cares about, and the whole mark
            tokens = [bytes([b]) for b in b" \t\n\v\f\r+-0123456789.x\x1a\x00\xff" + BOM]
            return b"".join(rng.choice(tokens + [BOM] * 3) for _ in range(rng.randrange(24)))
        # maybe a mark, blanks, a sign, digits of any length and a tail of any bytes
        return (rng.choice([b"", b"", BOM])
                + bytes(rng.choice(WHITESPACE) for _ in range(rng.randrange(5)))
                + rng.choice([b"", b"+", b"-"])
                + b"0" * rng.choice([0, 0, 1, 5])
                + str(rng.randrange(10 ** rng.randrange(1, 22))).encode()
                + bytes(rng.randrange(256) for _ in range(rng.randrange(6))))

    def test_seeded_random_inputs(self):
        if NO_RANDOM:
            self.skipTest("--no-random: a first run, on the program as built, meets the %d inputs"
                          % self.COUNT)
        rng = random.Random(self.SEED)
        inputs = [self.sample(rng) for _ in range(self.COUNT)]
        # under --batch, one launcher for each processor that this may use
        workers = len(os.sched_getaffinity(0)) if BATCH and hasattr(os, "sched_getaffinity") \
            else os.cpu_count() or 2
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = list(pool.map(run, inputs))
        self.assertCases([(data, (date_line(day_number(data)), b"", 0), found)
                          for data, found in zip(inputs, results)],
                         at_most=10, about=" (seed %d), the first 10" % self.SEED)


class Output(Case):
    """A line that cannot be written is a failure: status 1 and a message."""

    def assertWriteFailure(self, **streams):
        message = re.compile(rb"\Adaydate: cannot write standard output[^\r\n]*" +
                             re.escape(EOL) + rb"\Z")
        self.assertCases([(b"10\n", (None, message, 1), run(b"10\n", **streams))])

    @unittest.skipUnless(char_device("/dev/full"), "needs /dev/full, a device that is always full")
    def test_full_device(self):
        self.needDescriptors()
        with open("/dev/full", "wb") as full:
            self.assertWriteFailure(stdout=full)

    @unittest.skipUnless(*POSIX_CHILD)
    def test_closed_standard_output(self):
        self.needClosedDescriptor()
        self.assertWriteFailure(stdout=None, preexec_fn=lambda: os.close(1))


class LongInput(Case):
    BLANKS = b" \t\n\r\v\f  " * 8192           # 64 KiB

    @staticmethod
    def peak_memory(pid):
        """The process's peak resident memory so far, in KiB."""
        with open("/proc/%d/status" % pid) as f:
            return int(re.search(r"^VmHWM:\s*(\d+) kB", f.read(), re.M).group(1))

    def module_memory(self, chunks):
        """The module's memory at exit, in KiB, after it read the blanks
        chunks times and then 12: a WebAssembly memory only grows, so that
        is the most it held."""
        with tempfile.TemporaryDirectory() as folder:
            report = os.path.join(folder, "memory")
            self.assertLines([(self.BLANKS * chunks + b"12\n", line(3, 2))],
                             env=dict(os.environ, DAYDATE_MODULE_MEMORY=report))
            with open(report) as f:
                return int(f.read()) // 1024

    def test_blanks_before_the_number_take_no_memory(self):
        if NODE_WASI or PAGE_HOST:
            if not MODULE_MEMORY:
                self.skipTest("the memory of the process is Node.js's, not the module's, "
                              "and this launcher does not report the module's")
            # 1 MiB of blanks, then 32 MiB more
            before, after = self.module_memory(16), self.module_memory(16 + 512)
        else:
            before, after = self.process_memory()
        # holding any real part of the 32 MiB read would show here
        if after - before >= 4096:
            self.fail("the memory grew by %d KiB, expected less than 4096: %d KiB after 1 MiB "
                      "of blanks, %d KiB after 32 MiB more" % (after - before, before, after))

    def process_memory(self):
        """The program's peak memory, in KiB, after 1 MiB of blanks and
        after 32 MiB more, read while it runs."""
        if not os.path.exists("/proc/self/status"):
            self.skipTest("needs /proc")
        blanks = self.BLANKS
        p = subprocess.Popen(COMMAND, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        try:
            for _ in range(16):
                p.stdin.write(blanks)
            p.stdin.flush()
            before = self.peak_memory(p.pid)
            for _ in range(512):                        # 32 MiB more
                p.stdin.write(blanks)
            p.stdin.flush()
            after = self.peak_memory(p.pid)
            out, err = p.communicate(b"12\n", timeout=60)
        finally:
            p.kill()
            p.wait()
        self.assertCases([(blanks * 528 + b"12\n", (line(3, 2), b"", 0),
                           (out, err, p.returncode))])
        return before, after


class Result(unittest.TextTestResult):
    """A failure is told by its message alone, which names the cases that
    failed, at once below the line of its group's method; an error keeps its
    traceback, told at the end."""

    def _exc_info_to_string(self, err, test):
        if issubclass(err[0], test.failureException):
            return "%s\n" % err[1]
        return super()._exc_info_to_string(err, test)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self.stream.write(self.failures[-1][1])
        self.stream.flush()

    def printErrors(self):
        self.stream.writeln()
        self.printErrorList("ERROR", self.errors)


def groups():
    """The groups of cases: every test case class of this file but the base
    class Case, whether or not its methods are named as tests, so that a
    group that runs no case is run, and fails, rather than left out."""
    return [name for name, value in globals().items()
            if isinstance(value, type) and issubclass(value, unittest.TestCase) and value is not Case]


def main():
    argv = sys.argv[1:]
    if argv == ["--list"]:
        print("\n".join(groups()))
        return
    if "--" not in argv:
        sys.exit(__doc__)
    split = argv.index("--")
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--eol", choices=["lf", "crlf"], default="lf")
    hosts = parser.add_mutually_exclusive_group()
    hosts.add_argument("--node-wasi", action="store_true")
    hosts.add_argument("--page-host", action="store_true")
    parser.add_argument("--module-memory", action="store_true")
    parser.add_argument("--batch", action="store_true")
    parser.add_argument("--no-random", action="store_true")
    options, rest = parser.parse_known_args(argv[:split])
    global COMMAND, EOL, NODE_WASI, PAGE_HOST, MODULE_MEMORY, BATCH, NO_RANDOM
    if options.module_memory and not (options.node_wasi or options.page_host):
        sys.exit("blackbox.py: --module-memory goes with --node-wasi or --page-host")
    NODE_WASI, PAGE_HOST = options.node_wasi, options.page_host
    MODULE_MEMORY = options.module_memory
    BATCH = options.batch
    NO_RANDOM = options.no_random
    COMMAND = argv[split + 1:]
    if not COMMAND:
        sys.exit(__doc__)
    EOL = b"\r\n" if options.eol == "crlf" else b"\n"
    try:
        runner = unittest.TextTestRunner(verbosity=2, resultclass=Result)
        result = unittest.main(argv=[sys.argv[0]] + rest, testRunner=runner, exit=False).result
    finally:
        for one in STARTED:
            one.close()
    if not result.wasSuccessful():
        for group, (wrong, cases) in FAILED.items():
            if wrong:
                print("%s: %d of %d cases failed" % (group, wrong, cases), file=sys.stderr)
        sys.exit(1)
    if result.testsRun == 0:
        sys.exit("blackbox.py: %s ran no case: a case is a method whose name starts with test_"
                 % " ".join(rest))


if __name__ == "__main__":
    main()
