#!/usr/bin/env bash
# Checks that the manual page of rhk31-graf reads well without a UTF-8 locale (no letter lost)
# and with one (the real Slovak letters), and that whatis finds its one-line summary in both.
# Every tool runs in a locale set here, so the result does not depend on the caller's.
# Needs man-db (man, mandb, whatis). Usage: packaging/check-manual.sh [page]
set -euo pipefail
page=${1:-"$(dirname "$0")/rhk31-graf.1"}
fail() { echo "$page: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command in the locale $1 alone, whatever the caller's environment sets.
in_locale() {
    local locale=$1
    shift
    env -u LANGUAGE -u LANG LC_ALL="$locale" "$@"
}

# Renders the page as man does in the locale $1, failing on any groff warning (a missing
# glyph is one). Runs of spaces from justification are squeezed to one.
render() {
    local out
    out=$(in_locale "$1" MANWIDTH=80 man -l "$page" 2>"$work/err") || {
        cat "$work/err" >&2
        fail "man failed in the $1 locale"
    }
    if [ -s "$work/err" ]; then
        cat "$work/err" >&2
        fail "groff warned in the $1 locale"
    fi
    printf '%s\n' "$out" | tr -s ' '
}

expect() { # text, expected line part, locale
    grep -qF -- "$2" <<<"$1" || fail "the $3 rendering lacks \"$2\""
}

plain=$(render C)
for text in "Pouzivatelske prikazy" "MENO" "POUZITIE" "rhk31-graf info SUBOR" \
    "rhk31-graf preved VSTUP VYSTUP" "VOLBY" "vypise, prevedie a nakresli orientovany graf"; do
    expect "$plain" "$text" C
done

utf8=$(render C.UTF-8)
for text in "Používateľské príkazy" "POUŽITIE" "rhk31-graf info SÚBOR" \
    "rhk31-graf preved VSTUP VÝSTUP" "VOĽBY" "vypíše, prevedie a nakreslí orientovaný graf"; do
    expect "$utf8" "$text" C.UTF-8
done

# whatis as an installed system answers it: the page indexed by mandb in a manual folder of
# its own. The summary keeps its accents as combining marks (see the page's NAME section),
# which only fall away where the locale cannot show them.
mkdir "$work/man1"
cp "$page" "$work/man1/"
in_locale C mandb -q "$work" || fail "mandb cannot index the page"
summary() { in_locale "$1" MANPATH="$work" whatis -l rhk31-graf || fail "whatis finds nothing in $1"; }
acute=$'\xcc\x81' caron=$'\xcc\x8c'
expected_plain="vypise, prevedie a nakresli orientovany graf programu RHK31"
expected_utf8="vypi${acute}s${caron}e, prevedie a nakresli${acute} orientovany${acute} graf programu RHK31"
for locale in C C.UTF-8; do
    expected=$expected_plain
    [ "$locale" = C ] || expected=$expected_utf8
    shown=$(summary "$locale")
    [ "$shown" = "rhk31-graf (1)       - $expected" ] ||
        fail "whatis shows in the $locale locale: $shown"
done
echo "Manual page OK: $page"
