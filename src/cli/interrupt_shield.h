#pragma once

#include <csignal>

// Holds back the signals that end a program from the terminal or the system (interrupt,
// termination, hang-up, quit) for its lifetime; one that arrived meanwhile takes effect
// when the shield goes.
class InterruptShield
{
public:
    InterruptShield();
    ~InterruptShield();
    InterruptShield(const InterruptShield&) = delete;
    InterruptShield& operator=(const InterruptShield&) = delete;

private:
    sigset_t previous_;
};
