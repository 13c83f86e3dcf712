#!/usr/bin/env bash
# Builds the Debian package and validates its desktop entry, metainfo, manual page, copyright
# file and maintainer.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset package >/dev/null
cmake --build --preset package
(cd build/package && cpack -G DEB)
deb=$(ls build/package/rhk31_*.deb)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb -x "$deb" "$stage"
desktop-file-validate "$stage/usr/share/applications/sk.rhk31.grafy.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/sk.rhk31.grafy.metainfo.xml"
for size in 16 32 48 64 128 256; do
    test -f "$stage/usr/share/icons/hicolor/${size}x${size}/apps/sk.rhk31.grafy.png"
done
test -x "$stage/usr/bin/rhk31"
test -x "$stage/usr/bin/rhk31-graf"
test -f "$stage/usr/share/man/man1/rhk31-graf.1.gz"
packaging/check-manual.sh "$stage/usr/share/man/man1/rhk31-graf.1.gz"
# Debian's copyright file, with the project's licence and copyright line.
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/share/doc/rhk31/copyright$' <<<"$contents" ||
    { echo "the package has no /usr/share/doc/rhk31/copyright" >&2; exit 1; }
copyright="$stage/usr/share/doc/rhk31/copyright"
grep -qx 'License: Expat' "$copyright"
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' LICENSE)" "$copyright"
# A maintainer of the form "name <address>", not a placeholder.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+\.[a-z]+>$' <<<"$maintainer" &&
    ! grep -qiE '@(localhost|example\.)' <<<"$maintainer" ||
    { echo "Maintainer is not a real address: $maintainer" >&2; exit 1; }
echo "Maintainer: $maintainer"
# The command-line program's libraries, found by dpkg-shlibdeps: Graphviz and expat.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libcgraph6 libgvc6 libexpat1; do
    grep -q "\b$library\b" <<<"$depends" || { echo "Depends lacks $library" >&2; exit 1; }
done
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Package OK: $deb"
