# SPDX-License-Identifier: MIT
"""python3 -m notices COMMAND [options]: one command for each file that the
packages take from the link (see the package's docstring).

  linked --config notices.json --map daydate.map --output linked.json
      what the link took in (linked.py)
  NAME --config notices.json --linked linked.json --output FILE
      one file written from it, NAME one of the writers below

  record --config packing.json --package FILE --output FILE.buildinfo
  sbom --config packing.json --package FILE --output FILE.cdx.json
  sums --config packing.json [--made FILE...] --folder DIR --output SHA256SUMS
      what cpack writes beside each package it makes (pack.py)

  own --license LICENSE
      daydate's own licence, as JSON on standard output, which configure
      reads (own.py): its name, holder, years, copyright and SPDX expression

  link-map MAP
      the link map as linkmap.py reads it, on standard output, for the check
      of link/hotpath.ld (cmake/hotpath-check.cmake) and tools/hotpath: one
      line of tab-separated fields each, the first saying what the line is:
        kind<tab>KIND                  first: GNU ld, gold, lld or wasm-ld
        named<tab>FILE                 each archive member and object file
                                       that the map names, as named() has them
        section<tab>ADDRESS<tab>SIZE<tab>SECTION<tab>ORIGIN
                                       each section placed at an address, in
                                       the map's order, the address and size
                                       in hexadecimal (0x401000)
      It fails, saying so, on a map of another kind.

notices.json and packing.json are the build's settings, which configure
writes (cmake/package-notices.cmake, cmake/package.cmake)."""

import argparse
import json
import os
import sys

from . import buildinfo, cmakejson, linked, linkmap, own, pack, sbom, texts

WRITERS = {
    "third-party-notices": texts.third_party_notices,
    "copyright": texts.copyright,
    "built-using": texts.built_using,
    "static-built-using": texts.static_built_using,
    "spdx-licence": texts.spdx_licence,
    "bundled": texts.bundled,
    "npm-manifest": texts.npm_manifest,
    "build-depends": buildinfo.build_depends,
    "buildinfo": buildinfo.buildinfo,
    "sbom-components": lambda config, found: cmakejson.dumps(sbom.components(config, found)) + "\n",
}


def _read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def _write(path, text):
    """Writes text to path, its bytes as they are, through a file beside it,
    so that a failure leaves no half-written file."""
    with open(path + ".tmp", "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def link_map(text, name):
    """The lines of the command link-map for the map's text; name is the
    map's path, for the message on a map of another kind."""
    found = linkmap.kind(text)
    if found is None:
        raise SystemExit("%s is not a link map of %s, %s, %s or %s"
                         % (name, linkmap.GNU_LD, linkmap.GOLD, linkmap.LLD, linkmap.WASM_LD))
    lines = ["kind\t%s\n" % found]
    lines += ["named\t%s\n" % path for path in linkmap.named(text)]
    lines += ["section\t0x%x\t0x%x\t%s\t%s\n" % row for row in linkmap.sections(text)]
    return "".join(lines)


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m notices", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["link-map", "linked", "own", "record", "sbom", "sums"] + sorted(WRITERS))
    parser.add_argument("link_map", nargs="?", metavar="MAP", help="the link map (link-map)")
    parser.add_argument("--config", help="the build's settings (notices.json)")
    parser.add_argument("--license", help="daydate's LICENSE (own)")
    parser.add_argument("--map", help="the link map (linked)")
    parser.add_argument("--linked", help="what the link took in (linked.json)")
    parser.add_argument("--package", help="the package that cpack made (record, sbom)")
    parser.add_argument("--made", action="append", default=[],
                        help="a package that cpack made, by the copy it puts in place (sums)")
    parser.add_argument("--folder", help="the packages folder (sums)")
    parser.add_argument("--output")
    args = parser.parse_args(argv)
    if args.command != "link-map" and args.link_map is not None:
        parser.error("%s takes no MAP: only link-map does" % args.command)
    if args.command == "link-map":
        if args.link_map is None:
            parser.error("link-map reads MAP")
        # the bytes of the map's paths as they are, whatever the locale
        sys.stdout.buffer.write(link_map(linkmap.read(args.link_map), args.link_map)
                                .encode("utf-8", "surrogateescape"))
        sys.stdout.flush()
        return 0
    if args.command == "own":
        if not args.license:
            parser.error("own reads --license")
        ours = own.read(args.license)
        del ours["terms"]
        sys.stdout.write(json.dumps(ours) + "\n")
        return 0
    if not args.config or not args.output:
        parser.error("%s reads --config and writes --output" % args.command)
    config = _read_json(args.config)
    if args.command == "linked":
        if not args.map:
            parser.error("linked reads --map")
        found = linked.analyse(linkmap.read(args.map), config["build_dir"], config.get("sysroot", ""),
                               config.get("compiler_version", ""), args.map)
        _write(args.output, json.dumps(found, indent=1) + "\n")
        return 0
    if args.command in ("record", "sbom"):
        if not args.package:
            parser.error("%s reads --package" % args.command)
        name = os.path.basename(args.package)
        if args.command == "record":
            with open(config["buildinfo"], encoding="utf-8", newline="") as f:
                _write(args.output, pack.record(f.read(), args.package, name))
        else:
            epoch = os.environ.get("SOURCE_DATE_EPOCH")
            _write(args.output, pack.document(config, args.package, name,
                                              _read_json(config["sbom_components"]),
                                              int(epoch) if epoch else None))
        return 0
    if args.command == "sums":
        made = {os.path.basename(path): path for path in args.made}
        _write(args.output, pack.sums(config, args.folder, made))
        return 0
    if not args.linked:
        parser.error("%s reads --linked" % args.command)
    _write(args.output, WRITERS[args.command](config, _read_json(args.linked)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
