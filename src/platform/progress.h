#pragma once

#include <cstdint>
#include <string_view>

// Progress of long work, for a program that shows it (rhk31-graf on a terminal). The work
// says which step it is in and how far the step has come; the listener the program installs
// hears it. Without a listener a report costs the test of one pointer: the window installs
// none.
//
// A listener may raise an exception from stepBegun and advanced to stop the work (the
// command line stops so on an interrupt while it writes a file). Progress is therefore
// reported only from this program's own code, where an exception may pass: never from
// inside a callback that Qt or a C library calls (a QIODevice's writeData, an expat handler,
// a Graphviz plugin).

enum class ProgressStep { Reading, Layout, Drawing, Writing };

class ProgressListener
{
public:
    virtual ~ProgressListener() = default;
    // A step begins: `total` is how much there is to do (bytes of a file read, vertices
    // drawn), 0 when it is not known beforehand; `name` names the file read, laid out or
    // written.
    // Steps nest: one begun during another ends before it, and the other goes on. When this
    // raises, the step has not begun.
    virtual void stepBegun(ProgressStep step, std::int64_t total, std::string_view name) = 0;
    // Work of `step` has come to `done` (of the total, or bytes so far). Reports of a step
    // that is not the innermost one come too (the bytes a writer writes while a picture is
    // drawn into it).
    virtual void advanced(ProgressStep step, std::int64_t done) = 0;
    // The innermost step has ended, done or left by an exception.
    virtual void stepEnded() noexcept = 0;
};

namespace progress_detail {
inline ProgressListener* listener = nullptr;
}

// The listener of all reports from now on, not owned; nullptr for none.
inline void setProgressListener(ProgressListener* listener)
{
    progress_detail::listener = listener;
}

// Called per buffer or per vertex, never per byte or edge.
inline void reportProgress(ProgressStep step, std::int64_t done)
{
    if (ProgressListener* listener = progress_detail::listener)
        listener->advanced(step, done);
}

// A step for the lifetime of the object: begun when it is made, ended when it goes, also
// when an exception leaves the work.
class ProgressScope
{
public:
    explicit ProgressScope(ProgressStep step, std::int64_t total = 0, std::string_view name = {});
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressListener* listener_; // the one that heard the beginning hears the end
};
