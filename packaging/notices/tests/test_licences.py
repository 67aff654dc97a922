# SPDX-License-Identifier: MIT
"""The table of licences and the terms of archive members."""

import json
import os
import re

import pytest
from license_expression import get_spdx_licensing

from conftest import TREE
from notices import licences, members


@pytest.mark.parametrize("key", sorted(licences.BODIES))
def test_each_body_has_a_valid_spdx_expression_and_its_texts(key):
    body = licences.BODIES[key]
    licensing = get_spdx_licensing()
    parsed = licensing.parse(body["spdx"], validate=False)
    unknown = [s for s in licensing.unknown_license_keys(parsed) if not s.startswith("LicenseRef-")]
    assert not unknown, "%s names licences SPDX does not know: %s" % (key, unknown)
    for text in body["texts"]:
        path = os.path.join("data", "texts", licences.text_file(text))
        assert os.path.isfile(os.path.join(TREE, path)), "%s is missing" % path
    assert body["part_of"] in [""] + list(licences.BODIES)
    # a part of a body has no files or source package of its own
    assert not body["part_of"] or not (body["files"] or body["debian"])


def test_the_folder_of_texts_holds_the_texts_that_the_table_names_and_no_other():
    found = sorted(os.listdir(os.path.join(TREE, "data", "texts")))
    assert found == sorted(map(licences.text_file, licences.texts())), \
        "data/texts holds %s; data/licences.json names %s" % (found, licences.texts())


@pytest.mark.parametrize("keys, expected", [
    ([], "MIT"),
    (["glibc", "fdlibm"], "MIT AND LGPL-2.1-or-later AND LicenseRef-scancode-sunpro"),
    # an OR term keeps its parentheses, daydate's own MIT stands once
    (["wasi_libc", "llvm", "compiler_rt"],
     "MIT AND CC0-1.0 AND BSD-2-Clause AND Apache-2.0 WITH LLVM-exception AND (NCSA OR MIT)"),
])
def test_expression_joins_each_term_once(keys, expected):
    assert licences.expression(keys) == expected


@pytest.mark.parametrize("globs, name, matches", [
    ("random.o,random_r.o", "random_r.o", True),
    ("res_*.o", "res_init.o", True),
    ("res_*.o", "res_init.o.x", False),
    ("j[01n]f.o", "jnf.o", True),
    ("j[01n]f.o", "j2f.o", False),
    ("*", "libc.a(x.o)", False),          # a glob matches no parenthesis
    ("libstdc++.a", "libstdc++.a", True),
    ("?.o", "ab.o", False),
])
def test_glob_regex(globs, name, matches):
    assert bool(re.search(members.glob_regex(globs), name)) == matches


@pytest.mark.parametrize("body, archive, member, terms", [
    ("gcc", "libgcc.a", "addtf3.o", "softfp"),
    ("gcc", "libgcc.a", "_muldi3.o", "gcc"),
    ("gcc", "libstdc++.a", "cp-demangle.o", "libiberty"),
    ("glibc", "libc.a", "s_frexp.o", "fdlibm"),
    ("glibc", "libm-2.36.a", "e_exp.o", "fdlibm"),
    ("glibc", "libc.a", "random.o", "-"),
    ("glibc", "libc.a", "exit.o", "glibc"),
    ("glibc", "libpthread.a", "exit.o", ""),
    ("mingw", "libmingwex.a", "lib32_libmingwex_a-getopt.o", "-"),
])
def test_terms_of_members_by_the_first_line_that_matches(body, archive, member, terms):
    assert members.terms_of(members.read(), body, archive, member)[0] == terms


def test_a_line_of_fewer_fields_stops(tmp_path):
    table = tmp_path / "members.txt"
    table.write_text("# a comment\nglibc libc.a *.o glibc\n")
    with pytest.raises(SystemExit, match="a line of five fields"):
        members.read(str(table))


def test_a_body_like_another_takes_the_fields_it_does_not_give(tmp_path):
    table = tmp_path / "licences.json"
    table.write_text(json.dumps({"daydate": {"spdx": "MIT", "dep5": "Expat"}, "bodies": {
        "first": {"comment": "why", "name": "First", "spdx": "MIT", "dep5": "Expat",
                  "copyright": "Someone", "asks": ["two", "lines"], "texts": ["musl"]},
        "second": {"like": "first", "name": "Second", "texts": []}}}))
    daydate, bodies = licences.read(str(table))
    assert daydate == {"spdx": "MIT", "dep5": "Expat"}
    assert list(bodies) == ["first", "second"], "the bodies are not in the table's order"
    assert bodies["second"] == dict(bodies["first"], name="Second", texts=[]), bodies["second"]
    assert bodies["first"]["asks"] == "two\nlines" and "comment" not in bodies["first"], bodies["first"]
    assert bodies["first"]["source_needed"] is False and bodies["first"]["part_of"] == ""


def test_the_tables_lie_in_data():
    assert os.path.samefile(licences._PATH, os.path.join(TREE, "data", "licences.json"))
    assert os.path.samefile(members._PATH, os.path.join(TREE, "data", "members.txt"))
