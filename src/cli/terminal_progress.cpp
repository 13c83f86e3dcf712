#include "cli/terminal_progress.h"

#include "cli/interrupt_shield.h"
#include "cli/progress_line.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr auto showAfter = std::chrono::seconds(1);
constexpr auto redrawEvery = std::chrono::milliseconds(100);
constexpr char eraseLine[] = "\r\033[K";

// The one listener that shows a line, for Pause and the signal handler.
TerminalProgress* showing = nullptr;
std::atomic<int> shownOn{-1}; // the descriptor a line stands on, -1 when none
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // a terminal that takes nothing more gets no progress
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

int terminalColumns(int fd)
{
    winsize size = {};
    return ::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}
} // namespace

TerminalProgress::TerminalProgress(int fd) : fd_(fd)
{
    setProgressListener(this);
    if (::isatty(fd_) != 1)
        return;
    // The thread takes no signal: a handler never runs in the middle of its drawing.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    try {
        thread_ = std::thread([this] { redrawUntilStopped(); });
        terminal_ = true;
        showing = this;
    } catch (const std::system_error&) {
        // Without a thread the work goes on without a line.
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TerminalProgress::~TerminalProgress()
{
    setProgressListener(nullptr);
    if (!terminal_)
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        erase();
        showing = nullptr;
    }
    wake_.notify_one();
    thread_.join();
}

void TerminalProgress::stepBegun(ProgressStep step, std::int64_t total, std::string_view name)
{
    raiseIfInterrupted();
    if (!terminal_)
        return;
    const std::lock_guard lock(mutex_);
    if (!steps_.empty())
        steps_.back().done = done_.load(std::memory_order_relaxed);
    steps_.push_back({step, total, std::string(name), Clock::now()});
    done_.store(0, std::memory_order_relaxed);
}

void TerminalProgress::advanced(ProgressStep step, std::int64_t done)
{
    raiseIfInterrupted();
    // Only this thread changes the steps: it reads them without the lock.
    if (terminal_ && !steps_.empty() && steps_.back().step == step)
        done_.store(done, std::memory_order_relaxed);
}

void TerminalProgress::stepEnded() noexcept
{
    if (!terminal_)
        return;
    const std::lock_guard lock(mutex_);
    if (steps_.empty())
        return;
    steps_.pop_back();
    if (steps_.empty())
        erase();
    else
        done_.store(steps_.back().done, std::memory_order_relaxed);
}

void TerminalProgress::redrawUntilStopped()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, redrawEvery);
        if (stopping_ || steps_.empty())
            continue;
        const Clock::time_point now = Clock::now();
        if (now - steps_.front().since < showAfter)
            continue;
        const Step& step = steps_.back();
        const auto frame = static_cast<int>((now - step.since) / redrawEvery);
        draw(progressLine({step.step, step.name, step.total, done_.load(std::memory_order_relaxed)},
                          frame, terminalColumns(fd_)));
    }
}

void TerminalProgress::draw(const std::string& line)
{
    if (line == drawn_)
        return;
    // Written over the old line and then cleared to its end, so that it never flickers.
    const std::string text = "\r" + line + "\033[K";
    shownOn.store(fd_);
    writeAll(fd_, text.data(), text.size());
    drawn_ = line;
}

void TerminalProgress::erase()
{
    if (drawn_.empty())
        return;
    writeAll(fd_, eraseLine, sizeof eraseLine - 1);
    shownOn.store(-1);
    drawn_.clear();
}

TerminalProgress::Pause::Pause()
{
    if (showing == nullptr)
        return;
    lock_ = std::unique_lock(showing->mutex_);
    showing->erase();
}

void eraseProgressLineNow() noexcept
{
    const int fd = shownOn.load();
    if (fd >= 0)
        static_cast<void>(::write(fd, eraseLine, sizeof eraseLine - 1));
}
