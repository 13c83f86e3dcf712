#pragma once

#include "platform/progress.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The progress listener of rhk31-graf, installed while it exists.
//
// When its stream (standard error) is a terminal, it shows one line for the step in
// progress once the work has gone on for about a second (see progress_line.h), redrawn by a
// thread of its own up to ten times a second, so that a spinner turns while Graphviz works.
// The line goes when the outermost step ends and whenever a message is written (Pause).
// Elsewhere it shows nothing at all.
//
// Either way its reports are where the work stops for a signal recorded under an
// InterruptShield: stepBegun and advanced raise Interrupted (interrupt_shield.h).
class TerminalProgress final : public ProgressListener
{
public:
    explicit TerminalProgress(int fd);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void stepBegun(ProgressStep step, std::int64_t total, std::string_view name) override;
    void advanced(ProgressStep step, std::int64_t done) override;
    void stepEnded() noexcept override;

    // The line is erased and not drawn while a Pause lives: a message written meanwhile
    // stands on a line of its own. Does nothing without a TerminalProgress on a terminal.
    class Pause
    {
    public:
        Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        std::unique_lock<std::mutex> lock_;
    };

private:
    using Clock = std::chrono::steady_clock;
    struct Step
    {
        ProgressStep step;
        std::int64_t total;
        std::string name;
        Clock::time_point since;
        std::int64_t done = 0; // kept while a step within it goes on
    };

    void redrawUntilStopped();
    void draw(const std::string& line);
    void erase();

    const int fd_;
    bool terminal_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<Step> steps_; // outermost first; changed under mutex_ by the work's thread
    std::atomic<std::int64_t> done_{0}; // of the innermost step
    std::string drawn_;                 // the line on the terminal, empty when none
    std::thread thread_;
};

// Erases the progress line if one is shown. Safe in a signal handler.
void eraseProgressLineNow() noexcept;
