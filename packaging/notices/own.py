# SPDX-License-Identifier: MIT
"""daydate's own licence, from LICENSE: its name (the first line), the
holder and years of its copyright line, and its terms (the text after that
line). This is the one reader of LICENSE's copyright line: configure runs it
(python3 -m notices own) for the Windows resources and the packages' vendor,
the Debian copyright file reads it here, and CI's lint holds .reuse/dep5 and
the files of the tree to it.

The copyright line is "Copyright", then "(c)" or "©" or nothing, then a
year or a range of years (2026, 2026-2027), then the holder."""

import re

from . import licences

LINE = re.compile(r"^Copyright(?: \([cC]\)| ©)? ([0-9]{4}(?:-[0-9]{4})?) (\S.*?)\s*$", re.M)


def parse(text, name="LICENSE"):
    """The licence of text (LICENSE's content): its name, holder, years,
    copyright ("YEARS HOLDER", as REUSE and Debian's copyright file give
    it) and terms; name says which file, in the message that stops where
    the text has no copyright line."""
    found = LINE.search(text)
    if not found or not text.strip():
        raise SystemExit("%s has no copyright line: \"Copyright [(c)] YEAR[-YEAR] HOLDER\"" % name)
    years, holder = found.groups()
    terms = re.sub(r"^\n+|\n+$", "", text[found.end():])
    return {"licence": text.splitlines()[0].strip(), "holder": holder, "years": years,
            "copyright": "%s %s" % (years, holder), "terms": terms,
            "spdx": licences.DAYDATE_SPDX}


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return parse(f.read(), path)
