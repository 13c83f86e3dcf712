#include "qtplatform/translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

// The test main installs the Slovak translation as the program does.
TEST(SlovakTranslation, messageBoxButtonsAreSlovak)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("RHK31"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Áno"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
}

TEST(SlovakTranslation, dialogCancelButtonIsSlovak)
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Zrušiť"));
}

// Qt 6.4 asks for the type words of the file dialog under a context the catalogue lacks.
TEST(SlovakTranslation, typeOfAFolderIsSlovak)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(folder.path())), QStringLiteral("Priečinok"));
}
