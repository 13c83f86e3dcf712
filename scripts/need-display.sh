#!/usr/bin/env bash
# Exits with 0 when the window has somewhere to appear: an X display ($DISPLAY), a Wayland
# socket ($WAYLAND_DISPLAY, or wayland-0 in $XDG_RUNTIME_DIR), or a Qt platform that needs
# no display (QT_QPA_PLATFORM=offscreen and the like). Otherwise says what is missing, in
# Slovak and English, and exits with 1.
set -euo pipefail

case "${QT_QPA_PLATFORM:-}" in
offscreen* | minimal* | vnc* | linuxfb* | eglfs* | vkkhrdisplay*) exit 0 ;;
esac

[ -n "${DISPLAY:-}" ] && exit 0

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket="${XDG_RUNTIME_DIR:-}/$socket"
else
    socket="${XDG_RUNTIME_DIR:-}/wayland-0"
fi
[ -S "$socket" ] && exit 0

cat >&2 <<MESSAGE
rhk31: Okno nemá kde sa zobraziť: chýba displej. Nie je nastavená premenná DISPLAY (X11)
a nenašiel sa soket Waylandu (WAYLAND_DISPLAY, ani \$XDG_RUNTIME_DIR/wayland-0).
Spustite program v grafickom prostredí alebo nastavte QT_QPA_PLATFORM=offscreen.
rhk31: The window has nowhere to appear: no display. DISPLAY (X11) is not set and no
Wayland socket was found (WAYLAND_DISPLAY, nor \$XDG_RUNTIME_DIR/wayland-0).
Run the program in a graphical session or set QT_QPA_PLATFORM=offscreen.
MESSAGE
exit 1
