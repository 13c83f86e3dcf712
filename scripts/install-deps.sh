#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs; does nothing when all are there.
# Usage: scripts/install-deps.sh [run|test|package|ci]   (default: test)
set -euo pipefail

purpose=${1:-test}

# What building and running the program needs.
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
          fonts-dejavu-core fonts-dejavu-extra libgraphviz-dev rapidjson-dev pkg-config
          libexpat1-dev)
# What the tests compile the .tex pictures with: pdflatex, TikZ, the standalone class
# (texlive-latex-extra) and T1 Latin Modern fonts; about 340 MB installed.
tex=(texlive-latex-base texlive-pictures texlive-latex-extra lmodern)
case "$purpose" in
run) packages+=(qt6-wayland) ;;
package) packages+=(dpkg-dev file man-db) ;;
test) packages+=(qt6-svg-dev poppler-utils chromium libgtest-dev libbenchmark-dev graphviz graphviz-doc python3-networkx python3-igraph
                 python3-numpy man-db)
      packages+=("${tex[@]}") ;;
ci) packages+=(qt6-svg-dev poppler-utils chromium libgtest-dev libbenchmark-dev graphviz graphviz-doc python3-networkx python3-igraph python3-numpy clang clang-format clang-tidy libclang-rt-14-dev
               desktop-file-utils appstream dpkg-dev file man-db
               weston qt6-wayland)
    packages+=("${tex[@]}") ;;
*) echo "usage: $0 [run|test|package|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo." >&2; exit 1; }
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
