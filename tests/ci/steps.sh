#!/bin/bash
# SPDX-License-Identifier: MIT
#
# CI's checks, each a CTest test: tests/ci/CMakeLists.txt registers them from
# --list, and ctest --preset ci runs them (doc/development.md says how).
#
#   tests/ci/steps.sh --list      one line each, its fields apart by tabs:
#                                 "check NAME LABELS FIXTURES WHAT" for a
#                                 check, "setup setup.NAME setup FIXTURES
#                                 WHAT" for the setup of the fixture NAME;
#                                 LABELS and FIXTURES apart by commas
#   tests/ci/steps.sh tree DIR    makes DIR CI's tree, or brings it up to date
#   tests/ci/steps.sh NAME        runs the check or setup NAME in CI's tree
#
# CI's tree is a clone of the checkout's tracked files as they stand, changes
# not yet committed included (git stash create, which changes nothing in
# the checkout), untracked files not: build/ci/tree, where the setups make
# the builds that the checks read, each with warnings as errors, and a check
# never builds into them. A check that makes a build of its own does so in a
# clone of the tree in a temporary folder, which goes when it ends. A check
# whose tool is missing is skipped (status 77), naming the Debian package.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree_root=$(cd "$here/../.." && pwd)        # CI's tree, where this script lies in it
export CXXFLAGS="${CXXFLAGS:+$CXXFLAGS }-Werror"
# What CI reads of its tools (rpm -K, readelf, date) is in English, and its
# builds are made under C.UTF-8, which the locale check compares with others
export LC_ALL=C.UTF-8
unset LANGUAGE
# Every build of CI names one throwaway publisher, which cmake/publisher.cmake
# takes from these, so that tools/release --reuse releases CI's own packages;
# the checks of the placeholders configure without them
export DAYDATE_CONTACT="daydate CI <publisher@ci.example.org>" DAYDATE_HOMEPAGE=https://ci.example.org/daydate/

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
# another apt (a timer, an upgrade) may hold the lock for a while: wait for it
apt() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }
apt_install() { apt install -y "$@"; }

# --- checks: each says what it checks; a failure says what was expected and
# what was found, and stops the check

fail() { printf 'FAILED: %s\n' "$1" >&2; [ $# -lt 2 ] || printf '%s\n' "${@:2}" >&2; exit 1; }
# need TOOL...: skips the check (status 77) where a tool is missing, naming
# its package from tests/ci/packages, the list that .ci/run installs
need() {
    local tool package
    for tool; do
        case $tool in
        /*) [ -e "$tool" ] && continue ;;
        *) command -v "$tool" >/dev/null && continue ;;
        esac
        package=$(awk -v t="$tool" '$1 == t { print $2; exit }' "$here/packages")
        case $tool in *-linux-*-g++) package=g++-${tool%-g++}; package=${package//_/-} ;; esac
        [ -n "$package" ] || fail "tests/ci/packages names no package for $tool"
        echo "skipped: $tool is missing (apt-get install $package)"
        exit 77
    done
}
# need_package PACKAGE...: the same, for Debian packages that have no command
need_package() {
    local package
    for package; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' && continue
        echo "skipped: $package is not installed (apt-get install $package)"
        exit 77
    done
}
# check WHAT EXPECTED FOUND: the two are the same
check() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    elif [[ $2$3 == *$'\n'* ]]; then
        fail "$1" "  expected (-) and found (+):" "$(diff -u <(echo "$2") <(echo "$3") | tail -n +3)"
    else
        fail "$1" "  expected: $2" "  found:    $3"
    fi
}
# check_has WHAT FILE PATTERN: a line of FILE matches the extended regular expression
check_has() {
    if grep -Eq -- "$3" "$2"; then echo "ok: $1"; return; fi
    fail "$1" "  expected: a line that matches $3" "  found:    none, in $2:" "$(head -n 40 "$2")"
}
# the extended regular expression that matches the text $1 alone
# shellcheck disable=SC2001,SC2016   # a bracket expression of the characters, in sed
literal() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }
# check_lacks WHAT FILE PATTERN: no line of FILE matches it
check_lacks() {
    if ! grep -Eq -- "$3" "$2"; then echo "ok: $1"; return; fi
    fail "$1" "  expected: no line that matches $3" "  found:" "$(grep -E -- "$3" "$2")"
}
# check_fails WHAT LOG COMMAND...: the command fails; its output goes to LOG
check_fails() {
    local what=$1 log=$2
    shift 2
    if ( "$@" ) >"$log" 2>&1; then
        fail "$what" "  expected: $* to fail" "  found:    it succeeded:" "$(tail -n 20 "$log")"
    fi
    echo "ok: $what"
}

# --- the folders that a check works in

work=$(mktemp -d "${TMPDIR:-/tmp}/daydate-ci.XXXXXX")
finish() {
    local status=$?
    as_root rm -rf "$work"
    exit $status
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

# make_tree DIR: CI's tree in DIR, a clone that shares the checkout's objects
# and holds a commit of its working tree where it has changes, else its last
# commit; an existing tree is moved to it, so that its builds go on from
# where they were
make_tree() {
    local dest=$1 snapshot
    git -C "$tree_root" rev-parse --git-dir >/dev/null 2>&1 ||
        fail "CI works in a clone of a git checkout, and $tree_root is none"
    snapshot=$(git -C "$tree_root" stash create)
    [ -n "$snapshot" ] || snapshot=$(git -C "$tree_root" rev-parse HEAD)
    [ -d "$dest/.git" ] || git clone -q --shared --no-checkout "$tree_root" "$dest"
    git -C "$dest" cat-file -e "$snapshot^{commit}" ||
        fail "the clone in $dest lacks the commit $snapshot of the working tree"
    git -C "$dest" checkout -q -f --detach "$snapshot"
    git -C "$dest" clean -q -f -d -e /build/
    echo "ok: CI's tree $dest holds $(git -C "$dest" rev-parse --short HEAD)"
}
# clone NAME: a clone of CI's tree, in $work/NAME
clone() {
    local dest=$work/$1
    git clone -q --shared --no-checkout "$tree_root" "$dest"
    git -C "$dest" checkout -q --detach "$(git -C "$tree_root" rev-parse HEAD)"
    echo "$dest"
}
# Says that the build folder $1 was configured with warnings as errors
werror() {
    check "$1 builds with warnings as errors" "-Werror" \
        "$(sed -n 's/^CMAKE_CXX_FLAGS:[A-Z]*=.*\(-Werror\).*/\1/p' "$1/CMakeCache.txt")"
}

# --- the Linux targets on other processors: each is built by its preset
# linux-ARCH with Debian's cross compiler and tested under qemu-user
#
# From the table of targets, cmake/targets.txt, each one that a preset
# linux-ARCH builds: its Debian architecture, the cross compiler's GNU type,
# whether Debian 12 releases it (and so its own C library and GCC runtime,
# which tools/sysroot downloads), the .rpm's arch, uname -m, and the
# program's ELF class and machine as readelf names them
cross_targets() {
    awk '!/^#/ && NF && $8 != "release" {
        m = $10; for (i = 11; i <= NF; i++) m = m " " $i
        print $1, $2, $6, $3, $4, $9, m }' "$table"
}
# the uname -m of the targets that link/hotpath.ld was made for
layout_targets() { awk '!/^#/ && NF && $7 == "yes" { print $4 }' "$table" | paste -sd, | sed 's/,/, /g'; }
table=$tree_root/cmake/targets.txt

# --- the builds that checks take what they check from: in CI's tree the
# setups make them and a check only finds them; in a clone of a check's own,
# these make them

# in_tree: the check runs in CI's tree, not in a clone of its own
in_tree() { [ "$(pwd -P)" = "$tree_root" ]; }
# built PRESET: the setup has made the build of the preset in CI's tree
built() {
    [ -f "build/$1/CMakeCache.txt" ] || fail "build/$1 is missing: its setup (setup.$1) has not run"
}
# packed_by PRESET: and packed it
packed_by() {
    [ -f "build/$1/packages/SHA256SUMS" ] ||
        fail "build/$1/packages is missing: its setup (setup.$1-packages) has not run"
}
build_preset() {
    if in_tree; then built "$1"; return; fi
    [ -f "build/$1/CMakeCache.txt" ] || cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" >/dev/null
    werror "build/$1"
}
pack_preset() {    # PRESET PACKAGE_PRESET
    if in_tree; then packed_by "$1"; return; fi
    build_preset "$1"
    cpack --preset "$2" >/dev/null
}
release() { build_preset release; }
win32() { build_preset win32; }
wasi() { build_preset wasi; }
linux_packages() { pack_preset release package; }
wasi_packages() { pack_preset wasi wasi; }
windows_package() { pack_preset win32 win32; }
packed() { linux_packages; windows_package; wasi_packages; }   # all of this version's packages
# the version that the build in build/$1 was configured with
version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "build/$1/CMakeCache.txt"; }
# packaged BUILD PATTERN: the file of build/BUILD/packages that configure
# named in package-files and whose name matches PATTERN
packaged() {
    local name
    name=$(grep -E -- "$2" "build/$1/package-files") ||
        fail "build/$1/package-files names no file that matches $2"
    while IFS= read -r name; do echo "build/$1/packages/$name"; done <<<"$name"
}
deb() { packaged "${1:-release}" '\.deb$'; }
rpm_file() { packaged release '\.rpm$' | grep -v '\.src\.rpm$'; }
zip() { packaged win32 '\.zip$'; }
tarball() { packaged "${1:-release}" '-linux-.*\.tar\.gz$'; }
wasi_zip() { packaged wasi '-wasm32-wasi\.zip$'; }
npm_package() { packaged wasi '\.tgz$'; }
source_tarball() { packaged release "^daydate-$(version release)\\.tar\\.gz\$"; }
shipped() {     # what is shipped, one file a line
    sed 's|^|build/release/packages/|' build/release/package-files
    sed 's|^|build/win32/packages/|' build/win32/package-files
    echo build/win32/daydate.exe
    sed 's|^|build/wasi/packages/|' build/wasi/package-files
    echo build/wasi/daydate.wasm
}
# the Debian source package and version of the C library that the compiler links
glibc_source() {
    local package
    package=$(dpkg -S "$(realpath "$(${CXX:-c++} -print-file-name=libc.a)")" | cut -d: -f1-2)
    dpkg-query -W -f='${source:Package} (= ${source:Version})' "$package"
}
# The packages folder of build/$1 holds what package-files names, and its
# SHA256SUMS covers every one of them
sums_check() {
    local folder=build/$1/packages
    check "build/$1/packages holds the files that package-files names" \
        "$(sort "build/$1/package-files")" \
        "$(find "$folder" -maxdepth 1 -type f -printf '%f\n' | sort)"
    check "build/$1/packages/SHA256SUMS covers every other file there" \
        "$(grep -vx SHA256SUMS "build/$1/package-files" | sort)" \
        "$(sed 's/^[0-9a-f]*  //' "$folder/SHA256SUMS" | sort)"
    (cd "$folder" && sha256sum --strict --quiet -c SHA256SUMS) || fail "$folder/SHA256SUMS does not match"
    echo "ok: $folder/SHA256SUMS matches"
}
# notices_name FILE BODY...: each body of code is named in the notices
notices_name() {
    local file=$1 body
    shift
    for body; do
        check_has "${file##*/} names $body" "$file" "^[0-9]\. $(literal "$body")"
    done
}
# the Debian source package and version of the C++ runtime that the compiler links
gcc_source() {
    local package
    package=$(dpkg -S "$(realpath "$(${CXX:-c++} -print-file-name=libstdc++.a)")" | cut -d: -f1-2)
    dpkg-query -W -f='${source:Package} (= ${source:Version})' "$package"
}
# The CycloneDX library's validator of JSON, from npm, once per run
cyclonedx_validator() {
    local dir=$tree_root/build/cyclonedx
    if [ ! -f "$dir/validate.js" ]; then
        mkdir -p "$dir"
        (cd "$dir" && npm install --no-audit --no-fund --no-save --loglevel=error \
             @cyclonedx/cyclonedx-library@10.5.1 ajv@8 ajv-formats@3 ajv-formats-draft2019@1 >/dev/null) ||
            fail "npm cannot install the CycloneDX library and ajv"
        cat >"$dir/validate.js" <<'JS'
// node validate.js FILE...: each file is a CycloneDX 1.5 document in JSON, as
// the CycloneDX library's strict validator reads it; prints what is wrong
const fs = require('fs');
const { Validation } = require('@cyclonedx/cyclonedx-library');
const validator = new Validation.JsonStrictValidator('1.5');    // the version, as the library names it
(async () => {
    let failed = 0;
    for (const file of process.argv.slice(2)) {
        const errors = await validator.validate(fs.readFileSync(file, 'utf8'));
        if (errors !== null) {
            console.log(file + ': ' + JSON.stringify(errors));
            failed = 1;
        }
    }
    process.exit(failed);
})().catch((e) => { console.log(String(e)); process.exit(2); });
JS
    fi
    echo "$dir/validate.js"
}
# sbom_check PACKAGE NOTICES: the SBOM beside it is a valid CycloneDX 1.5
# document for that package, that names the program and each body of code
# that the notices name, with the same version and licence, and its Debian
# source package as a package URL in the canonical form; and the program's
# file by its path in the package, with its SHA-256 there
sbom_check() {
    local package=$1 sbom=$1.cdx.json notices=$2 log=$work/sbom.log validator
    validator=$(cyclonedx_validator)
    node "$validator" "$sbom" >"$log" 2>&1 || fail "${sbom##*/} is no valid CycloneDX 1.5 document" "$(cat "$log")"
    echo "ok: ${sbom##*/} is a valid CycloneDX 1.5 document, as the CycloneDX library's JsonStrictValidator reads it"
    check "${sbom##*/} is for its package, by SHA-256" "$(sha256sum "$package" | cut -d' ' -f1)" \
        "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["metadata"]["component"]["hashes"][0]["content"])' "$sbom")"
    # a body's version: Debian's, with its revision, where its source is a
    # Debian source package, else the one that its heading gives
    check "${sbom##*/} names the program and the bodies that the notices name: name version licence" \
        "$(python3 -c '
import re, sys
text = open(sys.argv[1], newline="").read().replace("\r", "")
print("daydate %s MIT" % re.search(r"^Code of others in daydate (\S+)$", text, re.M).group(1))
text = text.split("\nWhere the sources are")[0]
for block in re.split(r"\n(?=[0-9]+\. )", text)[1:]:
    version = re.match(r"[0-9]+\. .* (\S+)\n", block).group(1)
    debian = re.search(r"Debian.s source package \S+ (\S+):", block)
    licence = re.search(r"^   Licence: *(.*)$", block, re.M).group(1)
    print("BODY", debian.group(1) if debian else version, licence)' "$notices")" \
        "$(python3 -c '
import json, sys
for c in json.load(open(sys.argv[1]))["components"]:
    print("BODY" if c["type"] == "library" else c["name"], c["version"], c["licenses"][0]["expression"])' "$sbom")"
    sbom_file_check "$package" "$sbom"
    sbom_purls_check "$sbom"
}
# packaged_file PACKAGE PATH: the file PATH of the package, as the package's
# own tool reads it: dpkg-deb, rpm2cpio, tar, or Python's zipfile for a .zip
packaged_file() {
    case $1 in
    *.deb) dpkg-deb --fsys-tarfile "$1" | tar -xO "./$2" ;;
    *.rpm) rpm2cpio "$1" | (cd "$work" && cpio -i --quiet --to-stdout ".$2") ;;
    *.tar.gz | *.tgz) tar -xzOf "$1" "$2" ;;
    *.zip) python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "$1" "$2" ;;
    *.html) [ "$2" = daydate.wasm ] || fail "the page holds no $2"; page_module "$1" ;;
    *) fail "no tool reads the files of $1" ;;
    esac
}
# packaged_paths PACKAGE: the paths of its files, as its own tool lists them
packaged_paths() {
    case $1 in
    *.deb) dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./||' ;;
    *.rpm) rpm -qlp "$1" ;;
    *.tar.gz | *.tgz) tar -tzf "$1" ;;
    *.zip) python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$1" ;;
    *.html) page_module "$1" >/dev/null && echo daydate.wasm ;;
    esac
}
# page_module PAGE: the module that the page holds, in base64 in its script
page_module() {
    python3 -c '
import base64, re, sys
found = re.findall(r"const text = .([A-Za-z0-9+/=]+).;", open(sys.argv[1]).read())
if len(found) != 1:
    sys.exit("%s holds %d modules, not one" % (sys.argv[1], len(found)))
sys.stdout.buffer.write(base64.b64decode(found[0], validate=True))' "$1"
}
# sbom_file_check PACKAGE SBOM: the SBOM's program is a file of the package,
# by the path that the package's own tool lists, with the SHA-256 it names
sbom_file_check() {
    local package=$1 sbom=$2 path sum listed
    read -r path sum < <(python3 -c '
import json, sys
files = [f for c in json.load(open(sys.argv[1]))["components"] for f in c.get("components", [])
         if f["type"] == "file"]
if len(files) != 1:
    sys.exit("%d file components, not one" % len(files))
print(files[0]["name"], files[0]["hashes"][0]["content"])' "$sbom") ||
        fail "${sbom##*/} names no one file of the program"
    listed=$(packaged_paths "$package")      # all of it: grep -q would stop the lister
    grep -qxF -- "$path" <<<"$listed" ||
        fail "${sbom##*/} names the program $path, which ${package##*/} does not list" "$listed"
    echo "ok: ${sbom##*/} names the program by its path in ${package##*/}: $path"
    check "${sbom##*/} gives the SHA-256 of $path in ${package##*/}" \
        "$(packaged_file "$package" "$path" | sha256sum | cut -d' ' -f1)" "$sum"
}
# sbom_purls_check SBOM: every package URL of the SBOM is in the canonical
# form, as one built again from its parts reads (the type in lower case,
# every part percent-encoded but for what needs it nowhere, the qualifiers
# sorted by key)
sbom_purls_check() {
    check "${1##*/}: every package URL is canonical" "" "$(python3 -c '
import json, re, sys
from urllib.parse import quote, unquote
def enc(part):
    return quote(part, safe=":")      # ":" needs encoding nowhere; "~" is unreserved
def canonical(purl):
    rest, _, qualifiers = purl.partition("?")
    scheme, _, rest = rest.partition(":")
    kind, _, rest = rest.partition("/")
    rest, _, version = rest.rpartition("@")
    *namespace, name = rest.split("/")
    pairs = sorted("%s=%s" % (k.lower(), enc(unquote(v))) for k, v in
                   (q.split("=", 1) for q in qualifiers.split("&") if q) if v)
    url = "pkg:%s/%s" % (kind.lower(), "".join(enc(unquote(n)) + "/" for n in namespace))
    url += enc(unquote(name)) + "@" + enc(unquote(version))
    return url + ("?" + "&".join(pairs) if pairs else "")
def components(cs):
    for c in cs:
        yield c
        yield from components(c.get("components", []))
for c in components(json.load(open(sys.argv[1]))["components"]):
    if "purl" in c and c["purl"] != canonical(c["purl"]):
        print("%s, not %s" % (c["purl"], canonical(c["purl"])))' "$1")"
}
# sbom_spoilt SBOM sum|path|purl: the SBOM with its program's checksum
# another, its path one that the package does not hold (bin/daydate), or
# glibc's purl out of the canonical form (+ as it is, qualifiers unsorted)
sbom_spoilt() {
    python3 -c '
import json, sys
bom = json.load(open(sys.argv[1]))
file = bom["components"][0]["components"][0]
if sys.argv[2] == "sum":
    file["hashes"][0]["content"] = "0" * 64
elif sys.argv[2] == "path":
    file["name"] = "bin/" + file["name"].rsplit("/", 1)[-1]
else:
    glibc = [c for c in bom["components"] if c["name"] == "glibc"][0]
    url, _, qualifiers = glibc["purl"].partition("?")
    glibc["purl"] = url.replace("%2B", "+") + "?" + "&".join(sorted(qualifiers.split("&"), reverse=True))
json.dump(bom, sys.stdout)' "$1" "$2"
}
# the Debian release that a purl names, distro=debian-12, from os-release
distro() {
    echo "$(sed -n 's/^ID="\?\([a-z]*\)"\?$/\1/p' /etc/os-release)-$(sed -n 's/^VERSION_ID="\?\([0-9]*\)"\?$/\1/p' /etc/os-release)"
}
# genbuildinfo BUILD: what dpkg-genbuildinfo writes for the .deb of
# build/BUILD, in a throwaway source package whose Build-Depends are the
# build's own (build/BUILD/build-depends), beside a copy of the .deb; prints
# its path
genbuildinfo() {
    local dir=$work/genbuildinfo-$1 deb arch
    deb=$(deb "$1")
    arch=$(dpkg-deb -f "$deb" Architecture)
    mkdir -p "$dir/source/debian"
    cp "$deb" "$dir/"
    cp CHANGELOG "$dir/source/debian/changelog"
    printf 'Source: daydate\nBuild-Depends: %s\n\nPackage: daydate\nArchitecture: any\nDescription: %s\n %s\n' \
        "$(paste -sd, "build/$1/build-depends" | sed 's/,/, /g')" "daydate" "daydate's own .deb" \
        >"$dir/source/debian/control"
    echo "${deb##*/} utils optional" >"$dir/source/debian/files"
    (cd "$dir/source" && DEB_HOST_ARCH=$arch dpkg-genbuildinfo --build=any -O) >"$dir/dpkg.buildinfo" ||
        fail "dpkg-genbuildinfo cannot write the record of build/$1"
    echo "$dir/dpkg.buildinfo"
}
# buildinfo_check BUILD: the .buildinfo of build/BUILD is one that Debian's
# parser reads, and says what dpkg-genbuildinfo says of the same build;
# one that lacks a package of it is caught
buildinfo_check() {
    local ours theirs
    ours=$(packaged "$1" '\.buildinfo$')
    theirs=$(genbuildinfo "$1")
    tests/ci/check-buildinfo deb-buildinfo "$theirs"
    tests/ci/check-buildinfo deb-buildinfo "$ours" --compare "$theirs"
    grep -v '^ dpkg (= ' "$ours" >"${theirs%/*}/${ours##*/}"
    check_fails "a .buildinfo that lacks dpkg is caught" "$work/buildinfo-lacks.log" \
        tests/ci/check-buildinfo deb-buildinfo "${theirs%/*}/${ours##*/}" --compare "$theirs"
    check_has "and named" "$work/buildinfo-lacks.log" "lacks dpkg \(= "
}
# the value of the setting $2 in the build folder build/$1
setting() { sed -n "s/^$2:[A-Z]*=//p" "build/$1/CMakeCache.txt"; }
# offered FILE BUILD: FILE holds the written offer of the C library's source,
# from the publisher that build/BUILD names, for three years from the date of
# the CHANGELOG's top entry, for the exact source package that the compiler's
# C library comes from
offered() {
    local file=$1 build=$2 released until source version
    released=$(dpkg-parsechangelog -l CHANGELOG -S Date)
    until=$(date -u -d "$released + 3 years" '+%-d %B %Y')
    released=$(date -u -d "$released" '+%-d %B %Y')
    source=$(glibc_source)
    version=${source##*= }
    check_has "${file##*/} holds a written offer of the sources" "$file" "A written offer of the sources"
    check_has "the offer holds for three years from the release" "$file" \
        "For at least three years from the release of daydate $(literal "$(version "$build")") on $released,"
    check_has "that is until three years after the CHANGELOG's date" "$file" \
        "that is until $until, its publisher,"
    check_has "the offer names the publisher" "$file" "^ *$(literal "$(setting "$build" DAYDATE_CONTACT)")\$"
    check_has "the offer names the exact source package" "$file" \
        "Debian's source package ${source%% *}, version $(literal "${version%)}")\$"
    check_has "the offer says where the publisher puts the sources" "$file" \
        "^ *$(literal "$(setting "$build" DAYDATE_HOMEPAGE)")\$"
    check_has "the offer charges no more than the cost of physically giving the source" "$file" \
        "for a charge no more than the"
}
# source_copyright FILE: lintian takes FILE as the debian/copyright of a source
# package of the source tarball, as its Files patterns must let it
source_copyright() {
    local tree=$work/source-copyright v
    v=$(version release)
    rm -rf "$tree" && mkdir -p "$tree"
    tar -xzf "$(source_tarball)" -C "$tree"
    mkdir -p "$tree/daydate-$v/debian/source"
    echo "3.0 (native)" >"$tree/daydate-$v/debian/source/format"
    cp CHANGELOG "$tree/daydate-$v/debian/changelog"
    cp "$1" "$tree/daydate-$v/debian/copyright"
    printf '%s\n' "Source: daydate" "Maintainer: $(setting release DAYDATE_CONTACT)" \
        "Section: utils" "Priority: optional" "Standards-Version: 4.6.2" \
        "Build-Depends: debhelper-compat (= 13), cmake" "" "Package: daydate" \
        "Architecture: any" "Depends: \${misc:Depends}, \${shlibs:Depends}" \
        "Description: turn a day number into a date" " daydate reads a day number." \
        >"$tree/daydate-$v/debian/control"
    printf '#!/usr/bin/make -f\n%%:\n\tdh $@\n' >"$tree/daydate-$v/debian/rules"
    (cd "$tree" && dpkg-source -b "daydate-$v" >/dev/null 2>&1) ||
        fail "dpkg-source cannot make a source package with ${1##*/}"
    lintian -C debian/copyright,debian/copyright/dep5 --fail-on error,warning \
        "$tree/daydate_$v.dsc" >"$tree/lintian.log" 2>&1 ||
        fail "lintian on a source package whose debian/copyright is ${1##*/}" "$(cat "$tree/lintian.log")"
    echo "ok: lintian takes ${1##*/} as a source package's debian/copyright"
}
# Runs the suite on an installed program; prints its failures in full. The
# suite's options, where there are any, come first and end with --.
suite_on() {
    local log=$work/suite.log options=()
    if [[ " $* " == *" -- "* ]]; then
        while [ "$1" != -- ]; do options+=("$1"); shift; done
        shift
    fi
    python3 tests/blackbox.py "${options[@]}" -- "$@" >"$log" 2>&1 ||
        fail "the suite on $*" "$(cat "$log")"
    echo "ok: the suite passes on $*: $(tail -n 1 "$log")"
}
# the upstream version of an installed Debian package: 1:14.0.6-12 is 14.0.6
upstream() { dpkg-query -W -f='${Version}' "$1" | sed 's/^[0-9]*://; s/-[^-]*$//'; }
# Compares the files $1 and $2; where they differ, says so and shows how. A
# record of a build (.buildinfo, .build-record) says when the build ran, in
# its one Build-Date, which alone may differ, and so may the records' lines
# of a SHA256SUMS (doc/reproducible.md)
same_bytes() {
    local records='\.(buildinfo|build-record)$'
    cmp -s "$1" "$2" && return
    if [[ $1 =~ $records ]] && [ "$(grep -c '^Build-Date: ' "$1") $(grep -c '^Build-Date: ' "$2")" = "1 1" ] &&
        cmp -s <(grep -v '^Build-Date: ' "$1") <(grep -v '^Build-Date: ' "$2"); then
        echo "ok: ${2##*/} differs from ${1##*/} in its Build-Date alone"
        return
    elif [ "${1##*/}" = SHA256SUMS ] && cmp -s <(grep -Ev "$records" "$1") <(grep -Ev "$records" "$2"); then
        echo "ok: ${2##*/} differs from ${1##*/} in the checksums of the records of the builds alone"
        return
    fi
    echo "$2 differs from $1:" >&2
    diffoscope --text - "$1" "$2" >&2 || true
    return 1
}
# Runs a command with the program $1 hidden, in a mount namespace of its own
without() {
    local tool
    tool=$(readlink -f "$(command -v "$1")")
    shift
    # shellcheck disable=SC2016    # the inner shell expands its arguments
    as_root unshare -m sh -ec 'mount --bind /dev/null "$1"; shift; exec "$@"' sh "$tool" "$@"
}
# The hardening that the laid-out program keeps: RELRO, a stack that cannot
# execute, and code apart from data: four LOAD segments, one of them R E
hardened() {
    local program=$1 loads
    loads=$(readelf -lW "$program" | sed -n 's/^ *LOAD .* \(R\|RW\|R E\) *0x[0-9a-f]*$/\1/p' | tr '\n' ,)
    case $loads in
    R,"R E",R,RW, | R,"R E",RW,RW,) echo "ok: $program has the LOAD segments $loads" ;;
    *) fail "$program: the LOAD segments" "  expected: R, R E, R (or the RELRO RW), RW" \
            "  found:    $loads" ;;
    esac
    check "$program has RELRO" 1 "$(readelf -lW "$program" | grep -c GNU_RELRO)"
    check "$program has a stack that cannot execute" RW \
        "$(readelf -lW "$program" | sed -n 's/^ *GNU_STACK\( *0x[0-9a-f]*\)\{5\} \([RWE ]*[RWE]\) .*/\2/p')"
}

# Debian's hardening flags, each as configure names it where the toolchain
# does not take it; -Wformat goes with -Werror=format-security. The check
# hardening-flags holds this list to the configure's messages.
hardening=(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -Werror=format-security)
# The build folder $1 compiles daydate with them, as its Makefile gives them
# to the compiler
hardening_flags() {
    local flags=$1/CMakeFiles/daydate.dir/flags.make flag
    for flag in "${hardening[@]}" -Wformat; do
        check_has "$1 compiles daydate with $flag" "$flags" "^CXX_(FLAGS|DEFINES) = (.* )?$(literal "$flag")( |\$)"
    done
}

# --- the steps: step NAME WHAT registers the function step_NAME below it

# step NAME LABELS FIXTURES WHAT registers the check step_NAME below it;
# setup NAME FIXTURES WHAT the setup setup_NAME of the fixture NAME. LABELS
# and FIXTURES are CMake lists (a;b): the kinds of check that CTest's -L
# selects, and the fixtures whose setups run first.
names=()
declare -A about kinds labels fixtures
step() { names+=("$1"); kinds[$1]=check; labels[$1]=$2; fixtures[$1]=$3; about[$1]=$4; }
setup() { names+=("setup.$1"); kinds[setup.$1]=setup; labels[setup.$1]=setup; fixtures[setup.$1]=$2; about[setup.$1]=$3; }
# the fixtures of the Linux targets on other processors
cross_fixtures() { cross_targets | awk '{ printf "%slinux-%s", (NR > 1 ? ";" : ""), $1 }'; }

# --- the setups: the builds in CI's tree that the checks read

setup cyclonedx tree "the CycloneDX library's validator of SBOMs, from npm"
setup_cyclonedx() { need node npm; cyclonedx_validator; }

setup puppeteer tree "puppeteer-core, as tests/browser/package-lock.json pins it, by npm ci into build/puppeteer"
setup_puppeteer() {
    need node npm
    local dir=$tree_root/build/puppeteer pinned
    mkdir -p "$dir"
    cp tests/browser/package.json tests/browser/package-lock.json "$dir/"
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --prefer-offline --loglevel=error) ||
        fail "npm ci cannot install puppeteer-core into $dir"
    pinned=$(node -p 'require("./tests/browser/package.json").dependencies["puppeteer-core"]')
    check "npm ci installed the puppeteer-core that package.json pins" "$pinned" \
        "$(node -p "require('$dir/node_modules/puppeteer-core/package.json').version")"
}

setup release tree "the README's test command: the release program and its suite"
setup_release() {
    cmake --workflow --preset test
}

setup release-packages "tree;release" "the release program's packages: cpack --preset package"
setup_release-packages() {
    need dpkg-deb rpmbuild gzip
    cpack --preset package
    packed_by release
}

setup win32 tree "the preset workflow win32: the Windows program, its suite under Wine, its .zip"
setup_win32() {
    need i686-w64-mingw32-g++-win32 wine
    cmake --workflow --preset win32
}

setup wasi tree "the preset workflow wasi: the WebAssembly module, its suite under Node.js, its packages"
setup_wasi() {
    need clang++-14 wasm-ld-14 node npm
    need_package wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
    cmake --workflow --preset wasi
}

# The preset workflow linux-ARCH, its output kept for the check of its
# configure messages
cross_setup() {
    local arch=$1 gnu
    read -r _ gnu _ < <(cross_targets | awk -v a="$arch" '$1 == a')
    need "$gnu-g++" qemu-aarch64-static dpkg-deb rpmbuild
    cmake --workflow --preset "linux-$arch" | tee "build/linux-$arch.log"
}

step shellcheck "lint" "tree" "every shell script in the tree passes shellcheck"
step_shellcheck() {
    need shellcheck
    local scripts=() f
    while IFS= read -r f; do
        head -n 1 "$f" | grep -qE '^#!.*\b(ba|da)?sh\b' && scripts+=("$f")
    done < <(git ls-files)
    echo "${scripts[*]}"
    shellcheck "${scripts[@]}"
    echo "ok: shellcheck passes on ${#scripts[@]} scripts"
}

step cpack-variables "lint" "tree" "every CPACK_DAYDATE_ variable that cpack's scripts read is set in cmake/package.cmake or the parts it includes"
step_cpack-variables() {
    check "the CPACK_DAYDATE_ variables read by cmake/cpack-*.cmake are set in cmake/package*.cmake" "" \
        "$(comm -23 <(grep -ho 'CPACK_DAYDATE_[A-Z0-9_]*' cmake/cpack-*.cmake | sort -u) \
                    <(grep -ho '(CPACK_DAYDATE_[A-Z0-9_]*' cmake/package*.cmake cmake/publisher.cmake |
                      tr -d '(' | sort -u))"
}

step targets "lint" "tree" "CMakePresets.json and the README say of each target what cmake/targets.txt does, and a new row is caught"
step_targets() {
    need python3
    local tree
    tools/targets --check
    echo "ok: CMakePresets.json and README.md are as tools/targets writes them"
    tree=$(clone targets)
    sed -i '/^arm64 /{p;s/^arm64 /arm64x /;s/linux-arm64 /linux-arm64x /}' "$tree/cmake/targets.txt"
    check_fails "tools/targets --check fails on a row that the presets lack" "$work/targets.log" \
        "$tree/tools/targets" --check
    check_has "and names both files" "$work/targets.log" "CMakePresets\.json and README\.md differ from cmake/targets\.txt: run tools/targets"
    "$tree/tools/targets" >/dev/null
    check "tools/targets writes the new target's five presets" 5 \
        "$(grep -c '"name": "linux-arm64x"' "$tree/CMakePresets.json")"
    (cd "$tree" && cmake --list-presets=all >/dev/null) || fail "cmake cannot read the presets that tools/targets wrote"
    echo "ok: cmake reads the presets that tools/targets wrote"
}

step packages "lint" "tree" "every tool that a check needs, and every package that the README installs, is in tests/ci/packages"
step_packages() {
    local listed
    listed=$(grep -v '^#' tests/ci/packages | awk 'NF')
    check "every tool that a check needs is in tests/ci/packages" "" \
        "$(grep -oE '^ *need [^#]*' tests/ci/steps.sh | sed 's/^ *need //' | tr ' ' '\n' | grep -v '\$' |
           grep . | sort -u | comm -23 - <(awk '{ print $1 }' <<<"$listed" | sort -u))"
    check "every package that a check needs installed is in tests/ci/packages" "" \
        "$(grep -oE '^ *need_package [^#]*' tests/ci/steps.sh | sed 's/^ *need_package //' | tr ' ' '\n' |
           grep . | sort -u | comm -23 - <(awk '{ print $2 }' <<<"$listed" | sort -u))"
    # the README's own: each apt-get install line, but for the cross
    # compilers and runtimes, which come from cmake/targets.txt
    check "every package that the README installs is in tests/ci/packages" "" \
        "$(sed -n 's/^sudo apt-get install //p' README.md | tr ' ' '\n' | grep -vE '^g\+\+-[a-z0-9_]+-linux-|:[a-z0-9]+$' |
           grep . | sort -u | comm -23 - <(awk '{ print $2 }' <<<"$listed" | sort -u))"
}

step tree-doc "lint" "tree" "doc/development.md's tree describes every folder that holds a tracked file"
step_tree-doc() {
    local tree folder missing=""
    tree=$(sed -n '/^## The tree$/,/^## /p' doc/development.md)
    [ -n "$tree" ] || fail "doc/development.md has no section \"## The tree\""
    while IFS= read -r folder; do
        grep -qF "\`$folder/" <<<"$tree" || grep -qF "\`${folder##*/}/\`" <<<"$tree" ||
            missing+="$folder/ "
    done < <(git ls-files | sed -n 's|/[^/]*$||p' | sort -u)
    check "every folder of tracked files is described in doc/development.md's tree" "" "$missing"
}

step reuse "lint" "tree" "the tree is REUSE-compliant (reuse lint): every file names its copyright and licence, each licence's text is in LICENSES/, as a link to the text that the packages ship where they ship one; a new file without them is caught"
step_reuse() {
    need reuse
    local log=$work/reuse.log text other copy
    reuse lint >"$log" 2>&1 || fail "reuse lint" "$(cat "$log")"
    echo "ok: reuse lint: $(grep -E '^\* Files with license information' "$log")"
    # a text in LICENSES/ that LICENSE or licenses/ holds too is a link to it, not a copy
    for text in LICENSES/*; do
        [ -L "$text" ] && continue
        for other in LICENSE licenses/*; do
            cmp -s "$text" "$other" && copy+="$text = $other "
        done
    done
    check "LICENSES/ copies no text that LICENSE or licenses/ holds" "" "${copy:-}"
    check "LICENSES/ names daydate's licence, LICENSE, by its SPDX id" "$(realpath LICENSE)" \
        "$(realpath "LICENSES/$(sed -n 's/^set(daydate_spdx \(.*\))$/\1/p' cmake/licences.cmake).txt")"
    # a file that names no licence, in a clone of the tree
    other=$(clone reuse)
    printf 'a new file\n' >"$other/new-file"
    check_fails "reuse lint fails on a file that names no copyright or licence" "$work/reuse-new.log" \
        reuse --root "$other" lint
    check_has "and names it" "$work/reuse-new.log" "^\* $(literal "$other")/new-file$"
    # a licence whose text LICENSES/ lacks
    rm "$other/new-file" "$other/LICENSES/ZPL-2.1.txt"
    check_fails "reuse lint fails where LICENSES/ lacks the text of a licence that a file is under" \
        "$work/reuse-missing.log" reuse --root "$other" lint
    check_has "and names it" "$work/reuse-missing.log" "^\* Missing licenses: ZPL-2\.1$"
}

step readme "lint" "tree" "the README, which is for users, has at most 200 lines"
step_readme() {
    local lines
    lines=$(wc -l <README.md)
    [ "$lines" -le 200 ] || fail "README.md has $lines lines, more than 200: move what is for developers to doc/"
    echo "ok: README.md has $lines lines"
}

step hardening-flags "lint" "tree" "CI's list of the hardening flags is the one that configure tries, as its messages name them"
step_hardening-flags() {
    check "the flags that CMakeLists.txt says it compiles without, where the toolchain does not take them" \
        "$(printf '%s\n' "${hardening[@]}")" \
        "$(sed -n 's/.*"daydate: compiling without \([^:]*\): this toolchain does not take it".*/\1/p' CMakeLists.txt)"
}

step test "suite" "tree;release" "the README's test command (setup.release) made the release program with warnings as errors and its hardening"
step_test() {
    need readelf
    built release
    werror build/release
    hardened build/release/daydate
    hardening_flags build/release
}

step hotpath "toolchain" "tree;release" "every pattern of link/hotpath.ld for the release and the libc++ builds matches an input section of their links, and the strict check fails on a renamed one"
step_hotpath() {
    need clang++
    need_package libc++-dev libc++abi-dev
    local build=build/libc++-layout renamed=$work/renamed.ld
    release
    cmake -DMAP=build/release/daydate.map -DSCRIPT=link/hotpath.ld -DSTRICT=ON \
        -P cmake/hotpath-check.cmake
    echo "ok: every pattern of link/hotpath.ld for libstdc++ matches the release build's link"
    CXX=clang++ CXXFLAGS="$CXXFLAGS -stdlib=libc++" LDFLAGS=-stdlib=libc++ \
        cmake --preset release -B "$build" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" >/dev/null
    werror "$build"
    cmake -DMAP="$build/daydate.map" -DSCRIPT=link/hotpath.ld -DSTRICT=ON \
        -P cmake/hotpath-check.cmake
    echo "ok: every pattern of link/hotpath.ld for libc++ matches the libc++ build's link"
    # the check can fail: a script whose first member of libc.a is renamed
    sed '0,/^    \*libc\.a:\([^(]*\)\.o(/s//    *libc.a:\1-renamed.o(/' link/hotpath.ld >"$renamed"
    check "the renamed script differs in one line" 1 "$(diff link/hotpath.ld "$renamed" | grep -c '^>')"
    check_fails "the strict check fails on a renamed pattern" "$work/renamed.log" \
        cmake -DMAP=build/release/daydate.map -DSCRIPT="$renamed" -DSTRICT=ON \
        -P cmake/hotpath-check.cmake
    check_has "the strict check names the renamed pattern" "$work/renamed.log" '-renamed\.o\('
}

step empty-group "suite" "tree;release" "a group of cases that runs no case fails"
step_empty-group() {
    need python3
    local suite=$work/blackbox.py
    sed '/^def groups():/i class Forgotten(Case):\n    def forgotten_case(self):\n        pass\n\n' \
        tests/blackbox.py >"$suite"
    check "the suite lists a test class without cases as a group" Forgotten \
        "$(python3 "$suite" --list | grep -x Forgotten)"
    release
    check_fails "a group without cases fails" "$work/empty.log" \
        python3 "$suite" Forgotten -- build/release/daydate
    check_has "and says why" "$work/empty.log" "Forgotten ran no case"
}

step sanitize "suite" "tree" "the suite on a build with the address and undefined-behaviour sanitizers"
step_sanitize() {
    cmake --workflow --preset sanitize
    werror build/sanitize
}

step win32 "windows" "tree;win32" "the 32-bit Windows program (setup.win32: the suite under Wine, the .zip) is built with warnings as errors and the hardening flags"
step_win32() {
    packed_by win32
    werror build/win32
    hardening_flags build/win32
}

step package "package" "tree;release;release-packages;cyclonedx" "the .deb, the .rpm, the tarballs: lintian, mandoc, the notices, Built-Using, SHA256SUMS"
step_package() {
    need lintian mandoc dpkg-deb dpkg-source dpkg-genbuildinfo rpm rpm2cpio cpio node
    need_package python3-debian
    local unpacked=$work/package notices v copyright f before after built
    release
    before=$(date +%s)
    cpack --preset package
    after=$(date +%s)
    v=$(version release)
    lintian --fail-on error,warning --info "$(deb)"
    mandoc -Tlint -Wwarning daydate.1
    sums_check release
    check "the .deb's Built-Using names the C library's source" "$(glibc_source)" \
        "$(dpkg-deb -f "$(deb)" Built-Using)"
    check "the .deb's Static-Built-Using names the C library's and the C++ runtime's sources" \
        "$(glibc_source), $(gcc_source)" "$(dpkg-deb -f "$(deb)" Static-Built-Using)"
    check "the .deb's Homepage is the homepage setting" "$(setting release DAYDATE_HOMEPAGE)" \
        "$(dpkg-deb -f "$(deb)" Homepage)"
    mkdir -p "$unpacked"
    dpkg-deb -x "$(deb)" "$unpacked/deb"
    copyright=$unpacked/deb/usr/share/doc/daydate/copyright
    tests/ci/check-copyright "$copyright" \
        --text "GPL-3+ with GCC-Runtime-Library-3.1 exception=licenses/GCC-exception-3.1" \
        --text "LGPL-2.1+ with unlimited link exception=licenses/LGPL-unlimited-link-exception" \
        --text "GPL-2+ with GCC-Linking-2.0 exception=licenses/GCC-exception-2.0" \
        "The GNU C Library (glibc)" "The GCC runtime libraries" "The soft-float routines of libgcc" \
        "The C++ demangler of libiberty"
    check_has "the copyright's Upstream-Contact is the contact setting" "$copyright" \
        "^Upstream-Contact: $(literal "$(setting release DAYDATE_CONTACT)")\$"
    check_has "the copyright's Source is the homepage setting" "$copyright" \
        "^Source: $(literal "$(setting release DAYDATE_HOMEPAGE)")\$"
    offered "$copyright" release
    source_copyright "$copyright"
    # the pattern that the copyright file once had, which names no file of the source
    sed 's|^Files: \*$|Files: usr/bin/daydate\nCopyright: 2026 The daydate authors\nLicense: Expat\n\n&|' \
        "$copyright" >"$unpacked/binary-pattern"
    check_fails "lintian refuses a Files pattern that names no file of the source" \
        "$unpacked/binary-pattern.log" source_copyright "$unpacked/binary-pattern"
    check_has "and says why" "$unpacked/binary-pattern.log" "superfluous-file-pattern usr/bin/daydate"
    mkdir "$unpacked/tgz"
    tar -xzf "$(tarball)" -C "$unpacked/tgz"
    mkdir "$unpacked/rpm"
    rpm2cpio "$(rpm_file)" | (cd "$unpacked/rpm" && cpio -idm --quiet)
    notices=$(echo "$unpacked"/tgz/*/share/doc/daydate/THIRD-PARTY-NOTICES)
    notices_name "$notices" "The GNU C Library (glibc) $(dpkg-query -W -f='${Version}' "libc6-dev:$(dpkg --print-architecture)" | cut -d- -f1)" \
        "The GCC runtime libraries"
    check_has "the notices hold the LGPL in full: its title" "$notices" "GNU LESSER GENERAL PUBLIC LICENSE"
    check_has "the notices hold the LGPL in full: its version" "$notices" "Version 2\.1, February 1999"
    check_has "the notices hold the LGPL in full: its terms" "$notices" \
        "TERMS AND CONDITIONS FOR COPYING, DISTRIBUTION AND MODIFICATION"
    check_has "the notices say where the C library's source is" "$notices" "apt-get source glibc="
    offered "$notices" release
    check_has "the notices name the source tarball" "$notices" "daydate-$v\.tar\.gz"
    # the SBOM beside each binary package
    for f in "$(deb)" "$(rpm_file)" "$(tarball)"; do
        sbom_check "$f" "$notices"
    done
    check_has "the SBOM names glibc by its Debian source package" "$(deb).cdx.json" \
        "\"purl\" : \"pkg:deb/debian/glibc@$(literal "$(glibc_source | sed 's/.*= //; s/)//; s/+/%2B/g')")\?arch=source&distro=$(distro)\""
    # what the checks of the SBOMs refuse: another program's checksum, a
    # path that the package does not hold, a purl out of its canonical form
    for f in sum path purl; do
        sbom_spoilt "$(deb).cdx.json" "$f" >"$unpacked/other-$f.cdx.json"
    done
    check_fails "the check of the SBOM's file refuses another program's checksum" "$unpacked/other-sum.log" \
        sbom_file_check "$(deb)" "$unpacked/other-sum.cdx.json"
    check_has "and says why" "$unpacked/other-sum.log" "gives the SHA-256 of usr/bin/daydate"
    check_fails "the check of the SBOM's file refuses a path that the .deb does not hold" "$unpacked/other-path.log" \
        sbom_file_check "$(deb)" "$unpacked/other-path.cdx.json"
    check_has "and says why" "$unpacked/other-path.log" "names the program bin/daydate, which"
    check_fails "the check of the purls refuses one out of the canonical form" "$unpacked/other-purl.log" \
        sbom_purls_check "$unpacked/other-purl.cdx.json"
    check_has "and says which" "$unpacked/other-purl.log" "glibc@[^ ]*\+.*, not "
    sed 's/"specVersion" : "1.5"/"specVersion" : "1.5", "serialNumber" : "not a URN"/' "$(deb).cdx.json" \
        >"$unpacked/broken.cdx.json"
    check_fails "the validator rejects a broken SBOM" "$unpacked/broken.log" \
        node "$(cyclonedx_validator)" "$unpacked/broken.cdx.json"
    check_has "and says why" "$unpacked/broken.log" "serialNumber"
    # the .deb's record of the build
    tests/ci/check-buildinfo deb-buildinfo "$(packaged release '\.buildinfo$')"
    check "the .buildinfo is for the .deb alone" "$(basename "$(deb)")" \
        "$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$(packaged release '\.buildinfo$')")"
    built=$(date -d "$(sed -n 's/^Build-Date: //p' "$(packaged release '\.buildinfo$')")" +%s)
    check "the .buildinfo's Build-Date is when cpack ran, between $(date -ud "@$before" -R) and $(date -ud "@$after" -R)" \
        yes "$([ "$before" -le "$built" ] && [ "$built" -le "$after" ] && echo yes)"
    buildinfo_check release
    check_has "the .buildinfo records the C library's package" "$(packaged release '\.buildinfo$')" \
        "^ $(literal "$(dpkg-query -W -f='${Package} (= ${Version})' \
                            "$(dpkg -S "$(realpath "$(${CXX:-c++} -print-file-name=libc.a)")" | cut -d: -f1-2)")"),?\$"
    check_has "the .buildinfo records gzip" "$(packaged release '\.buildinfo$')" "^ gzip \(= "
    check_has "the .buildinfo records CXXFLAGS, as CI set them" "$(packaged release '\.buildinfo$')" \
        "^ CXXFLAGS=\"$(literal "$CXXFLAGS")\"\$"
    # SECURITY.md, with the publisher's address, in every Linux package
    for f in "$unpacked/deb/usr/share/doc/daydate/SECURITY.md" "$unpacked/rpm/usr/share/doc/daydate/SECURITY.md" \
             "$(echo "$unpacked"/tgz/*/share/doc/daydate/SECURITY.md)"; do
        check_has "${f#"$unpacked"/} names the contact setting" "$f" \
            "^Contact: $(literal "$(setting release DAYDATE_CONTACT)")\$"
    done
    cmp "$notices" "$unpacked/rpm/usr/share/doc/daydate/THIRD-PARTY-NOTICES" ||
        fail "the .rpm's THIRD-PARTY-NOTICES differs from the tarball's"
    # the source tarball: one folder, the tracked files, the commit's version and time
    check "the source tarball holds one folder" "daydate-$v" \
        "$(tar -tzf "$(source_tarball)" | sed 's|/.*||' | sort -u)"
    check "the source tarball holds the tracked files" "$(git ls-files | sort)" \
        "$(tar -tzf "$(source_tarball)" | sed -n "s|^daydate-$v/||p" | grep -v '/$' | grep . | sort)"
    tar -xzOf "$(source_tarball)" "daydate-$v/CMakeLists.txt" >"$unpacked/CMakeLists.txt"
    check "the source tarball's project() names its version" "$v" \
        "$(cmake -DFILE="$unpacked/CMakeLists.txt" -P cmake/version.cmake)"
    check "the source tarball records the commit's time" "$(git log -1 --format=%ct)" \
        "$(tar -xzOf "$(source_tarball)" "daydate-$v/packaging/commit-time" | head -n 1)"
}

# notices_of MAP OUT: the notices of the release build's link, as its build
# writes them, from the link map MAP, into OUT; their output to OUT.log
notices_of() {
    mkdir -p "$2"
    cmake -DMAP="$1" -DOUT="$2" -DWINDOWS=OFF -DWASI=OFF -DNAME=daydate -DVERSION="$(version release)" \
          -DARCH="$(dpkg --print-architecture)" "-DCONTACT=$(setting release DAYDATE_CONTACT)" \
          "-DHOMEPAGE=$(setting release DAYDATE_HOMEPAGE)" "-DRELEASED=1 May 2026" "-DOFFER_UNTIL=1 May 2029" \
          -DLICENSE=LICENSE -DTEXTS=licenses -DBUILD_DIR="$PWD/build/release" \
          -DCOMPILER_VERSION="$(${CXX:-c++} -dumpfullversion)" -DTOOLS= -P cmake/notices.cmake >"$2.log" 2>&1
}

step members "package" "tree;release" "each member that the link takes from an archive has the terms that cmake/members.txt gives it in the notices; one that it gives no terms or other terms stops them, naming it"
step_members() {
    local map=build/release/daydate.map libc libgcc libm archive member expected n=0 out f
    release
    libc=$(realpath "$(${CXX:-c++} -print-file-name=libc.a)")
    libgcc=$(realpath "$(${CXX:-c++} -print-libgcc-file-name)")
    libm=$(realpath "$(${CXX:-c++} -print-file-name="libm-$(upstream "$(dpkg -S "$libc" | cut -d: -f1-2)").a")")
    [ -f "$libm" ] || fail "no libm-VERSION.a beside $libc"
    for f in THIRD-PARTY-NOTICES copyright; do
        check_has "the release build's $f names libgcc's soft-float routines by member" \
            "build/release/$f" "libgcc\.a\(addtf3\.o\)"
        check_has "and libstdc++'s demangler" "build/release/$f" "libstdc\+\+\.a\(cp-demangle\.o\)"
    done
    check_has "the .rpm's licence names their terms" build/release/spdx-licence \
        " AND LGPL-2\.1-or-later WITH LicenseRef-scancode-unlimited-link-exception-lgpl AND GPL-2\.0-or-later WITH GCC-exception-2\.0\$"
    tests/ci/check-licence "$(cat build/release/spdx-licence)"
    # ARCHIVE MEMBER EXPECTED: a copy of the map that names one more member,
    # and a line that the notices then hold, or what they stop with
    while read -r archive member expected; do
        n=$((n + 1))
        out=$work/members-$n
        { cat "$map"; echo " $archive($member)"; } >"$out.map"
        if [[ $expected == "stops: "* ]]; then
            check_fails "the notices of a link that takes ${archive##*/}($member) stop" "$out.status" \
                notices_of "$out.map" "$out"
            tr -s ' \n' '  ' <"$out.log" >"$out.said"      # CMake folds its messages
            check_has "and say why" "$out.said" "${expected#stops: }"
        else
            notices_of "$out.map" "$out" || fail "the notices of a link that takes ${archive##*/}($member)" "$(cat "$out.log")"
            check_has "the notices name ${archive##*/}($member) under its terms" "$out/THIRD-PARTY-NOTICES" "$expected"
        fi
    done <<CASES
$libgcc subtf3.o ^   Linked in:  .*, libgcc\.a\(subtf3\.o\)$
$libc random.o stops: libc\.a\(random\.o\).* under other terms than the rest of The GNU C Library \(glibc\) \(libc6/copyright: 4\.4 BSD\)
$libm s_sin.o ^   Linked in:  (.*, )?libm-[0-9.]+\.a\(s_sin\.o\)(,|$)
$libm fegetround.o stops: whose terms cmake/members\.txt does not give: add a line for libm-[0-9.]+\.a\(fegetround\.o\) there
CASES
}

step dynamic "package" "tree" "a dynamic build's packages name only what it holds: no C library, no Built-Using"
step_dynamic() {
    need dpkg-deb
    local build=build/dynamic unpacked=$work/dynamic notices
    cmake --preset release -B "$build" -DDAYDATE_STATIC=OFF -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" >/dev/null
    werror "$build"
    (cd "$build" && cpack >/dev/null)
    check "the dynamic .deb has no Built-Using" "" "$(dpkg-deb -f "$(deb dynamic)" Built-Using)"
    check "the dynamic .deb depends on libstdc++" yes \
        "$(dpkg-deb -f "$(deb dynamic)" Depends | grep -q libstdc++ && echo yes)"
    mkdir -p "$unpacked"
    tar -xzf "$(tarball dynamic)" -C "$unpacked"
    notices=$(echo "$unpacked"/*/share/doc/daydate/THIRD-PARTY-NOTICES)
    check_lacks "the dynamic program's notices name no C or C++ library as linked in" "$notices" \
        "Linked in:.*(libc|libstdc\+\+)\.a"
    check_has "the dynamic program's notices name the start files" "$notices" "Linked in:.*crt1\.o"
}

step source-tarball "reproducible" "tree;release;release-packages" "the package workflow in the unpacked source tarball, without git or SOURCE_DATE_EPOCH, gives the same packages"
step_source-tarball() {
    need unshare diffoscope
    local unpacked=$work/source tree log f
    linux_packages
    mkdir -p "$unpacked"
    tar -xzf "$(source_tarball)" -C "$unpacked"
    tree=$unpacked/daydate-$(version release)
    log=$unpacked/package.log
    without git env -u SOURCE_DATE_EPOCH -C "$tree" cmake --workflow --preset package >"$log" 2>&1 ||
        fail "the package workflow in the unpacked source tarball" "$(cat "$log")"
    werror "$tree/build/release"
    for f in "$(deb)" "$(rpm_file)" "$(tarball)" "$(deb).cdx.json" "$(rpm_file).cdx.json" "$(tarball).cdx.json"; do
        [ -f "$tree/$f" ] || fail "the source tarball's build made no ${f##*/}" "$(tail -n 20 "$log")"
        same_bytes "$f" "$tree/$f" || fail "the source tarball's ${f##*/} differs from the checkout's"
        sha256sum "$f"
    done
}

step publisher "configure;package" "tree;cyclonedx" "the publisher's settings: placeholders said so at configure, set ones in every package, unsafe ones refused"
step_publisher() {
    need dpkg-deb rpm node
    local tree contact="Ann Example <ann@example.org>" homepage="https://example.org/daydate/" log f
    tree=$(clone publisher)
    log=$work/publisher.log
    (
        cd "$tree"
        # the placeholders, where neither the environment nor -D names a publisher
        unset DAYDATE_CONTACT DAYDATE_HOMEPAGE
        cmake --preset release >"$log"
        check "configure says in one line that the packages name placeholders" 1 \
            "$(grep -c "^-- $placeholders" "$log")"
        check_has "and names both settings" "$log" "DAYDATE_CONTACT=.* and -DDAYDATE_HOMEPAGE="
        # the environment's gives the default: on the first configure, in a
        # build folder that holds a placeholder, and never over a setting
        # given; cases: the environment's contact, -D's, the build folder's
        # contact before, and the contact found
        while IFS='|' read -r environment given before found; do
            rm -rf build/environment
            [ -z "$before" ] || cmake --preset release -B build/environment -DBUILD_TESTING=OFF \
                "-DDAYDATE_CONTACT=$before" >/dev/null
            env DAYDATE_CONTACT="$environment" cmake --preset release -B build/environment -DBUILD_TESTING=OFF \
                ${given:+"-DDAYDATE_CONTACT=$given"} >/dev/null
            check "the contact from the environment (${environment:-none}), -D (${given:-none}) and the folder (${before:-new})" \
                "$found" "$(setting environment DAYDATE_CONTACT)"
        done <<EOF_CASES
$contact|||$contact
$contact|Bo Example <bo@example.org>||Bo Example <bo@example.org>
$contact||Bo Example <bo@example.org>|Bo Example <bo@example.org>
$contact||Placeholder Publisher <placeholder@daydate.invalid>|$contact
|||Placeholder Publisher <placeholder@daydate.invalid>
EOF_CASES
        cmake --preset release "-DDAYDATE_CONTACT=$contact" "-DDAYDATE_HOMEPAGE=$homepage" >"$log"
        check "configure names no placeholder once both are set" 0 "$(grep -c "^-- $placeholders" "$log" || true)"
        cmake --build --preset release >/dev/null
        cpack --preset package >/dev/null
        check "the .deb's Maintainer and Homepage" "$contact|$homepage" \
            "$(dpkg-deb -f "$(deb)" Maintainer)|$(dpkg-deb -f "$(deb)" Homepage)"
        check "the .rpm's Packager and URL" "$contact|$homepage" \
            "$(rpm -qp --qf '%{PACKAGER}|%{URL}' "$(rpm_file)")"
        check "the source RPM's Packager and URL" "$contact|$homepage" \
            "$(rpm -qp --qf '%{PACKAGER}|%{URL}' "$(packaged release '\.src\.rpm$')")"
        mkdir -p "$work/publisher-deb"
        dpkg-deb -x "$(deb)" "$work/publisher-deb"
        f=$work/publisher-deb/usr/share/doc/daydate
        check_has "the copyright's Upstream-Contact" "$f/copyright" "^Upstream-Contact: $(literal "$contact")\$"
        check_has "the copyright's Source" "$f/copyright" "^Source: $(literal "$homepage")\$"
        offered "$f/copyright" release
        check_has "SECURITY.md names the publisher" "$f/SECURITY.md" "^Contact: $(literal "$contact")\$"
        check "the SBOM's supplier" "Ann Example|ann@example.org|$homepage" \
            "$(python3 -c 'import json,sys; s=json.load(open(sys.argv[1]))["metadata"]["supplier"]
print(s["name"], s["contact"][0]["email"], s["url"][0], sep="|")' "$(deb).cdx.json")"
        for value in "Ann <ann@example.org>%(id)" "Ann <ann@example.org>'; id; '" $'Ann <ann@example.org>\nX-Field: y' "ann@example.org"; do
            check_fails "configure refuses DAYDATE_CONTACT=$value" "$log" \
                cmake --fresh --preset release -B build/refused "-DDAYDATE_CONTACT=$value"
            check_has "and says why" "$log" "^  DAYDATE_CONTACT is \""
        done
        for value in "https://example.org/%(id)" "https://example.org/'\$(id)'" "ftp://example.org/" "https://example.org/a b"; do
            check_fails "configure refuses DAYDATE_HOMEPAGE=$value" "$log" \
                cmake --fresh --preset release -B build/refused "-DDAYDATE_HOMEPAGE=$value"
            check_has "and says why" "$log" "^  DAYDATE_HOMEPAGE is \""
        done
    )
}

step version "configure" "tree" "a version that the CHANGELOG's top entry does not name stops the configure"
step_version() {
    local tree
    tree=$(clone version)
    sed -i 's/^project(daydate VERSION [0-9.]*/project(daydate VERSION 99.0.0/' "$tree/CMakeLists.txt"
    check_fails "configure refuses a version that the CHANGELOG does not name" "$work/version.log" \
        cmake -S "$tree" --preset release
    check_has "and says why" "$work/version.log" "CHANGELOG's top entry is for version '[0-9.]+', but project\(\) says"
}

step changelog "configure" "tree" "a CHANGELOG that dpkg-parsechangelog cannot read stops the configure"
step_changelog() {
    need dpkg-parsechangelog
    local tree
    tree=$(clone changelog)
    # one blank too few before the date of the top entry's trailer
    sed -i '0,/^ -- \(.*>\)  /s// -- \1 /' "$tree/CHANGELOG"
    check "the broken CHANGELOG differs in one line" 1 \
        "$(diff CHANGELOG "$tree/CHANGELOG" | grep -c '^>')"
    # where the locale is not installed, too: perl's warning about it is
    # neither taken for the complaint nor shown
    check_fails "configure refuses the CHANGELOG" "$work/changelog.log" \
        env LANG=xx_XX.UTF-8 LC_ALL=xx_XX.UTF-8 LANGUAGE=xx cmake -S "$tree" --preset release
    check_has "and gives dpkg-parsechangelog's reason" "$work/changelog.log" "badly formatted"
    check_lacks "and no warning about the locale" "$work/changelog.log" "$locale_warning"
}

# what perl, bash and the C library's users say of a locale they cannot set
locale_warning="[Ss]etting locale failed|setlocale|cannot change locale"
step locale "reproducible" "tree;release;release-packages" "the package workflow where LANG and LC_ALL name a locale that is not installed, and where they name a translated one, gives the same packages as under C.UTF-8"
step_locale() {
    need localedef
    need_package locales
    local name tree log f differ env=()
    linux_packages
    # French, which GNU ld, dpkg and git speak, made from the machine's
    # locale sources into a folder of CI's own
    mkdir -p "$work/locales"
    localedef -i fr_FR -f UTF-8 "$work/locales/fr_FR.UTF-8" ||
        fail "localedef cannot make fr_FR.UTF-8 (apt-get install locales)"
    for name in missing translated; do
        case $name in
        missing) env=(LANG=xx_XX.UTF-8 LC_ALL=xx_XX.UTF-8 LANGUAGE=xx) ;;
        translated) env=("LOCPATH=$work/locales" LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr) ;;
        esac
        tree=$(clone "locale-$name")
        log=$work/locale-$name.log
        (cd "$tree" && env "${env[@]}" cmake --workflow --preset package) >"$log" 2>&1 ||
            fail "the package workflow under ${env[*]}" "$(tail -n 40 "$log")"
        echo "ok: the package workflow passes under ${env[*]}"
        check_lacks "no tool warned about the locale" "$log" "$locale_warning"
        check_lacks "the layout's check read the link map" "$log" "is not a link map"
        differ=0
        while IFS= read -r f; do
            if same_bytes "build/release/packages/$f" "$tree/build/release/packages/$f"; then
                sha256sum "$tree/build/release/packages/$f"
            else
                differ=1
            fi
        done <build/release/package-files
        [ $differ = 0 ] || fail "the packages made under ${env[*]} differ from those made under C.UTF-8 (above)"
    done
}

step uncommitted "package" "tree" "packing a release whose version and CHANGELOG are not committed stops, naming the files"
step_uncommitted() {
    need dpkg-deb rpmbuild
    local tree v next
    tree=$(clone uncommitted)
    v=$(cmake -DFILE=CMakeLists.txt -P cmake/version.cmake)
    next=${v%.*}.$((${v##*.} + 1))
    sed -i "s/^project(daydate VERSION $v/project(daydate VERSION $next/" "$tree/CMakeLists.txt"
    { printf 'daydate (%s) unstable; urgency=medium\n\n  * A release.\n\n -- %s  %s\n\n' \
          "$next" "The daydate authors <daydate@daydate.invalid>" "$(date -R)"
      cat CHANGELOG; } >"$tree/CHANGELOG"
    (
        cd "$tree"
        check_fails "the package workflow with uncommitted changes fails" "$work/uncommitted.log" \
            cmake --workflow --preset package
        check_has "it names CMakeLists.txt" "$work/uncommitted.log" "^ *CMakeLists\.txt$"
        check_has "it names CHANGELOG" "$work/uncommitted.log" "^ *CHANGELOG$"
        check_has "it says why" "$work/uncommitted.log" "changes that are not committed"
        check "no package of the uncommitted version was made" "" \
            "$(find build/release/packages -maxdepth 1 -name "*$next*" 2>/dev/null)"
        # the test workflow, which packs nothing, still runs
        cmake --workflow --preset test >/dev/null
        echo "ok: the test workflow runs on the uncommitted tree"
    )
}

step commit-time "reproducible" "tree" "a package made after a later commit records that commit's time"
step_commit-time() {
    need dpkg-deb rpm rpmbuild
    local tree later stamp
    tree=$(clone commit-time)
    (
        cd "$tree"
        unset SOURCE_DATE_EPOCH
        release
        cmake --build build/release --target package >/dev/null
        later=$(( $(git log -1 --format=%ct) + 86400 ))
        GIT_COMMITTER_DATE="@$later +0000" GIT_AUTHOR_DATE="@$later +0000" \
            git -c user.name=ci -c user.email=ci@daydate.invalid commit -q --allow-empty -m later
        cmake --build build/release --target package >/dev/null
        stamp=$(TZ=UTC0 date -d "@$later" '+%Y-%m-%d %H:%M:%S')
        first_time() { TZ=UTC0 tar -tv --full-time | head -n 1 | awk '{print $4 " " $5}'; }
        check "the .rpm's build time is the later commit's" "$later" \
            "$(rpm -qp --qf '%{BUILDTIME}' "$(rpm_file)")"
        check "the tarball's times are the later commit's" "$stamp" "$(gzip -dc "$(tarball)" | first_time)"
        check "the .deb's times are the later commit's" "$stamp" \
            "$(dpkg-deb --fsys-tarfile "$(deb)" | first_time)"
    )
}

step deb "install" "tree;release;release-packages" "the .deb installed with apt: the suite and the manual page, then removed"
step_deb() {
    need apt-get man
    linux_packages
    apt_install "./$(deb)"
    check "apt installs daydate as /usr/bin/daydate" /usr/bin/daydate "$(command -v daydate)"
    check "the installed daydate converts 10" 1.02.2006 "$(echo 10 | daydate)"
    suite_on /usr/bin/daydate
    man -P cat daydate >"$work/man.txt"
    check_has "man daydate shows the manual page" "$work/man.txt" "turn a day number into a date"
    apt remove -y daydate
    check "removing the package leaves neither daydate nor its manual page" "" \
        "$(command -v daydate; man -w daydate 2>/dev/null)"
}

step rpm "install;package" "tree;release;release-packages" "the .rpm and the source RPM: rpmlint, their fields and folders, the .deb's program, installed into an rpm root"
step_rpm() {
    need rpm rpmlint rpm2cpio cpio dpkg-parsechangelog
    need_package python3-license-expression
    local file root=$work/rpm-root unpacked=$work/rpm-deb report licence notices source_rpm entry
    linux_packages
    file=$(rpm_file)
    source_rpm=$(packaged release '\.src\.rpm$')
    report=$(rpmlint -c packaging/rpmlint.toml -r packaging/rpmlintrc "$file" "$source_rpm" || true)
    echo "$report"
    [ -n "$report" ] || fail "rpmlint printed nothing on $file and $source_rpm"
    # every error but the missing signature, which needs the publisher's key
    check "rpmlint finds no error on either but the missing signature" "" \
        "$(grep ' E: ' <<<"$report" | grep -v ' E: no-signature$' || true)"
    check "rpmlint checked both packages" 2 "$(grep -c ' E: no-signature$' <<<"$report")"
    # the licence: daydate's and that of each body that the notices name, an
    # expression that SPDX's list and python3-license-expression take
    dpkg-deb -x "$(deb)" "$unpacked"
    notices=$(tar -xzOf "$(tarball)" --wildcards '*/share/doc/daydate/THIRD-PARTY-NOTICES')
    licence="MIT$(sed -n 's/^   Licence: *\(.*\)$/ AND \1/p' <<<"$notices" | tr -d '\n')"
    check "the .rpm's name, version, release, architecture, licence, packager and URL" \
        "daydate $(version release) 1 $(uname -m) $licence|$(dpkg-deb -f "$(deb)" Maintainer)|$(setting release DAYDATE_HOMEPAGE)" \
        "$(rpm -qp --qf '%{NAME} %{VERSION} %{RELEASE} %{ARCH} %{LICENSE}|%{PACKAGER}|%{URL}' "$file")"
    tests/ci/check-licence "$(rpm -qp --qf '%{LICENSE}' "$file")"
    check_fails "python3-license-expression refuses a licence that SPDX does not know" \
        "$work/licence.log" tests/ci/check-licence "MIT AND Not-A-Licence"
    # shellcheck disable=SC2016    # dpkg-query's own format
    check "the .rpm says it bundles the C library and the C++ runtime, by their Debian versions" \
        "$(printf 'bundled(glibc) = %s\nbundled(libgcc) = %s\nbundled(libstdc++) = %s' \
               "$(dpkg-query -W -f='${source:Version}' "libc6-dev:$(dpkg --print-architecture)")" \
               "$(dpkg-query -W -f='${source:Version}' "libstdc++-$(${CXX:-c++} -dumpversion)-dev:$(dpkg --print-architecture)")" \
               "$(dpkg-query -W -f='${source:Version}' "libstdc++-$(${CXX:-c++} -dumpversion)-dev:$(dpkg --print-architecture)")")" \
        "$(rpm -qp --provides "$file" | grep '^bundled(' | sort)"
    entry=$(dpkg-parsechangelog -l CHANGELOG -S Maintainer)
    check "the .rpm's %changelog starts with the CHANGELOG's top entry" \
        "* $(date -u -d "$(dpkg-parsechangelog -l CHANGELOG -S Date)" '+%a %b %d %Y') $entry - $(version release)-1" \
        "$(rpm -qp --changelog "$file" | head -n 1)"
    check "the .rpm's %changelog holds every change of the CHANGELOG" \
        "$(grep -c '^  \* ' CHANGELOG)" "$(rpm -qp --changelog "$file" | grep -c '^- ')"
    check "the licence and the notices are the .rpm's %license files" \
        "/usr/share/doc/daydate/LICENSE /usr/share/doc/daydate/THIRD-PARTY-NOTICES " \
        "$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$file" | sed -n 's/^[a-z]*l[a-z]* //p' | tr '\n' ' ')"
    # the source RPM: the rpm recipe and the source tarball, with the same header
    check "the source RPM holds the rpm recipe and the source tarball" \
        "daydate-$(version release).tar.gz daydate.rpm-recipe " \
        "$(rpm -qlp "$source_rpm" | sort | tr '\n' ' ')"
    rpm2cpio "$source_rpm" | (mkdir -p "$work/source-rpm" && cd "$work/source-rpm" && cpio -idm --quiet)
    cmp "$work/source-rpm/daydate-$(version release).tar.gz" "$(source_tarball)" ||
        fail "the source RPM's tarball differs from $(source_tarball)"
    check "the source RPM's licence, URL, packager and changelog are the .rpm's" \
        "$(rpm -qp --qf '%{LICENSE}|%{URL}|%{PACKAGER}' --changelog "$file")" \
        "$(rpm -qp --qf '%{LICENSE}|%{URL}|%{PACKAGER}' --changelog "$source_rpm")"
    check "the rpm recipe names what the .rpm bundles" \
        "$(rpm -qp --provides "$file" | grep '^bundled(' | sort)" \
        "$(sed -n 's/^Provides: *//p' "$work/source-rpm/daydate.rpm-recipe" | sort)"
    check "the only folders that the .rpm owns are its own" "/usr/share/doc/daydate
/usr/share/doc/daydate/doc" \
        "$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$file" | sed -n 's/^d[^ ]* //p')"
    # without the documents, the licence and the notices still install
    mkdir -p "$root-nodocs"
    as_root rpm --root "$root-nodocs" --initdb
    as_root rpm --root "$root-nodocs" -i --nodeps --excludedocs "$file"
    check "rpm -i --excludedocs installs the program, the licence and the notices, and no document" \
        "/usr/bin/daydate /usr/share/doc/daydate/LICENSE /usr/share/doc/daydate/THIRD-PARTY-NOTICES " \
        "$(cd "$root-nodocs" && find usr -type f | sed 's|^|/|' | sort | tr '\n' ' ')"
    mkdir -p "$root"
    as_root rpm --root "$root" --initdb
    as_root rpm --root "$root" -i --nodeps "$file"
    cmp "$root/usr/bin/daydate" "$unpacked/usr/bin/daydate" ||    # stripped once, by CPack
        fail "the .rpm's program differs from the .deb's"
    [ -f "$root/usr/share/man/man1/daydate.1.gz" ] || fail "the .rpm installs no manual page"
    suite_on "$root/usr/bin/daydate"
}

step source-rpm "package;reproducible" "tree;release;release-packages" "rpmbuild --rebuild of the source RPM: its build passes the suite, and its .rpm holds the same program, notices and header"
step_source-rpm() {
    need rpmbuild rpm2cpio cpio
    local top=$work/rebuild log=$work/rebuild.log rebuilt unpacked=$work/rebuilt
    linux_packages
    rpmbuild --rebuild --nodeps --define "_topdir $top" "$(packaged release '\.src\.rpm$')" >"$log" 2>&1 ||
        fail "rpmbuild --rebuild $(packaged release '\.src\.rpm$')" "$(tail -n 40 "$log")"
    check_has "the rebuild ran the suite, and it passed" "$log" "^100% tests passed, 0 tests failed out of [1-9]"
    rebuilt=$top/RPMS/$(uname -m)/daydate-$(version release)-1.$(uname -m).rpm
    [ -f "$rebuilt" ] || fail "rpmbuild --rebuild made no $rebuilt" "$(tail -n 20 "$log")"
    mkdir -p "$unpacked"
    rpm2cpio "$rebuilt" | (cd "$unpacked" && cpio -idm --quiet)
    suite_on "$unpacked/usr/bin/daydate"
    dpkg-deb -x "$(deb)" "$unpacked/deb"
    cmp "$unpacked/usr/bin/daydate" "$unpacked/deb/usr/bin/daydate" ||
        fail "the rebuilt program differs from the .deb's"
    echo "ok: the rebuilt program is the .deb's, byte for byte"
    cmp "$unpacked/usr/share/doc/daydate/THIRD-PARTY-NOTICES" \
        <(tar -xzOf "$(tarball)" --wildcards '*/share/doc/daydate/THIRD-PARTY-NOTICES') ||
        fail "the rebuilt .rpm's THIRD-PARTY-NOTICES differs from the tarball's"
    echo "ok: the rebuilt .rpm's THIRD-PARTY-NOTICES is the tarball's"
    check "the rebuilt .rpm's licence, URL, packager and what it bundles are the .rpm's" \
        "$(rpm -qp --qf '%{LICENSE}|%{URL}|%{PACKAGER}\n' --provides "$(rpm_file)" | grep -v '^daydate')" \
        "$(rpm -qp --qf '%{LICENSE}|%{URL}|%{PACKAGER}\n' --provides "$rebuilt" | grep -v '^daydate')"
}

step zip "windows;package" "tree;win32;cyclonedx" "the Windows .zip: the tested daydate.exe, the Windows guide, licence, changelog and notices in CR LF, SHA256SUMS"
step_zip() {
    need node i686-w64-mingw32-g++-win32
    need_package python3-debian
    local unpacked=$work/zip text archive notices top folder gcc
    windows_package
    mkdir -p "$unpacked"
    archive=$PWD/$(zip)
    top=daydate-$(version win32)-win32         # the folder that the .zip unpacks into
    folder=$unpacked/$top
    (cd "$unpacked" && cmake -E tar xf "$archive")
    check "the .zip's files, in one folder" \
        "./$top ./$top/CHANGELOG.txt ./$top/LICENSE.txt ./$top/README.txt ./$top/SECURITY.txt ./$top/THIRD-PARTY-NOTICES.txt ./$top/daydate.exe " \
        "$(cd "$unpacked" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')"
    cmp "$folder/daydate.exe" build/win32/daydate.exe || fail "the .zip's daydate.exe is not the tested one"
    check_has "the .zip's README.txt is the guide for Windows users" "$folder/README.txt" "^PowerShell"
    notices=$folder/THIRD-PARTY-NOTICES.txt
    notices_name "$notices" "The GCC runtime libraries" \
        "The MinGW-w64 runtime (mingw-w64-crt) $(dpkg-query -W -f='${Version}' mingw-w64-i686-dev | cut -d- -f1)"
    for text in "Zope Public License" "Lucent Technologies" "David M\. Gay" \
                "GCC Runtime Library Exception" "DISCLAIMS ALL WARRANTIES" "daydate-$(version win32)\.tar\.gz" \
                "under the MIT licence \(LICENSE\.txt\)"; do
        check_has "THIRD-PARTY-NOTICES.txt holds $text" "$notices" "$text"
    done
    check_lacks "the Windows notices name no C library that daydate.exe does not hold" "$notices" \
        "The GNU C Library"
    # the GCC runtime of MinGW-w64 is built from Debian's gcc-12, which its Built-Using names
    check_has "the Windows notices name the source that the GCC runtime was built from" "$notices" \
        "^ *apt-get source $(dpkg-query -W -f='${Built-Using}' "$(dpkg -S "$(realpath "$(i686-w64-mingw32-g++-win32 -print-libgcc-file-name)")" |
                                cut -d: -f1)" | sed -n 's/^\(gcc-[0-9]*\) (= \([^)]*\)).*/\1=\2/p' | sed 's/[.+]/\\&/g'), or"
    sums_check win32
    sbom_check "$(zip)" "$notices"
    check_has "the SBOM names the MinGW-w64 runtime by its Debian source package" "$(zip).cdx.json" \
        "\"purl\" : \"pkg:deb/debian/mingw-w64@$(literal "$(dpkg-query -W -f='${source:Version}' mingw-w64-i686-dev)")\?arch=source&distro=$(distro)\""
    # the GCC runtime of MinGW-w64 is built from GCC's own source, which its
    # package's Built-Using names: gcc-12, by that version
    gcc=$(dpkg-query -W -f='${Built-Using}' gcc-mingw-w64-i686-win32 | grep -o 'gcc-[0-9]* (= [^)]*)')
    check "the SBOM names the GCC runtime by the source that it is built from, $gcc: name version purl" \
        "${gcc%% *} $(sed 's/.*= //; s/)//' <<<"$gcc") pkg:deb/debian/${gcc%% *}@$(sed 's/.*= //; s/)//; s/+/%2B/g' <<<"$gcc")?arch=source&distro=$(distro)" \
        "$(python3 -c '
import json, sys
for c in json.load(open(sys.argv[1]))["components"]:
    if c["bom-ref"] == "gcc":
        print(c["name"], c["version"], c["purl"])' "$(zip).cdx.json")"
    tests/ci/check-buildinfo record "$(packaged win32 '\.build-record$')"
    check "the .zip's record of the build is for the .zip alone" "$(basename "$(zip)")" \
        "$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$(packaged win32 '\.build-record$')")"
    check "no file of the .zip's folder is a Debian .buildinfo" "" "$(grep '\.buildinfo$' build/win32/package-files || true)"
    check_has "SECURITY.txt names the contact setting" "$folder/SECURITY.txt" \
        "^Contact: $(literal "$(setting win32 DAYDATE_CONTACT)")"$'\r'"\$"
    for text in README LICENSE CHANGELOG THIRD-PARTY-NOTICES SECURITY; do
        [ -s "$folder/$text.txt" ] || fail "the .zip's $text.txt is empty"
        check "every line of $text.txt ends in CR LF" 0 "$(grep -vc $'\r$' "$folder/$text.txt")"
    done
}

step guide "windows" "tree;win32" "the Windows guide: its Command Prompt lines, run under Wine's cmd in the unpacked .zip, write what it shows, and it fits in 80 columns"
step_guide() {
    need wine python3
    local downloads=$work/guide archive folder guide wrong=$work/wrong-guide.txt
    windows_package
    archive=$(zip)
    folder=$downloads/daydate-$(version win32)-win32
    mkdir -p "$downloads"
    cp "$archive" build/win32/packages/SHA256SUMS "$downloads/"
    (cd "$downloads" && cmake -E tar xf "${archive##*/}")
    guide=$folder/README.txt
    check "every line of the guide fits in 80 columns" "" "$(tr -d '\r' <"$guide" | awk 'length > 80')"
    export WINEPREFIX=$work/wineprefix
    tests/ci/check-guide "$guide" "$folder"
    # the first date that a Command Prompt line writes, made wrong
    sed '0,/^\( *\)1\.02\.2006\r$/s//\12.02.2006\r/' "$guide" >"$wrong"
    check "the wrong guide differs from the guide in one line" 1 "$(diff "$guide" "$wrong" | grep -c '^>')"
    check_fails "check-guide fails on a guide that shows a wrong date" "$work/wrong-guide.log" \
        tests/ci/check-guide "$wrong" "$folder"
    check_has "and names the line" "$work/wrong-guide.log" "^  expected: \['2\.02\.2006'\]"
}

step win32-no-wine "windows;configure" "tree" "without Wine the win32 preset configures and builds; the suite fails saying what to install"
step_win32-no-wine() {
    need wine i686-w64-mingw32-g++-win32 unshare
    local build=build/win32-no-wine log=$work/win32-no-wine.log
    without wine cmake --preset win32 -B "$build" >/dev/null
    without wine cmake --build "$build" >/dev/null
    werror "$build"
    check_fails "without Wine the win32 suite fails, as it cannot run" "$log" \
        without wine ctest --test-dir "$build" --output-on-failure
    check_has "it says what to install" "$log" \
        "^the suite runs daydate.exe under Wine, which is missing: .*apt-get install wine"
    check_has "the checks that need no Wine pass" "$log" "daydate.Standalone .* Passed"
}

step wasi "wasi" "tree;wasi" "the WebAssembly module: the suite under Node.js's WASI and under the page's host, its imports and size, its packages and SHA256SUMS"
step_wasi() {
    need node
    local log=build/wasi/Testing/Temporary/LastTest.log
    packed_by wasi
    werror build/wasi
    check_has "the suite measured the module's memory" "$log" \
        "test_blanks_before_the_number_take_no_memory .* ok$"
    check "the suite skipped the two cases of a closed descriptor, saying why" 2 \
        "$(grep -cE "_closed_standard_(in|out)put .* skipped .Node\.js opens a closed standard descriptor" "$log")"
    check_has "the module imports only WASI's preview 1" "$log" \
        "daydate\.wasm: [0-9]+ bytes; imports [0-9]+ functions, all from wasi_snapshot_preview1"
    check "the suite ran every group under the page's WASI host too (host.GROUP)" \
        "$(python3 tests/blackbox.py --list | sed 's/^/host./' | sort)" \
        "$(sed -n 's/^[0-9]*\/[0-9]* Testing: \(host\..*\)$/\1/p' "$log" | sort)"
    check "which skipped the four cases of a closed, unreadable or full descriptor, saying why" 4 \
        "$(grep -cE "_(closed_standard_(in|out)put|unreadable_standard_input|full_device) .* skipped .the page's WASI host gives" "$log")"
    sums_check wasi
}

step wasi-zip "wasi;package" "tree;wasi;cyclonedx" "the WebAssembly .zip: the tested module, a README for its runtimes, the licence, the notices of what the link took in"
step_wasi-zip() {
    need node
    need_package python3-debian
    local unpacked=$work/wasi-zip archive top notices runtime text page
    wasi_packages
    archive=$PWD/$(wasi_zip)
    top=$(basename "$archive" .zip)
    mkdir -p "$unpacked"
    (cd "$unpacked" && cmake -E tar xf "$archive")
    check "the .zip's files, in one folder" \
        "./$top ./$top/LICENSE ./$top/README.md ./$top/SECURITY.md ./$top/THIRD-PARTY-NOTICES ./$top/daydate.html ./$top/daydate.wasm " \
        "$(cd "$unpacked" && find . -mindepth 1 | sort | tr '\n' ' ')"
    cmp "$unpacked/$top/daydate.wasm" build/wasi/daydate.wasm || fail "the .zip's daydate.wasm is not the tested one"
    cmp "$unpacked/$top/daydate.html" build/wasi/daydate.html || fail "the .zip's daydate.html is not the tested one"
    page=$(packaged wasi '\.html$')
    cmp "$page" build/wasi/daydate.html || fail "the release's ${page##*/} is not the tested daydate.html"
    echo "ok: the .zip's daydate.html and the release's ${page##*/} are the tested page"
    sbom_check "$page" "$unpacked/$top/THIRD-PARTY-NOTICES"
    cmp "$unpacked/$top/LICENSE" LICENSE || fail "the .zip's LICENSE is not daydate's"
    sbom_check "$archive" "$unpacked/$top/THIRD-PARTY-NOTICES"
    tests/ci/check-buildinfo record "$(packaged wasi '\.build-record$')"
    for runtime in "wasmtime daydate.wasm" "wasmer run daydate.wasm" "wasmedge daydate.wasm"; do
        check_has "the README says how to run it, untested: $runtime" "$unpacked/$top/README.md" \
            "^echo 10 \| $(literal "$runtime") .*# .*\buntested\b"
    done
    check_has "the README names the hosts that are tested" "$unpacked/$top/README.md" \
        "^daydate is tested under Node\.js's WASI \(\`node:wasi\`\) and under the page's host"
    check_has "the README says how to run it under Node.js" "$unpacked/$top/README.md" \
        "^npm install -g \./daydate-VERSION\.tgz( |$)"
    notices=$unpacked/$top/THIRD-PARTY-NOTICES
    notices_name "$notices" "The WASI C library (wasi-libc) $(upstream wasi-libc)" \
        "The LLVM C++ runtime (libc++, libc++abi) $(upstream libc++-14-dev-wasm32)" \
        "LLVM's compiler runtime (compiler-rt builtins) $(upstream libclang-rt-14-dev-wasm32)"
    check_has "the notices name wasi-libc's files" "$notices" "Linked in: +crt1-command\.o, libc\.a$"
    for text in "Copyright (C) 2005-2019 Rich Felker" "The above copyright notice and this permission notice shall be included" \
                "Copyright (c) 2015-2017 Nuxi" "Redistributions in binary form must reproduce" \
                "University of Illinois/NCSA" "The compiler_rt library is dual licensed" \
                "The libc++ and libc++abi libraries are each dual licensed" \
                "apt-get source wasi-libc=" "daydate-$(version wasi).tar.gz"; do
        check_has "THIRD-PARTY-NOTICES holds $text" "$notices" "$(literal "$text")"
    done
    check_lacks "the module's notices name no code that it does not hold" "$notices" \
        "GNU C Library|GCC runtime|MinGW"
    check_has "SECURITY.md names the contact setting" "$unpacked/$top/SECURITY.md" \
        "^Contact: $(literal "$(setting wasi DAYDATE_CONTACT)")\$"
    for text in README.md LICENSE THIRD-PARTY-NOTICES SECURITY.md; do
        check "$text ends its lines in LF alone" 0 "$(grep -c $'\r$' "$unpacked/$top/$text" || true)"
    done
}

# npm_command COMMAND WHO: the installed npm package's command, under the
# Node.js that the PATH finds, converts 10, writes nothing else, exits with
# the module's status and says why where the line cannot be written, and
# passes the suite; WHO names it in what the checks say
npm_command() {
    local command=$1 who=$2 status=0
    echo 10 | "$command" >"$work/npm.out" 2>"$work/npm.err"
    check "$who converts 10" 1.02.2006 "$(cat "$work/npm.out")"
    check "and writes nothing on standard error" "" "$(cat "$work/npm.err")"
    echo 10 | "$command" >/dev/full 2>"$work/npm.err" || status=$?
    check "$who exits with the module's status where the line cannot be written" 1 "$status"
    check_has "and says why" "$work/npm.err" "^daydate: cannot write standard output: No space left on device$"
    suite_on --node-wasi -- "$command"
}

step npm "wasi;install" "tree;wasi;cyclonedx" "the npm package: its files, version, licence and SBOM, installed by npm install -g into a prefix of its own, the suite on its daydate command"
step_npm() {
    need node npm
    need_package python3-license-expression
    local prefix=$work/npm tgz name licence
    wasi_packages
    tgz=$(npm_package)
    name=${tgz##*/}
    check "the npm package's files" \
        "package/LICENSE package/README.md package/SECURITY.md package/THIRD-PARTY-NOTICES package/daydate.cjs package/daydate.html package/daydate.wasm package/launch.cjs package/package.json " \
        "$(tar -tzf "$tgz" | sort | tr '\n' ' ')"
    check "its package.json gives the project's version and the command" "$(version wasi) daydate.cjs" \
        "$(tar -xzOf "$tgz" package/package.json | node -e 'const p = JSON.parse(require("fs").readFileSync(0)); console.log(p.version, p.bin.daydate)')"
    tar -xzOf "$tgz" package/daydate.wasm | cmp - build/wasi/daydate.wasm || fail "the npm package's daydate.wasm is not the tested one"
    tar -xzOf "$tgz" package/daydate.html | cmp - build/wasi/daydate.html || fail "the npm package's daydate.html is not the tested one"
    tar -xzOf "$tgz" package/SECURITY.md | cmp - build/wasi/SECURITY.md ||
        fail "the npm package's SECURITY.md is not the build's, with the publisher's address"
    tar -xzOf "$tgz" package/THIRD-PARTY-NOTICES | cmp - build/wasi/THIRD-PARTY-NOTICES ||
        fail "the npm package's THIRD-PARTY-NOTICES is not the build's"
    # its licence: daydate's and that of each body of code that the notices
    # name, each once, as one SPDX expression
    licence=$(tar -xzOf "$tgz" package/package.json | node -e 'console.log(JSON.parse(require("fs").readFileSync(0)).license)')
    check "its package.json's licence is daydate's AND each one that the notices name" \
        "$(sed -n 's/^   Licence: *//p' build/wasi/THIRD-PARTY-NOTICES |
           sed 's/ AND /\n/g' | awk 'BEGIN { print "MIT" } !seen[$0]++ && $0 != "MIT"' | paste -sd'|' | sed 's/|/ AND /g')" \
        "$licence"
    tests/ci/check-licence "$licence"
    # its SBOM stands beside it, as the other packages' do
    sbom_check "$tgz" build/wasi/THIRD-PARTY-NOTICES
    # as a user installs it, with nothing from the registry
    (cd "${tgz%/*}" && npm install -g --prefix "$prefix" --offline --no-audit --no-fund "./$name")
    [ -x "$prefix/bin/daydate" ] || fail "npm install -g put no daydate command into $prefix/bin"
    npm_command "$prefix/bin/daydate" "the installed daydate"
    check_has "the suite skipped the case of memory, saying why" "$work/suite.log" \
        "take_no_memory .* skipped .the memory of the process is Node\.js's"
    npm uninstall -g --prefix "$prefix" daydate
    check "npm uninstall takes the command away again" "" "$(find "$prefix" -name 'daydate*')"
}

step page "wasi;browser" "tree;wasi;puppeteer" "the page daydate.html in headless Chromium: the field \"Day number\" by keyboard, the <output>, one file that asks for no other, its module the tested one"
step_page() {
    need node /usr/bin/chromium
    local log=$work/page-test.log
    wasi
    DAYDATE_PAGE=build/wasi/daydate.html DAYDATE_MODULE=build/wasi/daydate.wasm \
        node --test tests/page-test.cjs >"$log" 2>&1 || fail "the tests of the page" "$(cat "$log")"
    grep -E '^(not )?ok ' "$log"
    check "every test of the page passed" 0 "$(sed -n 's/^# fail //p' "$log")"
    check_has "and there were tests" "$log" "^# pass [1-9]"
    echo "ok: the page is $(wc -c <build/wasi/daydate.html) bytes, daydate.wasm $(wc -c <build/wasi/daydate.wasm)"
}

step page-suite "wasi;browser" "tree;wasi;puppeteer" "the suite through the page in headless Chromium: each case by daydate.run in daydate.html, loaded from its file: URL, with no request and no error"
step_page-suite() {
    need node /usr/bin/chromium
    local log=$work/page-suite.log start
    wasi
    start=$(date +%s)
    node tests/page-run.cjs --page build/wasi/daydate.html -- \
        python3 tests/blackbox.py --page-host --module-memory -- node tests/page-run.cjs >"$log" 2>&1 ||
        fail "the suite through the page" "$(tail -n 60 "$log")"
    echo "ok: the suite passes through the page in $(( $(date +%s) - start )) s: $(grep -E '^(OK|FAILED)' "$log")"
    check_has "every run went through the page, which asked for nothing and made no error" "$log" \
        "^page-run: [1-9][0-9]* runs in [1-9][0-9]* tabs of daydate\.html in Chromium .*; requests and errors of the page: 0\$"
    grep '^page-run:' "$log"
    check "the suite skipped the four cases of a closed, unreadable or full descriptor, saying why" 4 \
        "$(grep -cE "_(closed_standard_(in|out)put|unreadable_standard_input|full_device) .* skipped .the page's WASI host gives" "$log")"
    check_has "the page reported the module's memory" "$log" "test_blanks_before_the_number_take_no_memory .* ok\$"
}

step screenshots "wasi;browser" "tree;wasi;puppeteer" "doc/'s screenshots of the page at 390 and 1200 px are the page as it is, rendered again by tools/screenshots --check"
step_screenshots() {
    need node /usr/bin/chromium /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    wasi
    tools/screenshots --check build/wasi/daydate.html
}

setup debian-node tree "Debian 12's own Node.js 18, unpacked into build/debian-node without installing it"
setup_debian-node() {
    need apt-get dpkg-deb unshare
    tests/debian-node "$tree_root/build/debian-node"
}

step node18 "wasi;install" "tree;wasi;debian-node" "the npm package's daydate command under Debian 12's own Node.js 18: the suite on it"
step_node18() {
    local prefix=$work/npm node18 tgz
    need npm
    node18=$tree_root/build/debian-node/bin
    tgz=$(npm_package)
    check "Debian's node is Node.js 18" v18 "$("$node18/node" --version | cut -d. -f1)"
    # installed by the machine's npm; run by Debian's node, which the
    # command's #!/usr/bin/env node finds first on the PATH
    (cd "${tgz%/*}" && npm install -g --prefix "$prefix" --offline --no-audit --no-fund "./${tgz##*/}" >/dev/null)
    export PATH=$node18:$PATH
    check "the command's node is Debian's" "$node18/node" "$(command -v node)"
    npm_command "$prefix/bin/daydate" "under Node.js 18 the installed daydate"
}

step wasi-bytes "wasi;reproducible" "tree;wasi" "the same module and packages from a second clone: another folder, umask, time zone, locale, and a wasm-opt on the PATH"
step_wasi-bytes() {
    need clang++-14 node npm diffoscope
    local second stand_in=$work/stand-in f differ=0
    wasi_packages
    second=$(clone wasi-second)
    # clang would run binaryen's wasm-opt after the link, were it installed
    mkdir -p "$stand_in"
    printf '#!/bin/sh\necho "wasm-opt $*" >>%s/ran\nexit 1\n' "$stand_in" >"$stand_in/wasm-opt"
    chmod +x "$stand_in/wasm-opt"
    (
        cd "$second"
        umask 002
        TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8 PATH=$stand_in:$PATH wasi_packages
    )
    check "no build ran the wasm-opt on the PATH" "" "$(cat "$stand_in/ran" 2>/dev/null)"
    while IFS= read -r f; do
        if same_bytes "$f" "$second/$f"; then sha256sum "$f"; else differ=1; fi
    done < <(echo build/wasi/daydate.wasm; sed 's|^|build/wasi/packages/|' build/wasi/package-files)
    [ $differ = 0 ] || fail "a second build gave other bytes (above)"
}

step reproducible "reproducible" "tree;release;release-packages;win32;wasi" "the same bytes from a second build: another folder, umask, time zone and locale"
step_reproducible() {
    need diffoscope
    local second f differ=0
    packed
    second=$(clone second)
    (
        cd "$second"
        umask 002
        export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8
        packed
    )
    while IFS= read -r f; do
        if same_bytes "$f" "$second/$f"; then sha256sum "$f"; else differ=1; fi
    done < <(shipped)
    [ $differ = 0 ] || fail "a second build gave other bytes (above)"
}

# The preset workflow linux-ARCH for a target of cross_targets (above): the
# suite under qemu-user, then its packages: their names and fields, the
# runtime it links and the notices, lintian and rpmlint, a static program for
# its machine, and the same bytes from a second build in another clone.
cross_step() {
    local arch=$1 gnu released rpm_arch machine class elf build log v bits runtime libc sysroot gcc
    local expected emulator deb rpmf unpacked notices second f differ=0 report hidden triplet
    read -r _ gnu released rpm_arch machine class elf < <(cross_targets | awk -v a="$arch" '$1 == a')
    need lintian rpmlint readelf dpkg-deb dpkg-genbuildinfo rpm
    need_package python3-debian
    [ -n "$gnu" ] || fail "cross_targets has no row for $arch"
    build=build/linux-$arch
    log=build/linux-$arch.log
    packed_by "linux-$arch"
    werror "$build"
    v=$(version "linux-$arch")

    # what it links: where Debian 12 releases the target, the runtime that
    # tools/sysroot downloaded into the build folder and nothing else; where
    # not, the cross compiler's, whose Built-Using names the glibc it was
    # built from
    bits=${class#ELF}
    expected="daydate: linking without link/hotpath.ld: it was made for $(layout_targets), and this build is for $bits-bit $machine"
    if [ "$released" = yes ]; then
        runtime=debian
        sysroot=$PWD/$build/sysroot
        libc=$(awk -F'\t' '$1 == "libc6-dev" { print $3 " (= " $4 ")" }' "$sysroot/packages")
        [ -n "$libc" ] || fail "$sysroot/packages names no libc6-dev"
        check "linux-$arch links the runtime of its sysroot alone" "" \
            "$(grep -oE '(^| )/[^ ()]+\.(a|o)\b' "$build/daydate.map" | sed 's/^ //' | sort -u |
               grep -v -e "^$sysroot/root/" -e "^$PWD/$build/" || true)"
        gcc=$(awk -F'\t' '$1 ~ /^libstdc\+\+-[0-9]+-dev$/ { print $3 " (= " $4 ")" }' "$sysroot/packages")
        expected="daydate: linking Debian's runtime for $arch: $(awk -F'\t' \
            '$1 == "libc6-dev" || $1 ~ /^libstdc\+\+-[0-9]+-dev$/ { print $1 " " $2 }' "$sysroot/packages" |
            paste -sd, | sed 's/,/, /g')
$expected"
    else
        runtime=cross
        libc=$(dpkg-query -W -f='${Built-Using}' "libc6-dev-$arch-cross" | tr ',' '\n' |
               sed -n 's/^ *\(glibc (= [^)]*)\)$/\1/p')
        [ -n "$libc" ] || fail "libc6-dev-$arch-cross names no glibc in its Built-Using"
        expected="daydate: linking the cross compiler's own C and C++ runtime: Debian 12 releases none for $arch
$expected"
    fi
    echo "linux-$arch links the $runtime runtime, $libc"
    check "linux-$arch: the configure messages of a fallback" "$expected" "$(fallbacks "$log")"
    emulator=$(grep -o '"[^"]*/qemu-[a-z0-9_]*-static"' "$build/tests/CTestTestfile.cmake" | sort -u | tr -d '"')
    check "linux-$arch's suite ran under qemu-user" yes \
        "$([ -x "$emulator" ] && grep -q "^100% tests passed" "$log" && echo yes)"

    # the packages, named for the target
    check "linux-$arch's package files" \
        "$(printf '%s\n' "daydate-$v-1.$rpm_arch.rpm" "daydate-$v-1.$rpm_arch.rpm.cdx.json" \
               "daydate-$v-linux-$machine.tar.gz" "daydate-$v-linux-$machine.tar.gz.cdx.json" \
               "daydate-$v.tar.gz" "daydate_${v}_$arch.buildinfo" "daydate_${v}_$arch.deb" \
               "daydate_${v}_$arch.deb.cdx.json" SHA256SUMS)" \
        "$(cat "$build/package-files")"
    sums_check "linux-$arch"
    deb=$(deb "linux-$arch")
    rpmf=$(packaged "linux-$arch" '\.rpm$')
    check "the .deb's Architecture" "$arch" "$(dpkg-deb -f "$deb" Architecture)"
    check "the .rpm's arch" "$rpm_arch" "$(rpm -qp --qf '%{ARCH}' "$rpmf")"
    check "the .deb's Built-Using names the glibc linked in" "$libc" "$(dpkg-deb -f "$deb" Built-Using)"
    lintian --fail-on error,warning --info "$deb"
    report=$(rpmlint -c packaging/rpmlint.toml -r packaging/rpmlintrc "$rpmf" || true)
    echo "$report"
    # the filter of the source RPM's one error goes unused on a binary .rpm alone
    check "rpmlint finds no error in the linux-$arch .rpm but the missing signature" "" \
        "$(grep ' E: ' <<<"$report" | grep -v -e ' E: no-signature$' \
               -e ' E: unused-rpmlintrc-filter "daydate[^ ]*src: ' || true)"
    check_has "the .buildinfo names the architecture built for" \
        "$build/packages/daydate_${v}_$arch.buildinfo" "^Architecture: $arch$"
    check_has "the .buildinfo names the architecture built on" \
        "$build/packages/daydate_${v}_$arch.buildinfo" "^Build-Architecture: $(dpkg --print-architecture)$"
    if [ $runtime = debian ]; then
        check "the .deb's Static-Built-Using names the runtime linked in" "$libc, $gcc" \
            "$(dpkg-deb -f "$deb" Static-Built-Using)"
        f=${libc#glibc (= }
        check "the .rpm's bundled(glibc) names its version" "bundled(glibc) = ${f%)}" \
            "$(rpm -qp --provides "$rpmf" | grep '^bundled(glibc)')"
        check_lacks "the .buildinfo names no package of the sysroot as installed" \
            "$build/packages/daydate_${v}_$arch.buildinfo" "^ libc6-dev:$arch "
    else
        check_has "the .buildinfo names the cross compiler's C library" \
            "$build/packages/daydate_${v}_$arch.buildinfo" "^ libc6-dev-$arch-cross \(= "
    fi
    buildinfo_check "linux-$arch"

    # the shipped program: static, for the target's machine; the suite on it
    unpacked=$work/linux-$arch
    mkdir -p "$unpacked"
    dpkg-deb -x "$deb" "$unpacked/deb"
    check "the program's ELF class, type and machine" "$class|EXEC (Executable file)|$elf" \
        "$(readelf -h "$unpacked/deb/usr/bin/daydate" |
           sed -n 's/^ *\(Class\|Type\|Machine\): *//p' | paste -sd'|')"
    check "the program is static: no interpreter, no dynamic section" 0 \
        "$(readelf -lW "$unpacked/deb/usr/bin/daydate" | grep -cE '^ *(INTERP|DYNAMIC) ' || true)"
    suite_on "$emulator" "$unpacked/deb/usr/bin/daydate"
    tests/ci/check-copyright "$unpacked/deb/usr/share/doc/daydate/copyright" \
        "The GNU C Library (glibc)" "The GCC runtime libraries"
    mkdir "$unpacked/tgz"
    tar -xzf "$(tarball "linux-$arch")" -C "$unpacked/tgz"
    notices=$(echo "$unpacked"/tgz/*/share/doc/daydate/THIRD-PARTY-NOTICES)
    libc=${libc#glibc (= }
    libc=${libc%)}
    notices_name "$notices" "The GNU C Library (glibc) ${libc%%-*}" "The GCC runtime libraries"
    check_has "the notices say where that glibc's source is" "$notices" "apt-get source $(literal "glibc=$libc"),"
    if [ $runtime = cross ]; then
        check_has "the notices say that it links the cross compiler's runtime" "$notices" \
            "^compiler for $arch brings, built once for the cross toolchain"
    else
        check_lacks "the notices say nothing of a cross compiler's runtime" "$notices" "cross toolchain"
    fi

    # a second build in another clone, folder, umask, time zone and locale,
    # and as on a machine without the target's multiarch packages: their
    # folders hidden under empty ones, where this machine has them (.ci/run
    # installs them where apt can)
    second=$(clone "second-linux-$arch")
    hidden=()
    triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
    for f in "/usr/lib/$triplet" "/usr/include/$triplet" "/usr/lib/gcc/$gnu"; do
        [ ! -d "$f" ] || hidden+=("$f")
    done
    if [ ${#hidden[@]} -gt 0 ]; then
        need unshare
        [ "$(id -u)" = 0 ] || fail "hiding ${hidden[*]} for the second build needs root"
        echo "the second build hides ${hidden[*]}"
    else
        echo "this machine has none of linux-$arch's multiarch packages"
    fi
    (
        cd "$second"
        umask 002
        # shellcheck disable=SC2016    # the inner shell expands its argument
        env TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8 unshare -m sh -ec '
            preset=$1
            shift
            for folder; do mount -t tmpfs -o ro,size=1k none "$folder"; done
            cmake --preset "$preset" -DBUILD_TESTING=OFF >/dev/null
            cmake --build --preset "$preset" >/dev/null
            cpack --preset "$preset" >/dev/null' sh "linux-$arch" "${hidden[@]}"
    )
    while IFS= read -r f; do
        if same_bytes "$build/packages/$f" "$second/$build/packages/$f"; then
            sha256sum "$build/packages/$f"
        else
            differ=1
        fi
    done <"$build/package-files"
    [ $differ = 0 ] || fail "a second build for linux-$arch gave other bytes (above)"
}
while read -r arch _; do
    setup "linux-$arch" tree "the preset workflow linux-$arch: the suite under qemu-user, the packages"
    step "linux-$arch" "cross" "tree;linux-$arch" "Linux on $arch: the packages named for it and checked, the same bytes from another clone"
done < <(cross_targets)

step release-runtime "release;cross" "tree;linux-s390x" "tools/release refuses a target of another processor whose runtime is older than its archive offers, or the cross compiler's own"
step_release-runtime() {
    local build=build/linux-s390x copy case cache newest
    packed_by linux-s390x
    newest=$(awk -F'\t' '$1 == "libc6-dev" { print $2 }' "$build/sysroot/packages")
    while IFS='|' read -r case cache; do
        copy=$work/$case/build
        mkdir -p "$copy/sysroot" "$copy/CMakeFiles"
        cp -r "$build"/CMakeFiles/[0-9]* "$copy/CMakeFiles/"
        cp -r "$build/sysroot/apt" "$copy/sysroot/"
        sed "s/^DAYDATE_CROSS_RUNTIME:STRING=.*/DAYDATE_CROSS_RUNTIME:STRING=$cache/" \
            "$build/CMakeCache.txt" >"$copy/CMakeCache.txt"
        # the runtime as a build downloaded it before the archive's last update
        sed "s/^libc6-dev\t[^\t]*/libc6-dev\t2.36-8/" "$build/sysroot/packages" >"$copy/sysroot/packages"
        check_fails "$case: tools/release refuses it" "$work/$case.log" \
            python3 tools/release --check-runtime "$copy"
        case $cache in
        debian) check_has "$case: it names the package, the versions and what to do" "$work/$case.log" \
                    "^tools/release: build links libc6-dev:s390x 2\.36-8, not $(literal "$newest") that the archive offers for s390x: configure it again" ;;
        cross) check_has "$case: it names the target and what to do" "$work/$case.log" \
                    "^tools/release: build links the cross compiler's own runtime, not Debian's newest for s390x: configure it with -DDAYDATE_CROSS_RUNTIME=debian" ;;
        esac
    done <<'EOF'
an older runtime|debian
the cross compiler's runtime|cross
EOF
    python3 tools/release --check-runtime "$build" >"$work/newest.log" ||
        fail "tools/release refuses linux-s390x's own runtime" "$(cat "$work/newest.log")"
    check_has "it takes linux-s390x's own runtime, the newest" "$work/newest.log" \
        "^linux-s390x: libc6-dev:s390x $(literal "$newest"), the newest offered$"
}

step release "release" "tree;release;release-packages;win32;wasi;cyclonedx;$(cross_fixtures)" "tools/release --reuse with throwaway keys: one folder, one SHA256SUMS, every signature verified, the unsigned bytes CI's own, the signed program rebuilt the same"
step_release() {
    need gpg openssl osslsigncode rpm rpmsign rpmlint node rpm2cpio cpio dpkg-deb apt-get
    local keys=$work/keys dist fpr root=$work/release-root name exe archive copy same arch public
    packed
    # the packages of the Linux targets on other processors
    while read -r arch _; do
        packed_by "linux-$arch"
    done < <(cross_targets)
    mkdir -m 700 "$keys" "$keys/gnupg"
    (
        export GNUPGHOME=$keys/gnupg
        # the publisher's keys, made here: a GnuPG key and a self-signed code-signing certificate
        gpg --batch --quiet --pinentry-mode loopback --passphrase '' \
            --quick-gen-key "daydate CI <ci@daydate.invalid>" rsa3072 sign 1d
        fpr=$(gpg --with-colons --list-secret-keys | awk -F: '/^fpr/ {print $10; exit}')
        gpg --armor --export "$fpr" >"$keys/public.asc"
        openssl req -x509 -newkey rsa:3072 -nodes -keyout "$keys/code.key" -out "$keys/code.pem" \
            -days 1 -subj "/CN=daydate CI" -addext extendedKeyUsage=codeSigning 2>/dev/null
        openssl rand -hex 16 >"$keys/password"
        openssl pkcs12 -export -inkey "$keys/code.key" -in "$keys/code.pem" -out "$keys/code.p12" \
            -passout "file:$keys/password"

        # a stray file is refused before anything is built; unsigned is said first
        touch stray-file
        check_fails "tools/release refuses an untracked file" "$work/release-dirty.log" tools/release
        rm stray-file
        check_has "it names the file" "$work/release-dirty.log" "^  stray-file$"
        check_has "without keys it says that the release is unsigned" "$work/release-dirty.log" \
            "unsigned: SHA256SUMS and the .rpm files get no signature"
        # packages of another commit are refused
        cp build/release/packed-commit "$work/packed-commit"
        echo 0000000000000000000000000000000000000000 >build/release/packed-commit
        check_fails "tools/release --reuse refuses packages of another commit" "$work/release-stale.log" \
            tools/release --reuse
        cp "$work/packed-commit" build/release/packed-commit
        check_has "it names the build folder and the commit" "$work/release-stale.log" \
            "/build/release holds packages of commit 0{40}, not of $(git rev-parse HEAD)"
        # and packages of another publisher
        check_fails "tools/release --reuse refuses packages of another publisher" "$work/release-other.log" \
            env DAYDATE_CONTACT="Someone Else <else@example.org>" tools/release --reuse
        check_has "it names the build folder and both publishers" "$work/release-other.log" \
            "/build/release holds packages of another publisher: DAYDATE_CONTACT=$(literal "$DAYDATE_CONTACT") .*, not DAYDATE_CONTACT=Someone Else"

        DAYDATE_GPG_KEY=$fpr DAYDATE_AUTHENTICODE_P12=$keys/code.p12 \
            DAYDATE_AUTHENTICODE_PASSWORD_FILE=$keys/password tools/release --reuse | tee "$work/release.log"
        # every workflow's packages are CI's own, but for the signed .zip's
        check "tools/release --reuse built only the workflow whose program it signs" "=== the win32 workflow" \
            "$(grep -E '^=== the [^ ]+ workflow$' "$work/release.log")"
        dist=build/dist/daydate-$(version release)
        (cd "$dist" && sha256sum --strict --quiet -c SHA256SUMS) || fail "$dist/SHA256SUMS does not match"
        check "SHA256SUMS names every other file of the release" \
            "$(cd "$dist" && find . -type f ! -name SHA256SUMS ! -name SHA256SUMS.asc -printf '%P\n' | sort)" \
            "$(sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS" | sort)"
        public=daydate-$(version release)-signing-key.asc
        check "the release holds every package of every packing build, the public key, its fingerprint and the sources" \
            "$( (cat build/*/package-files; echo "$public"; echo SIGNING-KEY-FINGERPRINT
                 sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS" | grep '^sources/') | grep -vx SHA256SUMS | sort -u)" \
            "$(sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS" | sort)"
        released_sources "$dist" "$work/release.log"
        no_placeholder "$dist"
        check "SIGNING-KEY-FINGERPRINT names the key that signed, and its file" "$fpr  $public" \
            "$(cat "$dist/SIGNING-KEY-FINGERPRINT")"
        gpg --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" || fail "gpg cannot verify SHA256SUMS.asc"
        echo "ok: SHA256SUMS.asc verifies"
        # as a downloader checks it: with the release's own key alone
        (
            export GNUPGHOME=$work/downloader
            mkdir -m 700 "$GNUPGHOME"
            gpg --batch --quiet --import "$dist/$public"
            check "the release's key is the one that signed" "$fpr" \
                "$(gpg --with-colons --list-keys | awk -F: '/^fpr/ {print $10; exit}')"
            gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" ||
                fail "gpg cannot verify SHA256SUMS.asc with the release's own key"
            echo "ok: SHA256SUMS.asc verifies with the release's own key alone"
        )
        mkdir -p "$root"
        rpm --root "$root" --initdb
        rpm --root "$root" --import "$dist/$public"
        for name in "$dist"/*.rpm; do
            check "rpm -K verifies ${name##*/} against the publisher's key" "${name##*/}: digests signatures OK" \
                "$(cd "$dist" && rpm --root "$root" -K "${name##*/}")"
        done
        # rpmlint, with the key in the rpm database that it reads (named by
        # the .rpmmacros of a HOME of its own), finds no error in the signed
        # packages: no unknown-key, no missing signature
        mkdir -p "$work/rpmlint/db"
        echo "%_dbpath $work/rpmlint/db" >"$work/rpmlint/.rpmmacros"
        HOME=$work/rpmlint rpm --initdb
        HOME=$work/rpmlint rpm --import "$dist/$public"
        check "rpmlint finds no error in the release's x86-64 .rpm and source RPM" "2 packages, 0 errors" \
            "$(HOME=$work/rpmlint rpmlint -c packaging/rpmlint.toml -r packaging/rpmlintrc \
                   "$dist/$(basename "$(rpm_file)")" "$dist/$(basename "$(packaged release '\.src\.rpm$')")" |
               sed -n 's/^ *\([0-9]*\) packages and .* checked; \([0-9]*\) errors.*/\1 packages, \2 errors/p')"
        mkdir "$work/release-zip"
        archive=$PWD/$dist/$(basename "$(zip)")
        (cd "$work/release-zip" && cmake -E tar xf "$archive")
        exe=$(find "$work/release-zip" -name daydate.exe)
        osslsigncode verify -CAfile "$keys/code.pem" -in "$exe" >"$work/verify.log" 2>&1 ||
            fail "osslsigncode cannot verify the release's daydate.exe" "$(cat "$work/verify.log")"
        echo "ok: the release's daydate.exe carries a signature that verifies"
        osslsigncode remove-signature -in "$exe" -out "$work/unsigned.exe" >/dev/null
        cmp "$work/unsigned.exe" build/win32/daydate.exe ||
            fail "the signed daydate.exe without its signature is not CI's tested program"
        echo "ok: without its signature, the release's daydate.exe is CI's tested program"
        check_has "the release prints the tested program's checksum" "$work/release.log" \
            "sha256 $(sha256sum build/win32/daydate.exe | cut -d' ' -f1)"
        # the SBOMs and the records of the build name the release's packages, signed ones included
        for name in "$dist"/*.cdx.json; do
            check "${name##*/} names the release's ${name##*/}, by SHA-256" \
                "$(sha256sum "${name%.cdx.json}" | cut -d' ' -f1)" \
                "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["metadata"]["component"]["hashes"][0]["content"])' "$name")"
        done
        node "$(cyclonedx_validator)" "$dist"/*.cdx.json || fail "the release's SBOMs are not valid"
        echo "ok: the release's SBOMs are valid CycloneDX 1.5 documents"
        for name in "$dist"/*.buildinfo; do
            tests/ci/check-buildinfo deb-buildinfo "$name"
        done
        for name in "$dist"/*.build-record; do
            tests/ci/check-buildinfo record "$name"
        done
        # every file that no signature changes has the bytes that one of CI's
        # own builds made (the dynamic build names its .deb and tarball as the
        # release build does); a signed package's SBOM and record name it
        while IFS= read -r name; do
            case $name in
            *.rpm | *-win32.zip | *.rpm.cdx.json | *-win32.zip.cdx.json | *-win32.zip.build-record) continue ;;
            "$public" | SIGNING-KEY-FINGERPRINT) continue ;;     # the publisher's, checked above
            sources/*) continue ;;                                # Debian's, checked above
            esac
            same=
            for copy in build/*/packages/"$name"; do
                if cmp -s "$dist/$name" "$copy"; then same=$copy; break; fi
            done
            [ -n "$same" ] || fail "the release's $name differs from every one that CI's builds made" \
                "$(ls build/*/packages/"$name" 2>&1)"
            echo "ok: the release's $name is CI's own: $same"
        done < <(sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS")
        if [ "$sources_fetched" = 0 ]; then
            echo "skipped: the archive gave none of the sources that the packages name, as said above"
            exit 77
        fi
    )
}

step release-draft "release" "tree" "tools/release refuses a placeholder or unsafe publisher, in one line; --publisher FILE reaches the packages; --draft makes a draft, marked as such"
step_release-draft() {
    need dpkg-deb rpmbuild
    local tree log=$work/draft.log file=$work/publisher dist v contact="Ann Example <ann@example.org>" \
        placeholder='Placeholder Publisher <placeholder@daydate.invalid>' settings missing given
    tree=$(clone draft)
    cd "$tree"
    v=$(cmake -DFILE=CMakeLists.txt -P cmake/version.cmake)
    # the settings given (apart by ;), and the settings that the one line asks for
    while IFS='|' read -r settings missing; do
        IFS=';' read -r -a given <<<"$settings"
        check_fails "tools/release refuses a placeholder publisher, given: ${settings:-none}" "$log" \
            env -u DAYDATE_CONTACT -u DAYDATE_HOMEPAGE "${given[@]}" tools/release
        check "it says so in one line, asking for $missing" \
            "tools/release: the packages would name a placeholder publisher: set $missing (in the environment or a --publisher file), or make a draft with --draft" \
            "$(cat "$log")"
    done <<EOF_CASES
|DAYDATE_CONTACT="Name <address>" and DAYDATE_HOMEPAGE=URL
DAYDATE_HOMEPAGE=https://example.org/|DAYDATE_CONTACT="Name <address>"
DAYDATE_CONTACT=$contact|DAYDATE_HOMEPAGE=URL
DAYDATE_CONTACT=$placeholder;DAYDATE_HOMEPAGE=https://example.org/|DAYDATE_CONTACT="Name <address>"
EOF_CASES
    # a value that a shell would run is refused as configure refuses it, and not run
    for settings in "DAYDATE_CONTACT=Ann <ann@example.org>\$(touch $work/ran)" \
                    "DAYDATE_HOMEPAGE=https://example.org/\`touch $work/ran\`" \
                    "DAYDATE_CONTACT=$placeholder"$'\n'"X: y"; do
        printf '%s\n' "$settings" >"$file"
        check_fails "tools/release refuses ${settings//$'\n'/\\n}" "$log" \
            env -u DAYDATE_CONTACT -u DAYDATE_HOMEPAGE tools/release --publisher "$file"
        check_has "and says why in one line" "$log" "^tools/release: ([^ ]+ is \"|$(literal "$file"):2 is not a setting)"
        check "in one line" 1 "$(wc -l <"$log")"
        [ ! -e "$work/ran" ] || fail "a setting's value ran as a command"
    done
    # a draft, built here, of a release whose presets pack the package
    # workflow alone, with the contact from a --publisher file and the
    # homepage left a placeholder
    python3 -c '
import json
presets = json.load(open("CMakePresets.json"))
presets["workflowPresets"] = [w for w in presets["workflowPresets"]
                              if w["name"] == "package" or all(s["type"] != "package" for s in w["steps"])]
json.dump(presets, open("CMakePresets.json", "w"), indent=2)'
    git -c user.name=CI -c user.email=ci@example.org commit -q -am "Pack the package workflow alone"
    printf '# the publisher\nDAYDATE_CONTACT="%s"\n' "$contact" >"$file"
    env -u DAYDATE_CONTACT -u DAYDATE_HOMEPAGE tools/release --publisher "$file" --draft --no-sources >"$log" 2>&1 ||
        fail "tools/release --draft" "$(tail -n 40 "$log")"
    dist=build/dist/daydate-$v-draft
    check "the draft's folder says that it is a draft" "$dist" "$(find build/dist -mindepth 1 -maxdepth 1)"
    (cd "$dist" && sha256sum --strict --quiet -c SHA256SUMS) || fail "$dist/SHA256SUMS does not match"
    cmake --preset release -B build/names -DBUILD_TESTING=OFF >/dev/null
    check "its SHA256SUMS names DRAFT and the packages" \
        "$( (echo DRAFT; grep -vx SHA256SUMS build/names/package-files) | sort)" \
        "$(sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS" | sort)"
    check "DRAFT says what is a placeholder" \
        "A draft of daydate $v, not a release: do not publish it."$'\n'"Its packages name a placeholder for DAYDATE_HOMEPAGE." \
        "$(cat "$dist/DRAFT")"
    check "the contact of the --publisher file reached the packages, by the configure of the workflow" \
        "$contact|https://daydate.invalid/placeholder/" \
        "$(dpkg-deb -f "$dist"/daydate_*.deb Maintainer)|$(dpkg-deb -f "$dist"/daydate_*.deb Homepage)"
    check_has "it says that it is a draft" "$log" "^tools/release: a draft: the packages name a placeholder for DAYDATE_HOMEPAGE\$"
    check_has "and what --no-sources leaves out" "$log" \
        "^tools/release: no sources/ \(--no-sources\): the packages' written offer stands alone for glibc "
}

# released_sources DIST LOG: DIST/sources holds, for each C library version
# that a build's notices name (built-using), its Debian source package whole,
# as its .dsc names its files, or LOG has the one line that says it lacks it
released_sources() {
    local dist=$1 log=$2 package version dsc fetched=0 lacked=0
    while read -r package version; do
        dsc=$dist/sources/${package}_${version#*:}.dsc
        if [ -f "$dsc" ]; then
            (cd "$dist/sources" && sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]*\) [0-9]* \(.*\)$/\1  \2/p' "${dsc##*/}" |
                 sha256sum --strict --quiet -c) || fail "$dsc names files that sources/ lacks or that differ"
            echo "ok: sources/ holds $package $version whole: ${dsc##*/} and the files that it names"
            fetched=$((fetched + 1))
        else
            check_has "the release says that it lacks $package $version" "$log" \
                "^tools/release: sources/ lacks $(literal "$package $version"), which apt-get source cannot get \(.+\); the packages' written offer stands\$"
            lacked=$((lacked + 1))
        fi
    done < <(cat build/*/built-using | grep -o '[a-z0-9][a-z0-9+.-]* (= [^)]*)' | tr -d '(=)' | sort -u)
    [ $((fetched + lacked)) -gt 0 ] || fail "no build's built-using names a source package"
    sources_fetched=$fetched
}
# no_placeholder DIST: no file of the release, and no file in its packages,
# names a placeholder publisher; the source tarball and the source RPM hold
# the commit's own files, which name them as the defaults, and no other
no_placeholder() {
    local dist unpacked=$work/unpacked f found tracked source
    dist=$(cd "$1" && pwd)
    source=$(basename "$(source_tarball)")
    local placeholder='placeholder@daydate\.invalid|daydate\.invalid/placeholder'
    rm -rf "$unpacked" && mkdir -p "$unpacked"
    for f in "$dist"/*; do
        [ -f "$f" ] || continue
        mkdir "$unpacked/${f##*/}"
        case $f in
        *.src.rpm) rpm2cpio "$f" | (cd "$unpacked/${f##*/}" && cpio -idm --quiet) ;;
        *.rpm) rpm2cpio "$f" | (cd "$unpacked/${f##*/}" && cpio -idm --quiet) ;;
        *.deb) dpkg-deb -R "$f" "$unpacked/${f##*/}/root" ;;
        *.zip) (cd "$unpacked/${f##*/}" && cmake -E tar xf "$f") ;;
        *.tar.gz | *.tgz) tar -xzf "$f" -C "$unpacked/${f##*/}" ;;
        esac
    done
    # the manual page and the changelog, gzipped in the packages (the source
    # RPM's tarball is the release's, checked below)
    find "$unpacked" -name '*.gz' ! -name '*.tar.gz' -type f -exec gzip -d {} +
    # every file as it is (the .rpm's header, the texts), and what the packages hold
    found=$(grep -rlE "$placeholder" "$dist" "$unpacked" | grep -v "^$(literal "$unpacked/$source")/" || true)
    check "no file of the release, packed or unpacked, names a placeholder publisher, but the source tarball's" \
        "" "$found"
    tracked=$(git grep -lE "$placeholder" | sort)
    check "the source tarball's files that name one are the commit's own that do" "$tracked" \
        "$(cd "$unpacked/$source/${source%.tar.gz}" && grep -rlE "$placeholder" . | sed 's|^\./||' | sort)"
    for f in "$unpacked"/*.src.rpm/*.tar.gz; do
        cmp "$f" "$dist/${f##*/}" || fail "the source RPM's ${f##*/} is not the release's"
        echo "ok: the source RPM's ${f##*/} is the release's source tarball"
    done
    check "the source RPM holds but the source tarball and its recipe" 2 \
        "$(find "$unpacked"/*.src.rpm -type f | wc -l)"
}

step bare-dev "suite" "tree;release" "the suite where /dev/full and /proc are absent: what needs them is skipped"
step_bare-dev() {
    need unshare
    release
    as_root unshare -m sh -ec '
        mount -t tmpfs -o mode=755 none /dev
        mknod -m 666 /dev/null c 1 3
        mknod -m 666 /dev/zero c 1 5
        mknod -m 666 /dev/urandom c 1 9
        mount -t tmpfs none /proc
        ctest --preset release'
}

step static-on "configure" "tree" "DAYDATE_STATIC=ON is refused at configure where no static link can be made"
step_static-on() {
    local log=$work/static-on.log
    check_fails "a static link that cannot be made is refused at configure" "$log" \
        env CXX="$PWD/tests/ci/no-static-c++" cmake --preset release -B build/static-on -DDAYDATE_STATIC=ON
    check_has "the refusal says why" "$log" "DAYDATE_STATIC is ON, but this toolchain cannot link a static C\+\+"
}

# the start of the configure message that says the packages name placeholders
placeholders="daydate: the packages name placeholders for their publisher: "
# The configure messages in the log $1 that tell of a fallback: every
# "daydate:" line but the one that says the packages name placeholders
fallbacks() { sed -n 's/^-- \(daydate: .*\)$/\1/p' "$1" | grep -v "^$placeholders" || true; }

# The test workflow as another system runs it, in a clone of its own: NAME,
# the configure messages that tell of a fallback ("" for none: then the
# program is laid out and keeps its hardening), then the environment.
other_system() {
    local name=$1 expected=$2 tree log
    shift 2
    tree=$(clone "$name")
    log=$work/$name.log
    (cd "$tree" && env "$@" cmake --workflow --preset test) | tee "$log"
    werror "$tree/build/release"
    [ -x "$tree/build/release/daydate" ] || fail "$name: the workflow made no build/release/daydate"
    check "$name: the configure messages of a fallback" "$expected" "$(fallbacks "$log")"
    [ -n "$expected" ] || hardened "$tree/build/release/daydate"
}

step libc++ "toolchain" "tree" "the test workflow with clang++ and libc++"
step_libc++() {
    need clang++
    need_package libc++-dev libc++abi-dev
    other_system libc++ "" CXX=clang++ "CXXFLAGS=$CXXFLAGS -stdlib=libc++" LDFLAGS=-stdlib=libc++
}

step no-hardening "toolchain" "tree" "the test workflow with a compiler that takes none of the hardening flags, which builds without them and says so"
step_no-hardening() {
    other_system no-hardening "$(printf 'daydate: compiling without %s: this toolchain does not take it\n' \
                                    "${hardening[@]}")" \
        "CXX=$tree_root/tests/ci/refusing-c++" "DAYDATE_CI_REFUSED=${hardening[*]}"
}

step multi-config "toolchain" "tree" "the test workflow with the Ninja Multi-Config generator"
step_multi-config() {
    need ninja
    other_system multi-config "" "CMAKE_GENERATOR=Ninja Multi-Config";
}

step gold "toolchain" "tree" "the test workflow with gold, which does not take the layout, and says so"
step_gold() {
    need ld.gold
    other_system gold "daydate: linking without link/hotpath.ld: this linker does not take it" \
        LDFLAGS=-fuse-ld=gold
}

step lld "toolchain" "tree" "the test workflow with clang++ and lld"
step_lld() {
    need clang++ ld.lld
    other_system lld "" CXX=clang++ LDFLAGS=-fuse-ld=lld;
}

step no-static "toolchain" "tree" "the test workflow where no static C++ program links, which links dynamically and says so"
step_no-static() {
    other_system no-static "daydate: linking dynamically: this toolchain cannot link a static C++ program" \
        "CXX=$tree_root/tests/ci/no-static-c++"
}

step layout-starts "configure" "tree" "a layout that links but breaks start-up is refused at configure, saying so; the test workflow still passes"
step_layout-starts() {
    local tree log
    tree=$(clone layout-starts)
    log=$work/layout-starts.log
    # the written data inside RELRO, which start-up makes read-only: as
    # riscv64's default script places the layout's own
    printf '%s\n' 'SECTIONS { .data.early : { *(.data .data.*) } }' 'INSERT BEFORE .data.rel.ro;' \
        >"$tree/link/hotpath.ld"
    printf 'int main() { return 0; }\n' >"$work/broken-layout.cpp"
    g++ -static -Wl,-T,"$tree/link/hotpath.ld" -o "$work/broken-layout" "$work/broken-layout.cpp" ||
        fail "the broken layout does not even link, so it shows nothing"
    check_fails "a program linked with the broken layout dies" "$work/broken-layout.log" \
        "$work/broken-layout"
    (cd "$tree" && cmake --workflow --preset test) | tee "$log"
    werror "$tree/build/release"
    check "the configure refuses the broken layout in one line" \
        "daydate: linking without link/hotpath.ld: a program linked with it links, but dies or cannot be started here" \
        "$(fallbacks "$log")"
    check_lacks "the program is linked without it" "$tree/build/release/CMakeFiles/daydate.dir/link.txt" \
        "hotpath\.ld"
}

if [ "${1-}" = --list ]; then
    for name in "${names[@]}"; do
        printf '%s\t%s\t%s\t%s\t%s\n' "${kinds[$name]}" "$name" "${labels[$name]//;/,}" \
            "${fixtures[$name]//;/,}" "${about[$name]}"
    done
    exit 0
fi
if [ "${1-}" = tree ] && [ $# = 2 ]; then
    make_tree "$2"
    exit 0
fi
if [ $# != 1 ] || [ -z "${about[$1]+set}" ]; then
    fail "usage: tests/ci/steps.sh --list | tree DIR | NAME, with NAME one that --list names"
fi
name=$1
printf '=== %s: %s\n' "$name" "${about[$name]}"
cd "$tree_root"
# a setup or check linux-ARCH is its row's of the table; every other NAME
# is the function setup_NAME or step_NAME
case $name in
setup.linux-*) cross_setup "${name#setup.linux-}" ;;
linux-*) cross_step "${name#linux-}" ;;
setup.*) "setup_${name#setup.}" ;;
*) "step_$name" ;;
esac
