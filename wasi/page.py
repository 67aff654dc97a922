#!/usr/bin/env python3
# SPDX-License-Identifier: MIT

"""Writes daydate.html, the page that runs the module in a browser, as one
file: the template (wasi/daydate.html.in) with one script, the page's WASI
host (wasi/host.js) and the page's own code (wasi/page.js), which holds the
module packed by deflate (raw, as the browser's DecompressionStream
"deflate-raw" unpacks it) in base64. The page's Content-Security-Policy
lets that script run by its SHA-256 hash and no other. Run at build time,
after each link:

    python3 wasi/page.py --template wasi/daydate.html.in --host wasi/host.js
        --script wasi/page.js --module daydate.wasm --version 1.0.0
        --output daydate.html

The same module, host, script and template give the same bytes.
"""

import argparse
import base64
import hashlib
import zlib


def packed(module):
    """The module, packed by deflate at its best, without a header (raw)."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return packer.compress(module) + packer.flush()


def fill(text, name, values):
    """text with each @NAME@ of values replaced by its value, in turn; each
    must be there."""
    for key, value in values.items():
        if "@%s@" % key not in text:
            raise SystemExit("%s has no @%s@" % (name, key))
        text = text.replace("@%s@" % key, value)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for name in ("template", "host", "script", "module", "version", "output"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    with open(args.module, "rb") as f:
        module = base64.b64encode(packed(f.read())).decode("ascii")
    with open(args.host, encoding="utf-8") as f:
        host = f.read()
    with open(args.script, encoding="utf-8") as f:
        own = fill(f.read(), args.script, {"DAYDATE_MODULE": module})
    script = "\n" + host + own
    if "</script" in script.lower():
        raise SystemExit("%s or %s holds </script, which would end the page's script" % (args.host, args.script))
    digest = base64.b64encode(hashlib.sha256(script.encode("utf-8")).digest()).decode("ascii")
    with open(args.template, encoding="utf-8") as f:
        page = fill(f.read(), args.template, {
            "PROJECT_VERSION": args.version, "DAYDATE_SCRIPT_HASH": "sha256-" + digest, "DAYDATE_SCRIPT": script})
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
