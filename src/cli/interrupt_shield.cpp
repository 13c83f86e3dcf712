#include "cli/interrupt_shield.h"

#include <initializer_list>

InterruptShield::InterruptShield()
{
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &previous_);
}

InterruptShield::~InterruptShield()
{
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}
