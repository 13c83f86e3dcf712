#include "cli/terminal_progress.h"

#include "cli/interrupt_shield.h"

#include <atomic>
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
        thread_ = std::jthread([this](const std::stop_token& stop) { redrawUntil(stop); });
        showing = this;
    } catch (const std::system_error&) {
        // Without a thread the work goes on without a line.
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TerminalProgress::~TerminalProgress()
{
    setProgressListener(nullptr);
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    thread_.join();
    showing = nullptr;
    erase();
}

void TerminalProgress::stepBegun(ProgressStep step, std::int64_t total, std::string_view name)
{
    raiseIfInterrupted();
    const std::lock_guard lock(mutex_);
    if (steps_.empty())
        since_ = std::chrono::steady_clock::now();
    steps_.push_back({step, std::string(name), total});
}

void TerminalProgress::advanced(ProgressStep step, std::int64_t done)
{
    raiseIfInterrupted();
    const std::lock_guard lock(mutex_);
    if (!steps_.empty() && steps_.back().step == step)
        steps_.back().done = done;
}

void TerminalProgress::stepEnded() noexcept
{
    const std::lock_guard lock(mutex_);
    if (!steps_.empty())
        steps_.pop_back();
    if (steps_.empty())
        erase();
}

void TerminalProgress::redrawUntil(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    for (int frame = 0;; ++frame) {
        // Woken early only to stop.
        wake_.wait_for(lock, stop, redrawEvery, [] { return false; });
        if (stop.stop_requested())
            return;
        if (!steps_.empty() && std::chrono::steady_clock::now() - since_ >= showAfter)
            draw(progressLine(steps_.back(), frame, terminalColumns(fd_)));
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
