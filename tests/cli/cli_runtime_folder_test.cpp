// Qt asks for the session's runtime folder as it starts; where there is none, rhk31-graf,
// which needs none, leaves no folder of Qt's behind.
#include "cli/cli_runner.h"

#include <gtest/gtest.h>

TEST_F(CliTest, withoutARuntimeFolder_leavesNothingInTheTemporaryFolder)
{
    write(QStringLiteral("g.dat"), worked37);
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QStringList withoutRuntime{QStringLiteral("XDG_RUNTIME_DIR"),
                                     QStringLiteral("TMPDIR=") + temporary.path()};
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("info"), path(QStringLiteral("g.dat"))},
          QStringList{QStringLiteral("nakresli"), path(QStringLiteral("g.dat")),
                      path(QStringLiteral("g.png"))}}) {
        const CliResult r = runCliIn(withoutRuntime, arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, QByteArray());
        EXPECT_EQ(QDir(temporary.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << arguments.join(u' ').toStdString();
    }
}
