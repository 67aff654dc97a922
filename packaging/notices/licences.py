# SPDX-License-Identifier: MIT
"""The table of licences, data/licences.json: the bodies of code that a link
of daydate may take in, each with its licence, and daydate's own licence
(daydate: its SPDX expression and its Debian name; LICENSE is its text).

For each body of code: its name; the Debian source package (debian, a
regular expression); the Debian source packages that build its copies for
cross compilers (cross: libc6-dev-ARCH-cross and the like, each naming in
its Built-Using the source of the body that it was built from, whose version
is the body's); outside Debian, the files that are its own (files); the
licence, as an SPDX expression (spdx: the .rpm's License and the SBOM join
them) and as a Debian copyright file names it (dep5, and common: its text in
/usr/share/common-licenses); the holders (copyright); what the licence asks
of whoever passes the program on (asks); the texts that travel with it, by
name (texts: the text NAME is data/texts/LICENSE.NAME), where Debian does not
keep them in /usr/share/common-licenses, exceptions included; whether its
source must be named (Built-Using) and offered in writing (LGPL-2.1 section
6(c)) (source_needed); and the names under which an .rpm says it bundles the
body where it is linked in from an archive (bundled: Provides: bundled(NAME)
= VERSION). A part of a body under terms of its own (part_of: the body) has
no files or Debian source package of its own: data/members.txt gives it the
members of the body's archives that are its, and it comes from the body's
packages and source. A body like another (like: the other) takes from it
each field that it does not give itself. A text of several lines (asks) is a
list of its lines; comment says why a row is as it is, for whoever reads the
table.

Outside Debian a file goes to the last body whose files it matches; a file
of a Debian package goes to the body of its source package, and where
several bodies come from one source package, to the one among them whose
files it matches.
"""

import json
import os

# this table, as messages name it, and where it lies
TABLE = "data/licences.json"
_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", TABLE)

# the fields that a body may leave out, and what they then are
_DEFAULTS = dict(debian="", cross="", files="", common="", part_of="", texts=[],
                 source_needed=False, bundled=[])


def read(path=_PATH):
    """The table: daydate's own licence, and the bodies by their keys, in
    the table's order, each with every field."""
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    bodies = {}
    for key, row in table["bodies"].items():
        if "like" in row:
            row = dict(table["bodies"][row["like"]], **row)
        row = dict(_DEFAULTS, **row)
        row["asks"] = "\n".join(row["asks"])
        row.pop("like", None)
        row.pop("comment", None)
        bodies[key] = row
    return table["daydate"], bodies


_DAYDATE, BODIES = read()
# daydate's own licence, as SPDX and as a Debian copyright file name it
DAYDATE_SPDX = _DAYDATE["spdx"]
DAYDATE_DEP5 = _DAYDATE["dep5"]


def texts():
    """The name of every licence text that travels with some body of code."""
    return list(dict.fromkeys(t for body in BODIES.values() for t in body["texts"]))


def text_file(name):
    """The file, in the folder of texts (data/texts), of the text of that
    name. A licence file is named LICENSE, so REUSE counts it as none of the
    tree's own files."""
    return "LICENSE." + name


def expression(keys):
    """The SPDX expression of a program that holds daydate and the bodies of
    code given: daydate's licence and each body's, joined by AND, each term
    once; a term that OR joins stands in parentheses."""
    terms = [DAYDATE_SPDX]
    for key in keys:
        part = ""
        for piece in BODIES[key]["spdx"].split(" AND "):
            part = piece if part == "" else part + " AND " + piece
            # a piece inside parentheses waits for the rest of them
            if part.count("(") == part.count(")"):
                if " OR " in part and not (part.startswith("(") and part.endswith(")")):
                    part = "(%s)" % part
                terms.append(part)
                part = ""
    return " AND ".join(dict.fromkeys(terms))
