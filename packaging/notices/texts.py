# SPDX-License-Identifier: MIT
"""The texts that the packages say of the code of others in the program,
each from what the link took in (linked.py) and the build's settings
(config, the JSON file that configure writes):

third_party_notices  THIRD-PARTY-NOTICES (Windows: .txt, in CR LF): each
                     body of code, with its version, its licence, what the
                     licence asks and where its source is, then the texts
copyright            the Debian copyright file, machine-readable
built_using          the Debian sources linked in from an archive whose
                     licence asks that they be named (Built-Using), and
static_built_using   all of them (Static-Built-Using)
spdx_licence         the .rpm's licence, one SPDX expression
bundled              Provides: bundled(NAME) = VERSION of the .rpm
npm_manifest         the npm package's package.json, with that licence
"""

import os
import re

from . import licences, own


def _row(body):
    return licences.BODIES[body["key"]]


def linked_statically(body):
    """Whether a file of body is an archive: libx.a, or libx.a(member.o)."""
    return any(re.search(r"\.a(\(|$)", f) for f in body["linked"])


def static_bodies(linked):
    return [b for b in linked["bodies"] if linked_statically(b)]


def offer_bodies(linked):
    """The bodies linked in statically whose licence asks that their source
    go with the program."""
    return [b for b in static_bodies(linked) if _row(b)["source_needed"]]


def _url_version(version):
    return version.replace("+", "%2B").replace(":", "%3A")


def _debian_source(source, version):
    return ("Debian's source package %s %s:\napt-get source %s=%s, or\n"
            "https://snapshot.debian.org/package/%s/%s/"
            % (source, version, source, version, source, _url_version(version)))


def source_of(body):
    """Where the source of body is, in lines."""
    if "source_package" not in body:
        return "from whoever supplied the library that the compiler linked"
    text = _debian_source(body["source_package"], body["source_version"])
    if "built_from" in body:
        text += ";\nwhich builds it from " + _debian_source(*body["built_from"])
    return text


def from_of(body):
    """The Debian packages that the files of body came from."""
    if body["packages"]:
        return "the Debian packages " + ", ".join(body["packages"])
    return ""


def _indent(text, by):
    """Every line of text after the first, indented."""
    return text.replace("\n", "\n" + by)


def _offered_source(body):
    """The exact source that the offer names for body."""
    if "source_package" in body:
        s, v = body["source_package"], body["source_version"]
        return "Debian's source package %s, version %s\n(%s_%s.dsc and the files that it names)" % (
            s, v, s, re.sub(r"^[0-9]+:", "", v))
    return ("the source of %s %s from which the library that the compiler linked was built"
            % (_row(body)["name"], body["version"]))


def written_offer(config, linked):
    """The written offer of the sources that the LGPL asks for what is
    linked in statically (LGPL-2.1 section 6(c)); "" where no body needs
    one."""
    offered = offer_bodies(linked)
    if not offered:
        return ""
    names = []
    sources = []
    pointers = ""
    for b in offered:
        names.append("- %s %s" % (_row(b)["name"], b["version"]))
        sources.append("- of %s:\n  %s," % (_row(b)["name"], _indent(_offered_source(b), "  ")))
        if "source_package" in b:
            s, v = b["source_package"], b["source_version"]
            pointers += ("- apt-get source %s=%s\n- https://snapshot.debian.org/package/%s/%s/\n"
                         % (s, v, s, _url_version(v)))
    c = config
    text = """\
The program of {name} {version} holds, linked in statically:
{names}

For at least three years from the release of {name} {version} on {released},
that is until {until}, its publisher,

  {contact}

will give anyone who has received this program, on request to that address,
the complete corresponding machine-readable source code, on a medium
customarily used for software interchange, for a charge no more than the
cost of physically performing this distribution:

{sources}
- of {name} {version} itself: its source tarball, {name}-{version}.tar.gz,
  from which the program can be built and relinked with a changed library.

The publisher also puts these sources where it puts the packages:
{homepage}
""".format(name=c["name"], version=c["version"], names="\n".join(names),
           released=c["released"], until=c["offer_until"], contact=c["contact"],
           sources="\n".join(sources), homepage=c["homepage"])
    if pointers:
        text += """
Debian's archive keeps the same source packages, which these commands and
pages fetch; they are further pointers, not part of this offer, and no one
but the publisher is bound to keep them:
""" + pointers
    return text


def _read_text(config, name):
    with open(os.path.join(config["texts"], licences.text_file(name)), encoding="utf-8", newline="") as f:
        return f.read()


def notices_name(config):
    return "THIRD-PARTY-NOTICES.txt" if config["windows"] else "THIRD-PARTY-NOTICES"


def third_party_notices(config, linked):
    name, version = config["name"], config["version"]
    # the .zip holds LICENSE as LICENSE.txt
    licence_name = "LICENSE.txt" if config["windows"] else "LICENSE"
    title = "Code of others in %s %s" % (name, version)
    text = "%s\n%s\n\n" % (title, "=" * len(title))
    text += """\
{name} itself is under the MIT licence ({licence}). Its program links
code of others into itself; this file names each body of it, with its
version, its licence and what that licence asks of whoever passes the program
on, says where the sources are, and holds the licence texts that must go with
it.
""".format(name=name, licence=licence_name)
    # a Linux build for another processor that links its cross compiler's
    # runtime (cmake/linux-cross.cmake) says so
    cross = config.get("cross_runtime_of", "")
    if cross and config.get("cross_runtime_released") == "yes":
        text += """
This build links the C library and GCC runtime that Debian's cross
compiler for {0} brings, built once for the cross toolchain, not the
newest that Debian releases for {0}: it may lack their later fixes.
""".format(cross)
    elif cross:
        text += """
This build links the C library and GCC runtime that Debian's cross
compiler for {0} brings, built once for the cross toolchain:
Debian 12 does not release {0}, and so has no runtime of its own
for it, nor its security updates.
""".format(cross)
    offered = [b["key"] for b in offer_bodies(linked)]
    texts = []
    for n, b in enumerate(linked["bodies"], 1):
        row = _row(b)
        source = source_of(b)
        if b["key"] in offered:
            source = ("from the publisher, by the written offer below, and at\n%s;\nalso %s"
                      % (config["homepage"], source))
        text += "\n%d. %s %s\n" % (n, row["name"], b["version"])
        text += "   Linked in:  %s\n" % ", ".join(b["linked"])
        if from_of(b):
            text += "   From:       %s\n" % from_of(b)
        text += "   Copyright:  %s\n" % row["copyright"]
        text += "   Licence:    %s\n" % row["spdx"]
        text += "   Its source: %s\n\n   %s\n" % (_indent(source, " " * 15), _indent(row["asks"], "   "))
        texts += row["texts"]
    text += """
Where the sources are

- {name} {version}: its source tarball, {name}-{version}.tar.gz, which is
  published with this package (the SHA256SUMS beside the Linux packages names
  it); its README.md and doc/development.md say how to build the program
  from it, with any C and C++ library.
""".format(name=name, version=version)
    for b in linked["bodies"]:
        text += "- %s %s: %s\n" % (_row(b)["name"], b["version"], _indent(source_of(b), "  "))
    offer = written_offer(config, linked)
    if offer:
        text += "\n\nA written offer of the sources\n------------------------------\n\n" + offer
    for t in dict.fromkeys(texts):
        heading = "The text of " + t
        text += "\n\n%s\n%s\n\n%s" % (heading, "-" * len(heading), _read_text(config, t))
    if config["windows"]:
        text = text.replace("\n", "\r\n")
    return text


def _formatted(text):
    """A field's text on lines of its own: each indented, a blank one as a
    full stop, no blanks at the ends of lines."""
    text = re.sub(r"\n+$", "", text)
    text = re.sub(r"[ \t]+\n", "\n", text)
    text = text.replace("\n\n", "\n.\n").replace("\n\n", "\n.\n")
    return _indent(" " + text, " ")


def copyright(config, linked):
    """The Debian copyright file, in the machine-readable format (the Linux
    build's alone)."""
    # the holders and years, from the licence's own copyright line; then its terms
    ours = own.read(config["license"])
    expat = _indent(" " + ours["terms"].replace("\n\n", "\n.\n"), " ")
    offered = [b["key"] for b in offer_bodies(linked)]
    holders = [ours["copyright"]]
    licence = licences.DAYDATE_DEP5
    paragraphs = ""
    names = []
    for b in linked["bodies"]:
        row = _row(b)
        holders.append(row["copyright"])
        names.append(row["name"])
        licence += " and " + row["dep5"]
        source = source_of(b).replace("\n", " ")
        if b["key"] in offered:
            source = ("from the publisher, by the written offer above, and at %s; also %s"
                      % (config["homepage"], source))
        came_from = " from " + from_of(b) if from_of(b) else ""
        paragraphs += "\nLicense: %s\n" % row["dep5"]
        body_text = ""
        if row["common"]:
            body_text = ("On Debian systems, the complete text of the licence is in\n"
                         "/usr/share/common-licenses/%s.\n\n" % row["common"])
        # the texts that Debian does not keep, an exception's among them
        for t in row["texts"]:
            if t != row["common"]:
                body_text += _read_text(config, t) + "\n\n"
        paragraphs += _formatted(body_text) + "\n"
        paragraphs += ("Comment: Linked into the program: %s %s\n (%s)%s.\n Its source: %s\n"
                       % (row["name"], b["version"], ", ".join(b["linked"]), came_from, source))
    name, version = config["name"], config["version"]
    about = """\
The program, usr/bin/{name}, is built from these files alone, and links into
itself the code of others that the License paragraphs below name:
- {names}.
The License field above gives the licence of the package as a whole.

The source of {name} {version} is its source tarball, {name}-{version}.tar.gz,
which the publisher puts at the address in Source, beside the packages (the
SHA256SUMS there names it); it builds the program again, as its README.md
and doc/development.md say.""".format(name=name, version=version, names=";\n- ".join(names))
    offer = written_offer(config, linked)
    if offer:
        about += "\n\nA written offer of the sources\n\n" + offer
    return """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: {name}
Upstream-Contact: {contact}
Source: {homepage}
Copyright: {holders}
License: {licence}
Comment:
{about}

Files: *
Copyright: {own}
License: {dep5}

License: {dep5}
{expat}
{paragraphs}""".format(name=name, contact=config["contact"], homepage=config["homepage"],
                       holders="\n ".join(dict.fromkeys(holders)), licence=licence,
                       about=_formatted(about), own=ours["copyright"], dep5=licences.DAYDATE_DEP5,
                       expat=expat, paragraphs=paragraphs)


def _pinned_sources(linked, needed_only):
    sources = []
    for b in static_bodies(linked):
        if "source_package" in b and (_row(b)["source_needed"] or not needed_only):
            sources.append("%s (= %s)" % (b["source_package"], b["source_version"]))
    return sources


def built_using(config, linked):
    return ", ".join(_pinned_sources(linked, True)) + "\n"


def static_built_using(config, linked):
    return ", ".join(dict.fromkeys(_pinned_sources(linked, False))) + "\n"


def spdx_licence(config, linked):
    return licences.expression(b["key"] for b in linked["bodies"]) + "\n"


def bundled(config, linked):
    """Each body linked in from an archive, as an .rpm's
    Provides: bundled(NAME) = VERSION names it, one a line, with Debian's
    revision where it is a revision of that version."""
    text = ""
    for b in static_bodies(linked):
        row = _row(b)
        if row["part_of"]:
            continue                  # bundled with the body it is part of
        version = b["version"]
        m = re.match(r"^([0-9]+:)?([^-]+)-[^-]+$", b.get("source_version", ""))
        if m and m.group(2) == version:
            version = b["source_version"]
        for name in row["bundled"] or [b["key"].lower()]:
            text += "bundled(%s) = %s\n" % (name, version)
    return text


def npm_manifest(config, linked):
    """package.json, from the manifest's template: @NAME@, @VERSION@ and
    @LICENCE@ filled in, as CMake's configure_file(@ONLY) fills them."""
    values = dict(NAME=config["name"], VERSION=config["version"],
                  LICENCE=licences.expression(b["key"] for b in linked["bodies"]))
    with open(config["npm_manifest"], encoding="utf-8", newline="") as f:
        template = f.read()
    return re.sub(r"@([A-Za-z_0-9/.+-]+)@", lambda m: values.get(m.group(1), ""), template)
