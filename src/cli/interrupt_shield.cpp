#include "cli/interrupt_shield.h"

#include "cli/terminal_progress.h"

#include <atomic>
#include <initializer_list>
#include <pthread.h>
#include <unistd.h>

namespace {
// The handler reads and writes both, hence lock-free atomics. Each side writes its own and
// then reads the other's, so a signal and a shield's end cannot miss each other.
std::atomic<int> shields{0};      // standing
std::atomic<int> recorded{0};     // the first signal not yet raised, 0 for none
std::atomic<bool> inPlace{false}; // the output is in place: signals change nothing
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

constexpr std::initializer_list<int> ending = {SIGINT, SIGTERM, SIGHUP};

[[noreturn]] void endNow(int signal)
{
    eraseProgressLineNow();
    ::_exit(128 + signal);
}

// Only recording the signal is not enough: Graphviz lays a graph out for minutes without a
// report, and after the last report nothing would look at the record. With no shield
// standing nothing is half written, so the program may end right here.
extern "C" void onEndingSignal(int signal)
{
    if (inPlace.load())
        return;
    int none = 0;
    recorded.compare_exchange_strong(none, signal);
    if (shields.load() == 0)
        endNow(signal);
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
    // Only this clears the record, so one seen here is still there to take.
    if (recorded.load(std::memory_order_relaxed) != 0 && !inPlace.load())
        throw Interrupted(recorded.exchange(0));
}

void outputInPlace()
{
    inPlace.store(true);
}

InterruptShield::InterruptShield()
{
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGQUIT);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    shields.fetch_add(1);
}

InterruptShield::~InterruptShield()
{
    // The last shield takes a signal still recorded with it.
    if (shields.fetch_sub(1) == 1 && recorded.load() != 0 && !inPlace.load())
        endNow(recorded.load());
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}
