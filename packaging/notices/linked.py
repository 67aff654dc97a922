# SPDX-License-Identifier: MIT
"""What the link took in, from the link map: the files from outside the
build folder, each body of code of the table of licences that they belong
to, in the table's order, and for each body its version, the names of its
files and, on Debian, its packages and source package: for a cross
toolchain's copy of it, the source that the copy was built from; where its
package was built from another source of the body (gcc-mingw-w64 from
gcc-12), that source (built_from). A file of no known body stops it. Each
member of an archive takes its terms from data/members.txt: a member under the
terms of another body of the table than its archive's (libgcc's soft-float
routines, libstdc++'s demangler) is named by that body, as ARCHIVE(MEMBER)
among its files; a member that the table gives no terms for stops it. The
files of a runtime that tools/sysroot unpacked into a sysroot are known by
the packages that it downloaded, which this machine has not installed:
their names are in sysroot_packages.

The result is a dict, which `python3 -m notices linked` writes as JSON
(linked.json) for the commands that write the notices from it:
  bodies: [{key, version, linked: [...], packages: [...],
            source_package, source_version, built_from: [source, version]}]
          (the last three only where known)
  sysroot_packages: [...]
"""

import os
import re

from . import debian, licences, linkmap, members


def _stop(*parts):
    raise SystemExit("".join(parts))


def _bodies_where(field, value):
    """The bodies whose pattern field matches value."""
    return [key for key, body in licences.BODIES.items()
            if body[field] and re.search(body[field], value)]


def took_in(map_text, build_dir, sysroot, map_name="the link map"):
    """The files from outside the build that the map names, sorted, and
    every archive member that it names. A file of the sysroot is from
    outside the build, wherever the sysroot lies."""
    named = linkmap.named(map_text)
    archive_members = [item for item in named if item.endswith(")")]
    linked = set()
    for item in named:
        path = re.sub(r"\(.*$", "", item)
        if os.path.isabs(path) and (not path.startswith(build_dir + "/") or sysroot.inside(path)):
            linked.add(path)
    if not linked:
        _stop(map_name, " names no file that the link took in")
    return sorted(linked), archive_members


def analyse(map_text, build_dir, sysroot_dir="", compiler_version="", map_name="the link map"):
    sysroot = debian.Sysroot(sysroot_dir)
    files, archive_members = took_in(map_text, build_dir.rstrip("/"), sysroot, map_name)
    owners = debian.owners(files, sysroot)
    build_arch = debian.build_architecture() if debian.has_dpkg() else ""
    rows = members.read()
    bodies = {}              # key -> what is known of it, in the order found
    found = []
    sysroot_packages = []

    def body(key):
        return bodies.setdefault(key, {"linked": [], "packages": []})

    for file in files:
        info = None
        if file in owners:
            info = debian.Package(owners[file], sysroot, build_arch)
            keys = _bodies_where("debian", info.source)
            cross_copy = not keys
            if cross_copy:
                # a cross toolchain's copy (libc6-dev-riscv64-cross): the body
                # and version of the code are those of the source that the
                # package names in its Built-Using, which it was built from
                keys = _bodies_where("cross", info.source)
            if len(keys) > 1:
                # several bodies of one source package: the one whose files it is
                matching = [k for k in keys if re.search(licences.BODIES[k]["files"], file)]
                keys = matching[-1:]
            key = keys[0] if keys else ""
            origin = ", from the Debian package %s (source %s)," % (owners[file], info.source)
            source, source_version, upstream = info.source, info.source_version, info.version
            if key and not cross_copy:
                # another source of the body that the package was built from
                for entry_source, entry_version in info.built_using:
                    if (entry_source != info.source
                            and re.search(licences.BODIES[key]["debian"], entry_source)
                            and "built_from" not in body(key)):
                        body(key)["built_from"] = [entry_source, entry_version]
            if key and cross_copy:
                sources = [e for e in info.built_using
                           if re.search(licences.BODIES[key]["debian"], e[0])]
                if not sources:
                    _stop("daydate links ", file, origin, " which is a copy of ",
                          licences.BODIES[key]["name"], " for a cross toolchain, but its "
                          "Built-Using names no source of it")
                source, source_version = sources[-1]
                upstream = source_version
        else:
            matched = _bodies_where("files", file)
            key = matched[-1] if matched else ""
            origin = ""
        if not key:
            _stop("daydate links ", file, origin, " whose licence ", licences.TABLE,
                  " does not know: add it there")
        b = body(key)
        if info is None:
            if "version" not in b:
                b["version"] = (compiler_version if key == "gcc" else
                                "(version not known: not installed from a Debian package)")
        else:
            # the versions of a body, as the first of its Debian packages gives them
            if "source_package" not in b:
                b["source_package"] = source
                b["source_version"] = source_version
                b["version"] = debian.upstream_version(upstream)
            b["packages"].append(info.pinned())
            if sysroot.inside(file):
                sysroot_packages.append(info.pinned())
        name = os.path.basename(file)
        if not name.endswith(".a"):
            b["linked"].append(name)
            found.append(key)
        # each member of an archive, by its terms
        for item in archive_members:
            if not item.startswith(file + "("):
                continue
            member = re.sub(r"^.*\(([^)]+)\)$", r"\1", item)
            terms, where = members.terms_of(rows, key, name, member)
            body_name = licences.BODIES[key]["name"]
            if terms == "":
                _stop("daydate links ", item, origin, " of ", body_name, ", whose terms ",
                      members.TABLE, " does not give: add a line for ", name, "(", member,
                      ") there")
            elif terms == "-":
                _stop("daydate links ", item, origin, " which is under other terms than the "
                      "rest of ", body_name, " (", where, "): give them in ", members.TABLE,
                      " and ", licences.TABLE)
            elif terms == key:
                b["linked"].append(name)
                found.append(key)
            elif terms not in licences.BODIES or licences.BODIES[terms]["part_of"] != key:
                _stop(members.TABLE, " gives ", name, "(", member, ") of ", body_name,
                      " the terms of ", terms, ", which ", licences.TABLE,
                      " does not name as a part of ", key)
            else:
                part = body(terms)
                part["linked"].append("%s(%s)" % (name, member))
                if info is not None:
                    part["packages"].append(info.pinned())
                found.append(terms)
    # in the order of the table; a part of a body (its part_of) comes from
    # the body's packages and source
    result = []
    for key, row in licences.BODIES.items():
        if key not in found:
            continue
        b = bodies[key]
        b["linked"] = list(dict.fromkeys(b["linked"]))
        b["packages"] = list(dict.fromkeys(b["packages"]))
        whole = bodies.get(row["part_of"], {}) if row["part_of"] else {}
        for field in ("version", "source_package", "source_version", "packages", "built_from"):
            if field in whole and (field not in b or (field == "packages" and not b[field])):
                b[field] = whole[field]
        result.append(dict(key=key, **b))
    return {"bodies": result, "sysroot_packages": list(dict.fromkeys(sysroot_packages))}
