// Exits with 0 when the window would have somewhere to appear, else says what is missing and
// exits with 1: the program's own check, for scripts/run.sh to ask before it builds the
// program.
#include "app/display_check.h"

int main(int argc, char** argv)
{
    return displayAvailable(argc, argv) ? 0 : 1;
}
