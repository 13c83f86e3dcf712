#pragma once

// Whether the window has somewhere to appear, asked before Qt starts: without a display Qt
// gives up with an English message about plugins and aborts. Plain C++, so that
// scripts/run.sh can ask through a small program of its own before the long build.

// True when there is an X display ($DISPLAY), a Wayland socket ($WAYLAND_DISPLAY, or
// wayland-0 in $XDG_RUNTIME_DIR) or a Qt platform that needs no display (offscreen and the
// like, from -platform or $QT_QPA_PLATFORM). Otherwise says what is missing on standard
// error, in Slovak and English, and returns false; the program then exits with 1.
bool displayAvailable(int argc, char** argv);
