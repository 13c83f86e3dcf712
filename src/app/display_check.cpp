/*
 * Decides from the command line, the environment and the file system whether a window can be
 * shown, without starting Qt or connecting to a display server. displayAvailable first looks at
 * the chosen platform, then at DISPLAY, and only then for a Wayland socket; the first that
 * succeeds settles it. If none does, the message goes to standard error.
 */
#include "app/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {
// An unset variable and an empty one give the same result, so callers only test for empty.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The platform Qt will load: its -platform argument (also spelt --platform) wins over
// QT_QPA_PLATFORM, as in Qt itself.
std::string chosenPlatform(int argc, char** argv)
{
    std::string platform = environment("QT_QPA_PLATFORM");
    // The bound leaves out a flag with no value after it. If the flag is repeated, the last value
    // wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[++i];
    }
    return platform;
}

bool needsNoDisplay(std::string_view platform)
{
    for (std::string_view headless :
         {"offscreen", "minimal", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"}) {
        // A prefix is enough because a platform name may carry parameters after a colon. An empty
        // name matches nothing.
        if (platform.starts_with(headless))
            return true;
    }
    return false;
}

bool isSocket(const std::string& path)
{
    struct stat status = {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool waylandSocketFound()
{
    const std::string named = environment("WAYLAND_DISPLAY");
    if (!named.empty() && named.front() == '/')
        return isSocket(named);
    return isSocket(environment("XDG_RUNTIME_DIR") + '/' + (named.empty() ? "wayland-0" : named));
}

constexpr const char* noDisplay =
    R"(rhk31: Okno nemá kde sa zobraziť: chýba displej. Nie je nastavená premenná DISPLAY (X11)
a nenašiel sa soket Waylandu (WAYLAND_DISPLAY, ani $XDG_RUNTIME_DIR/wayland-0).
Spustite program v grafickom prostredí alebo nastavte QT_QPA_PLATFORM=offscreen.
rhk31: The window has nowhere to appear: no display. DISPLAY (X11) is not set and no
Wayland socket was found (WAYLAND_DISPLAY, nor $XDG_RUNTIME_DIR/wayland-0).
Run the program in a graphical session or set QT_QPA_PLATFORM=offscreen.
)";
} // namespace

bool displayAvailable(int argc, char** argv)
{
    if (needsNoDisplay(chosenPlatform(argc, argv)) || !environment("DISPLAY").empty() ||
        waylandSocketFound())
        return true;
    std::fputs(noDisplay, stderr);
    return false;
}
