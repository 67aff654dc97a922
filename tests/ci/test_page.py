# SPDX-License-Identifier: MIT

"""The page daydate.html in headless Chromium and Firefox ESR: its own tests
(the field "Day number" by keyboard, the <output>, long dates on phones and
zoomed, the on-screen keyboard, a paste or an input method's text too long
for the field, deleting always let through, what the page says where no
number is read, the page without JavaScript or WebAssembly, daydate.run, one
file of at most 128 KiB that asks for no other, runs its script by its hash
and meets no refusal of its policy, its module the tested one) and the suite
through the page's daydate.run, in each browser;
and doc/'s screenshots of the page at 320, 390 and 1200 px, rendered again by
Chromium.

What drives the browsers is in files of its own: tests/page-test.cjs,
tests/page-run.cjs, tests/browser/chromium.cjs (DAYDATE_BROWSER picks the
browser) and tools/screenshots, with puppeteer-core from build/puppeteer
(setup.puppeteer).
"""

import os
import re
import subprocess
import sys
import time

import pytest

from conftest import TREE, build, need, setup_command

LABELS = ["wasi", "browser"]
BUILDS = ["wasi", "puppeteer"]


# each browser: its executable (tests/browser/chromium.cjs), and how it
# names itself in its --version
BROWSERS = {
    "chromium": ("/usr/bin/chromium", "Chromium"),
    "firefox": ("/usr/bin/firefox-esr", "Mozilla Firefox"),
}


def chromium(*files, executable="/usr/bin/chromium"):
    """Skips the check where node, the browser, puppeteer-core or a file that
    it needs is missing."""
    need("node", executable, *files)
    if not (TREE / "build" / "puppeteer" / "node_modules" / "puppeteer-core").is_dir():
        pytest.skip("build/puppeteer is missing: run its setup first (%s)" % setup_command("puppeteer"))


@pytest.fixture(scope="module", params=sorted(BROWSERS))
def browser(request):
    """Each browser by its name for DAYDATE_BROWSER, where it is installed."""
    chromium(executable=BROWSERS[request.param][0])
    return request.param


@pytest.fixture(scope="module")
def page_tests(browser):
    """What node --test wrote of the page's tests in the browser, in TAP, and
    its status."""
    wasi = build("wasi")
    done = subprocess.run(["node", "--test", "tests/page-test.cjs"], capture_output=True, text=True,
                          env={**os.environ, "DAYDATE_BROWSER": browser, "DAYDATE_PAGE": str(wasi / "daydate.html"),
                               "DAYDATE_MODULE": str(wasi / "daydate.wasm")})
    # what each test gave, and what the page's tests measured
    print("\n".join(re.findall(r"^(?:not )?ok .*$|^# [a-z]+: .*$", done.stdout, re.M)))
    print("the page is %d bytes, daydate.wasm %d" % ((wasi / "daydate.html").stat().st_size,
                                                      (wasi / "daydate.wasm").stat().st_size))
    return done.returncode, done.stdout + done.stderr


def tap_count(output, what):
    """The count of the TAP summary's line "# WHAT N"."""
    found = re.findall(r"^# %s ([0-9]+)$" % what, output, re.M)
    assert len(found) == 1, "the tests of the page wrote %d lines \"# %s N\", not one:\n%s" % (
        len(found), what, output[-3000:])
    return int(found[0])


def test_every_test_of_the_page_passes(page_tests):
    status, output = page_tests
    failing = re.findall(r"^not ok [0-9]+ - (.*)$", output, re.M)
    assert status == 0, "the tests of the page exited with %d, failing: %s\n%s" % (
        status, "; ".join(failing) or "none", output[-6000:])
    failed = tap_count(output, "fail")
    assert failed == 0, "%d tests of the page failed:\n%s" % (failed, output[-6000:])


def test_the_page_has_tests(page_tests):
    assert tap_count(page_tests[1], "pass") > 0, "no test of the page passed:\n" + page_tests[1][-3000:]


@pytest.fixture(scope="module")
def page_suite(browser):
    """What the suite wrote, run through the page: each case by daydate.run
    in daydate.html, loaded from its file: URL, in tabs of one browser."""
    page = build("wasi") / "daydate.html"
    start = time.monotonic()
    done = subprocess.run(["node", "tests/page-run.cjs", "--page", page, "--",
                           sys.executable, "tests/blackbox.py", "--batch", "--page-host", "--module-memory", "--",
                           "node", "tests/page-run.cjs"], capture_output=True, text=True,
                          env={**os.environ, "DAYDATE_BROWSER": browser})
    output = done.stdout + done.stderr
    print("the suite through the page in %s took %d s" % (browser, time.monotonic() - start))
    print("\n".join(re.findall(r"^(?:OK|FAILED|page-run:).*$", output, re.M)))
    return done.returncode, output, browser


def test_the_suite_passes_through_the_page(page_suite):
    status, output, _ = page_suite
    assert status == 0, "the suite through the page exited with %d:\n%s" % (
        status, "\n".join(output.split("\n")[-60:]))


def test_every_run_went_through_the_page_which_asked_for_nothing_and_made_no_error(page_suite):
    name = re.escape(BROWSERS[page_suite[2]][1])
    pattern = (r"^page-run: [1-9][0-9]* runs in [1-9][0-9]* tabs of daydate\.html in %s .*; "
               r"requests and errors of the page: 0$" % name)
    found = re.findall(r"^page-run: .*$", page_suite[1], re.M)
    assert any(re.match(pattern, line) for line in found), \
        "expected a line that matches %s, found %s" % (pattern, found or "no line of page-run")


def test_the_suite_skipped_the_four_cases_of_a_closed_unreadable_or_full_descriptor_saying_why(page_suite):
    found = re.findall(r"^.*_(?:closed_standard_(?:in|out)put|unreadable_standard_input|full_device) .* "
                       r"skipped .the page's WASI host gives.*$", page_suite[1], re.M)
    assert len(found) == 4, "expected 4 cases skipped because the page's WASI host gives bytes, found %d:\n%s" % (
        len(found), "\n".join(found))


def test_the_page_reported_the_modules_memory(page_suite):
    assert re.search(r"test_blanks_before_the_number_take_no_memory .* ok$", page_suite[1], re.M), \
        "the suite through the page has no line of test_blanks_before_the_number_take_no_memory that ends in ok"


def test_the_screenshots_in_doc_are_the_page_as_it_is():
    chromium("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    done = subprocess.run(["tools/screenshots", "--check", build("wasi") / "daydate.html"],
                          capture_output=True, text=True)
    output = (done.stdout + done.stderr).strip()
    print(output)
    if done.returncode == 77:
        # another Chromium renders otherwise: it cannot tell
        pytest.skip(output.split("\n")[-1])
    assert done.returncode == 0, "tools/screenshots --check exited with %d:\n%s" % (done.returncode, output)
