#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT

"""Black-box tests for daydate: bytes on standard input, one line on standard
output, nothing on standard error, and the exit status.

    blackbox.py [--eol lf|crlf] [--node-wasi|--page-host [--module-memory]]
                [unittest arguments] -- COMMAND...
    blackbox.py --list

COMMAND runs the program: its path, with a launcher such as an emulator in
front of it when there is one.  --eol is the line end the build writes: crlf
for a Windows build, whose standard streams are in text mode.  --node-wasi
says that COMMAND runs a WebAssembly module under Node.js's WASI, which
opens a closed standard descriptor on /dev/null before the module starts,
and whose process's memory is Node.js's: the cases that close a descriptor
are skipped, and so is the one that measures memory, unless
--module-memory says that the launcher writes the size of the module's
memory at exit into the file that DAYDATE_MODULE_MEMORY names
(tests/wasi-run.cjs does).  --page-host says that COMMAND runs it through
the page's WASI host (wasi/host.js), in a browser or under Node.js, which
gives the module its standard input as bytes and collects what it writes:
the cases of a closed, unreadable or full descriptor are skipped, and the
one of memory is as under --node-wasi.  --list prints the groups of cases, one a line;
a group's name, given as a unittest argument, runs that group alone.
"""

import argparse
import concurrent.futures
import datetime
import os
import random
import re
import stat
import subprocess
import sys
import tempfile
import unittest

INT_MIN, INT_MAX = -2**31, 2**31 - 1
COMMAND = []
EOL = b"\n"
NODE_WASI = False
PAGE_HOST = False
MODULE_MEMORY = False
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
    """Runs the program once; returns (stdout, stderr, exit status)."""
    streams.setdefault("stdout", subprocess.PIPE)
    p = subprocess.run(COMMAND + list(args), input=data if "stdin" not in streams else None,
                       stderr=subprocess.PIPE, env=env, timeout=60, **streams)
    return p.stdout, p.stderr, p.returncode


class Case(unittest.TestCase):
    def needClosedDescriptor(self):
        if NODE_WASI:
            self.skipTest(NODE_REOPENS)
        self.needDescriptors()

    def needDescriptors(self):
        if PAGE_HOST:
            self.skipTest(PAGE_BYTES)

    def assertLine(self, data, expected, **kwargs):
        out, err, status = run(data, **kwargs)
        self.assertEqual((out, err, status), (expected, b"", 0), data[:60])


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
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertLine(data, expected)

    def test_arguments_environment_and_locale_change_nothing(self):
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8",
                   LC_NUMERIC="de_DE.UTF-8", TZ="Pacific/Kiritimati")
        self.assertLine(b"1000\n", line(991, 2), args=["5", "--help", "-"], env=env)


class Calendar(Case):
    def test_day_numbers_name_the_real_dates(self):
        # -21 to 37 are 1 January to 28 February 2006: n days after 22 January
        origin = datetime.date(2006, 1, 22)
        for n in range(-21, 38):
            d = origin + datetime.timedelta(days=n)
            with self.subTest(n=n):
                self.assertLine(b"%d\n" % n, b"%d.%02d.%d" % (d.day, d.month, d.year) + EOL)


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
        for n, expected in cases:
            with self.subTest(n=n):
                self.assertLine(b"%d\n" % n, expected)

    def test_long_run_of_leading_zeros(self):
        self.assertLine(b"0" * 100000 + b"10\n", line(1, 2))
        self.assertLine(b"-" + b"0" * 100000 + b"30\n", line(-8, 1))


class FailedRead(Case):
    """Where no number can be read, the day number stays 0."""

    def test_nothing_numeric(self):
        for data in [b"", b"\n", b" \t\r\n  ", b"abc\n", b"x10\n", b"-\n", b"+\n",
                     b"- 5\n", b"+-5\n", b"--5\n", b".5\n", b"\xff10\n", b"\x0010\n"]:
            with self.subTest(data=data):
                self.assertLine(data, line(22, 1))

    @unittest.skipUnless(*POSIX_CHILD)
    def test_closed_standard_input(self):
        self.needClosedDescriptor()
        self.assertLine(b"", line(22, 1), stdin=None, preexec_fn=lambda: os.close(0))

    def test_unreadable_standard_input(self):
        self.needDescriptors()
        with tempfile.TemporaryDirectory() as folder:
            try:
                fd = os.open(folder, os.O_RDONLY)
            except OSError as e:
                self.skipTest("this system cannot open a folder as standard input: %s" % e)
            try:
                self.assertLine(b"", line(22, 1), stdin=fd)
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
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertLine(data, expected)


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
        rng = random.Random(self.SEED)
        inputs = [self.sample(rng) for _ in range(self.COUNT)]
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            results = list(pool.map(run, inputs))
        wrong = [(data, got) for data, got in zip(inputs, results)
                 if got != (date_line(day_number(data)), b"", 0)]
        self.assertEqual(wrong[:10], [], "%d of %d inputs (seed %d)" %
                         (len(wrong), self.COUNT, self.SEED))


class Output(Case):
    """A line that cannot be written is a failure: status 1 and a message."""

    def assertWriteFailure(self, **streams):
        out, err, status = run(b"10\n", **streams)
        self.assertEqual(status, 1)
        self.assertRegex(err, rb"\Adaydate: cannot write standard output[^\r\n]*" +
                         re.escape(EOL) + rb"\Z")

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
            out, err, status = run(self.BLANKS * chunks + b"12\n",
                                   env=dict(os.environ, DAYDATE_MODULE_MEMORY=report))
            self.assertEqual((out, err, status), (line(3, 2), b"", 0))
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
        self.assertLess(after - before, 4096, (before, after))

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
        self.assertEqual((out, err, p.returncode), (line(3, 2), b"", 0))
        return before, after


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
    options, rest = parser.parse_known_args(argv[:split])
    global COMMAND, EOL, NODE_WASI, PAGE_HOST, MODULE_MEMORY
    if options.module_memory and not (options.node_wasi or options.page_host):
        sys.exit("blackbox.py: --module-memory goes with --node-wasi or --page-host")
    NODE_WASI, PAGE_HOST = options.node_wasi, options.page_host
    MODULE_MEMORY = options.module_memory
    COMMAND = argv[split + 1:]
    if not COMMAND:
        sys.exit(__doc__)
    EOL = b"\r\n" if options.eol == "crlf" else b"\n"
    result = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if result.testsRun == 0:
        sys.exit("blackbox.py: %s ran no case: a case is a method whose name starts with test_"
                 % " ".join(rest))


if __name__ == "__main__":
    main()
