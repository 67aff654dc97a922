# SPDX-License-Identifier: MIT
"""JSON written as CMake's string(JSON) writes it, so that the files keep
the bytes that the build wrote before: keys sorted, two blanks a level,
" : " between a key and its value, every array and object that is not
empty on lines of its own."""


# the characters that CMake writes by an escape of their own
_ESCAPES = {'"': '\\"', "\\": "\\\\", "\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t"}


def _string(text):
    out = ['"']
    for c in text:
        code = ord(c)
        if c in _ESCAPES:
            out.append(_ESCAPES[c])
        elif code > 0xffff:         # a pair of surrogates
            code -= 0x10000
            out.append("\\u%04x\\u%04x" % (0xd800 + (code >> 10), 0xdc00 + (code & 0x3ff)))
        elif code < 0x20 or code > 0x7e:
            out.append("\\u%04x" % code)
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def _scalar(value):
    if value is True:
        return "true"
    if value is False:
        return "false"
    if value is None:
        return "null"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, str):
        return _string(value)
    raise TypeError("no JSON for %r" % (value,))


def _flat(value):
    if isinstance(value, (dict, list)):
        return "{}" if isinstance(value, dict) else "[]"
    return _scalar(value)


def _one_line(array):
    """Whether an array stands on one line: fewer than 25 items, none an
    array or object that is not empty, and under 74 characters in all."""
    if len(array) * 3 >= 74:
        return False
    if any(isinstance(v, (dict, list)) and v for v in array):
        return False
    return 4 + (len(array) - 1) * 2 + sum(len(_flat(v)) for v in array) < 74


def dumps(value):
    """The text of value, without a newline at its end."""
    out = []
    indented = True          # whether the line of the next value is started
    depth = 0

    def newline():
        out.append("\n" + "  " * depth)

    def write(value):
        nonlocal indented, depth
        if isinstance(value, dict) and value:
            if not indented:
                newline()
            out.append("{")
            indented = False
            depth += 1
            keys = sorted(value, key=lambda k: k.encode())
            for i, key in enumerate(keys):
                newline()
                out.append(_string(key) + " : ")
                write(value[key])
                if i + 1 < len(keys):
                    out.append(",")
            depth -= 1
            newline()
            out.append("}")
        elif isinstance(value, list) and value and not _one_line(value):
            if not indented:
                newline()
            out.append("[")
            depth += 1
            for i, item in enumerate(value):
                newline()
                indented = True
                write(item)
                indented = False
                if i + 1 < len(value):
                    out.append(",")
            depth -= 1
            newline()
            out.append("]")
            indented = False
        elif isinstance(value, dict):
            out.append("{}")
        elif isinstance(value, list) and value:
            out.append("[ " + ", ".join(_flat(v) for v in value) + " ]")
        elif isinstance(value, list):
            out.append("[]")
        else:
            out.append(_scalar(value))

    write(value)
    return "".join(out)
