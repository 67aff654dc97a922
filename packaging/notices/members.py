# SPDX-License-Identifier: MIT
"""The table of the terms of archive members, data/members.txt."""

import os
import re

TABLE = "data/members.txt"
_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", TABLE)


def glob_regex(globs):
    """The regular expression of globs apart by commas: a,b*,c[fl] ->
    ^(a|b[^()]*|c[fl])$, a glob's * and ? matching no parenthesis."""
    r = re.sub(r"([.+^$|(){}])", r"\\\1", globs)
    r = r.replace("*", "[^()]*").replace("?", "[^()]").replace(",", "|")
    return "^(%s)$" % r


def read(path=_PATH):
    """The table's lines: (body, archive regex, member regex, terms, where)."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            m = re.match(r"^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+) +(.+)$", line)
            if not m:
                raise SystemExit("%s: a line of five fields, not: %s" % (TABLE, line))
            body, archives, members, terms, where = m.groups()
            rows.append((body, re.compile(glob_regex(archives)), re.compile(glob_regex(members)),
                         terms, where))
    return rows


def terms_of(rows, body, archive, member):
    """The terms of member of archive (a file name) of body: those of the
    first line that matches, "-" or "" where none does; and where they were
    read."""
    for row_body, archives, members, terms, where in rows:
        if row_body == body and archives.search(archive) and members.search(member):
            return terms, where
    return "", ""
