/*
 * Runs commands inside the test's own process and compares the steps they announce, in order, with
 * the expected list. StepLog registers itself as the progress listener, so a drawing too many
 * shows as an extra Drawing.
 */
#include "cli/cli_runner.h"
#include "cli/command_line.h"
#include "cli/run.h"
#include "platform/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Hears the steps the work begins.
class StepLog final : public ProgressListener
{
public:
    // The log is the listener only while it lives. Copying is barred because a destroyed copy
    // would unregister the listener while the original still expects steps.
    StepLog() { setProgressListener(this); }
    ~StepLog() override { setProgressListener(nullptr); }
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    void stepBegun(ProgressStep step, std::int64_t, std::string_view) override
    {
        steps.push_back(step);
    }
    void advanced(ProgressStep, std::int64_t) override {}
    void stepEnded() noexcept override {}

    std::vector<ProgressStep> steps;
};

// Reading draws nothing: info and preved never draw, nakresli draws once, on its picture.
TEST_F(CliTest, onlyAPictureIsDrawn_once)
{
    write(QStringLiteral("g.dat"), worked37);
    const QString g = path(QStringLiteral("g.dat"));
    struct Case
    {
        QStringList arguments;
        std::vector<ProgressStep> steps;
    };
    using S = ProgressStep;
    for (const Case& c : {
             Case{{"info", g}, {S::Reading}},
             Case{{"preved", g, path("g.graphml")}, {S::Reading, S::Writing}},
             Case{{"preved", g, path("f.json"), "--prisposob"}, {S::Reading, S::Writing}},
             // A bitmap is drawn before it is written; a vector picture as it is written.
             Case{{"nakresli", g, path("g.png"), "--oznac", "1"},
                  {S::Reading, S::Drawing, S::Writing}},
             Case{{"nakresli", g, path("g.svg"), "--prisposob", "--bez-nazvov"},
                  {S::Reading, S::Writing, S::Drawing}},
             Case{{"nakresli", g, path("g.pdf")}, {S::Reading, S::Writing, S::Drawing}},
         }) {
        // Each case gets a fresh, empty log, registered before the command runs.
        const StepLog log;
        // The command prints to this process's stdout, so info's summary is captured to keep it
        // out of the test's output.
        testing::internal::CaptureStdout();
        // The program's name comes first, as in argv.
        runCommand(parseCommandLine(QStringList{QStringLiteral("rhk31-graf")} + c.arguments));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.steps, c.steps) << c.arguments.join(u' ').toStdString();
    }
}
} // namespace
