/*
 * Passes the arguments to runCompanion and exits with its result.
 */
#include "cli/run.h"

int main(int argc, char** argv)
{
    return runCompanion(argc, argv);
}
