#include "cli/interrupt_shield.h"

#include "cli/terminal_progress.h"

#include <atomic>
#include <initializer_list>
#include <pthread.h>
#include <unistd.h>

namespace {
// The shields standing (low bits) and the first signal recorded under them (high bits), in
// one word, so that the handler and a shield's end cannot miss each other, whichever
// thread the signal interrupts.
constexpr int shieldCount = 0xFFFF;
constexpr int signalShift = 16;
std::atomic<int> state{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

constexpr std::initializer_list<int> ending = {SIGINT, SIGTERM, SIGHUP};

[[noreturn]] void endNow(int signal)
{
    eraseProgressLineNow();
    ::_exit(128 + signal);
}

extern "C" void onEndingSignal(int signal)
{
    int old = state.load();
    for (;;) {
        if ((old & shieldCount) == 0)
            endNow(signal);
        if ((old >> signalShift) != 0)
            return;
        if (state.compare_exchange_weak(old, old | (signal << signalShift)))
            return;
    }
}
} // namespace

void installInterruptHandlers()
{
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int s : ending)
        sigaddset(&action.sa_mask, s);
    // Calls of the system the signal interrupts go on: the signal is handled at a report.
    action.sa_flags = SA_RESTART;
    for (int s : ending) {
        struct sigaction before = {};
        // Started in the background or under nohup, the program keeps ignoring what its
        // starter made it ignore.
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(s, &action, nullptr);
    }
}

void raiseIfInterrupted()
{
    if ((state.load(std::memory_order_relaxed) >> signalShift) == 0)
        return;
    if (const int signal = state.fetch_and(shieldCount) >> signalShift)
        throw Interrupted(signal);
}

InterruptShield::InterruptShield()
{
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGQUIT);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    state.fetch_add(1);
}

InterruptShield::~InterruptShield()
{
    // The last shield takes a signal still recorded with it.
    int old = state.load();
    int next;
    do {
        next = (old & shieldCount) == 1 ? 0 : old - 1;
    } while (!state.compare_exchange_weak(old, next));
    if ((old & shieldCount) == 1 && (old >> signalShift) != 0)
        endNow(old >> signalShift);
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
