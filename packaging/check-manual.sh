#!/usr/bin/env bash
# Checks that the manual page of rhk31-graf reads well without a UTF-8 locale (no letter lost)
# and with one (the real Slovak letters), and that whatis and apropos find its one-line summary.
# Needs man-db (man, lexgrog). Usage: packaging/check-manual.sh [page]
set -euo pipefail
page=${1:-"$(dirname "$0")/rhk31-graf.1"}
fail() { echo "$page: $*" >&2; exit 1; }

# Renders the page as man does in the locale $1, failing on any groff warning (a missing
# glyph is one). Runs of spaces from justification are squeezed to one.
render() {
    local out err
    err=$(mktemp)
    out=$(env -u LANGUAGE -u LANG LC_ALL="$1" MANWIDTH=80 man -l "$page" 2>"$err") || {
        cat "$err" >&2
        rm -f "$err"
        fail "man failed in the $1 locale"
    }
    if [ -s "$err" ]; then
        cat "$err" >&2
        rm -f "$err"
        fail "groff warned in the $1 locale"
    fi
    rm -f "$err"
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

summary=$(lexgrog "$page") || fail "lexgrog cannot read the NAME section"
expected="rhk31-graf - vypíše, prevedie a nakreslí orientovaný graf programu RHK31"
[ "$summary" = "$page: \"$expected\"" ] || fail "whatis would show: $summary"
echo "Manual page OK: $page"
