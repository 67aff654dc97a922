# SPDX-License-Identifier: MIT
"""daydate's own licence: the one reader of LICENSE's copyright line."""

import io
import os

import pytest
from debian.copyright import Copyright

from conftest import TREE
from notices import own, texts
from test_texts import STATIC

TERMS = "Permission is hereby granted, free of charge.\n\nTHE SOFTWARE IS PROVIDED \"AS IS\"."


@pytest.mark.parametrize("line, years, holder", [
    ("Copyright (c) 2026 The example authors", "2026", "The example authors"),
    ("Copyright 2026-2027 The example authors", "2026-2027", "The example authors"),
    ("Copyright (C) 2026 The example authors", "2026", "The example authors"),
    ("Copyright © 2026-2030 Someone Else  ", "2026-2030", "Someone Else"),
])
def test_the_copyright_line_gives_holder_and_years(line, years, holder):
    found = own.parse("MIT License\n\n%s\n\n%s\n" % (line, TERMS))
    assert (found["years"], found["holder"], found["copyright"]) == (years, holder, years + " " + holder)
    assert found["licence"] == "MIT License"
    assert found["terms"] == TERMS, "the terms are not the text after the copyright line"


@pytest.mark.parametrize("line", [
    "Copyright (c) The daydate authors",        # no year
    "Copyright (c) 26 The daydate authors",     # not a year
    "Copyright (c) 2026",                       # no holder
    "Copyright (c) 2026, 2028 The example authors",  # a list, not a range
    "(c) 2026 The daydate authors",
])
def test_a_licence_without_a_copyright_line_stops(line):
    with pytest.raises(SystemExit, match="^LICENSE has no copyright line"):
        own.parse("MIT License\n\n%s\n\n%s\n" % (line, TERMS))


def test_the_trees_licence_is_read():
    found = own.read(os.path.join(TREE, "LICENSE"))
    assert found["holder"] == "The daydate authors" and found["spdx"] == "MIT", found


def test_the_copyright_file_takes_the_years_and_holder_of_any_form_of_the_line(config, tmp_path):
    licence = tmp_path / "LICENSE"
    licence.write_text("MIT License\n\nCopyright 2026-2027 The example authors\n\n%s\n" % TERMS)
    parsed = Copyright(io.StringIO(texts.copyright(dict(config, license=str(licence)), STATIC)))
    paragraph, = parsed.all_files_paragraphs()
    assert paragraph.copyright == "2026-2027 The example authors", paragraph.copyright
    assert parsed.header.copyright.split("\n")[0] == "2026-2027 The example authors", parsed.header.copyright
    expat = next(parsed.all_license_paragraphs()).license
    assert expat.text == TERMS, expat.text
