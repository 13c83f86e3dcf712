// What Qt saves while the tests run stays in the tests' own home, out of the tester's.
#include "app/main_window.h"
#include "support/private_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// A file's state: absent, or its time and content.
QString stateOf(const QString& path)
{
    QFile file(path);
    // A file that can't be opened, for whatever reason, gets this fixed text, so two states of a
    // missing file compare equal and the test also works where the tester has no such file.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<absent>");
    // The time stands beside the content so that a rewrite with identical bytes still counts as a
    // change.
    return QFileInfo(path).lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('\n') +
           QString::fromUtf8(file.readAll());
}

TEST(PrivateHome, theFileDialogsHistoryIsSavedInTheTestsHomeOnly)
{
    const QString testers = testersQtSettingsFile();
    ASSERT_FALSE(testers.isEmpty());
    // Taken before the window exists, because the dialog saves its settings as late as its
    // destruction.
    const QString before = stateOf(testers);

    QTemporaryDir visited;
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        bool shown = false;
        // Queued before the click, since click() returns only once the dialog is closed; the timer
        // fires inside the dialog's own event loop. With no modal file dialog the cast gives null
        // and shown stays false.
        QTimer::singleShot(0, form.get(), [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->setDirectory(visited.path());
                dialog->reject();
            }
        });
        form->ButtonNacitaj->click();
        ASSERT_TRUE(shown);
    } // the window and its dialogs are gone: Qt has saved the dialog's settings

    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.sync();
    EXPECT_NE(QFileInfo(settings.fileName()).absoluteFilePath(),
              QFileInfo(testers).absoluteFilePath());
    EXPECT_TRUE(
        QFileInfo(settings.fileName()).absolutePath().startsWith(QStringLiteral(RHK31_TEST_HOMES)))
        << settings.fileName().toStdString();
    QFile saved(settings.fileName());
    // Opening for reading doesn't create the file, so success proves that something was saved
    // here.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the dialog saved its settings";
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(visited.path()))
        << "the visited folder is in the history";
    EXPECT_EQ(stateOf(testers).toStdString(), before.toStdString()) << testers.toStdString();
}
} // namespace
