/*
 * Pairs stepBegun with stepEnded on one listener; if stepBegun throws, the destructor never runs
 * and no end is reported.
 */
#include "platform/progress.h"

ProgressScope::ProgressScope(ProgressStep step, std::int64_t total, std::string_view name)
    : listener_(progress_detail::listener)
{
    if (listener_ != nullptr)
        listener_->stepBegun(step, total, name);
}

ProgressScope::~ProgressScope()
{
    if (listener_ != nullptr)
        listener_->stepEnded();
}
