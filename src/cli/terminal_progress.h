#pragma once

#include "cli/progress_line.h"
#include "platform/progress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// The progress listener of rhk31-graf, installed while it exists.
//
// When its stream (standard error) is a terminal, it shows one line for the step in
// progress once the work has gone on for about a second (see progress_line.h). The line
// goes when the outermost step ends and whenever a message is written (Pause). Elsewhere
// it shows nothing at all.
//
// A thread of its own redraws the line ten times a second. Redrawing at the reports would
// not do: Graphviz lays a graph out inside its library for minutes without one, and the
// line would neither appear after a second nor turn its spinner meanwhile.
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
    void redrawUntil(const std::stop_token& stop);
    void draw(const std::string& line);
    void erase();

    const int fd_;
    std::mutex mutex_; // over the steps and the line, between the work and the thread
    std::condition_variable_any wake_;
    std::vector<ProgressState> steps_;            // outermost first
    std::chrono::steady_clock::time_point since_; // when the outermost step began
    std::string drawn_;                           // the line on the terminal, empty when none
    std::jthread thread_;                         // none but on a terminal
};

// Erases the progress line if one is shown. Safe in a signal handler.
void eraseProgressLineNow() noexcept;
