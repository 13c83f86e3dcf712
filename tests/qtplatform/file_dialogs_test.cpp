// The real Qt file dialogs of the main window, driven as a user would while they are shown.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

class FileDialogs : public ::testing::Test
{
protected:
    FileDialogs()
    {
        form = std::make_unique<TForm1>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("priecinok")));
        QFile file(dir.filePath(QStringLiteral("velky.dat")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, '\0'));
    }

    // Clicks `button` and runs `whileShown` with the file dialog it opens; the dialog is
    // cancelled afterwards unless `whileShown` closed it.
    bool withDialog(QPushButton* button, const std::function<void(QFileDialog&)>& whileShown)
    {
        return withDialog([button] { button->click(); }, whileShown);
    }

    // The same with the dialog opened by `open`.
    bool withDialog(const std::function<void()>& open,
                    const std::function<void(QFileDialog&)>& whileShown)
    {
        bool ran = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            ran = true;
            whileShown(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        return ran;
    }

    // A left click at `at` in `widget`, sent to the window as the windowing system sends it,
    // so that an open popup takes it first, as it would a user's.
    void clickInWindow(QWidget* widget, QPoint at)
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, widget->mapTo(form.get(), at));
    }

    // Types `text` and a final key into the dialog through its window, as a user does.
    static void typeInto(QFileDialog& dialog, const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(dialog.windowHandle(), c.toLatin1());
    }

    // The row of `name` in the dialog's detail view, once the folder has been read.
    static QModelIndex rowOf(QFileDialog& dialog, const QString& name)
    {
        auto* view = dialog.findChild<QTreeView*>();
        QModelIndex found;
        const bool read = QTest::qWaitFor([&] {
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r) {
                const QModelIndex i = view->model()->index(r, NameColumn, root);
                if (i.data().toString() == name &&
                    !view->model()->index(r, DateColumn, root).data().toString().isEmpty()) {
                    found = i;
                    return true;
                }
            }
            return false;
        });
        return read ? found : QModelIndex();
    }

    static QString cell(const QModelIndex& row, Column column)
    {
        return row.sibling(row.row(), column).data().toString();
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

TEST_F(FileDialogs, typesSizesAndDatesAreSlovak)
{
    ASSERT_TRUE(withDialog(form->ButtonNacitaj, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        const QModelIndex folder = rowOf(dialog, QStringLiteral("priecinok"));
        ASSERT_TRUE(folder.isValid());
        EXPECT_EQ(cell(folder, TypeColumn), QStringLiteral("Priečinok"));
        const QModelIndex file = rowOf(dialog, QStringLiteral("velky.dat"));
        ASSERT_TRUE(file.isValid());
        EXPECT_EQ(cell(file, SizeColumn), QStringLiteral("120,56 KiB")) << "a decimal comma";
        const QDateTime modified =
            QFileInfo(dir.filePath(QStringLiteral("velky.dat"))).lastModified();
        EXPECT_EQ(cell(file, DateColumn),
                  QLocale(QLocale::Slovak).toString(modified, QLocale::ShortFormat));
        for (int c : {NameColumn, SizeColumn, TypeColumn, DateColumn})
            EXPECT_FALSE(cell(file, Column(c)).contains(QStringLiteral("bytes")));
    }));
}

// Every cell and title of the detail view fits its column on the first showing.
TEST_F(FileDialogs, firstUseCutsNoColumn)
{
    ASSERT_TRUE(withDialog(form->ButtonNacitaj, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        ASSERT_TRUE(rowOf(dialog, QStringLiteral("velky.dat")).isValid());
        ASSERT_TRUE(rowOf(dialog, QStringLiteral("priecinok")).isValid());
        auto* view = dialog.findChild<QTreeView*>();
        ASSERT_TRUE(view->isVisible()) << "the detail view is the one shown";
        // The widest cell of a column, as the view's delegate sizes it.
        const QAbstractItemView* cells = view;
        QHeaderView* header = view->header();
        int total = 0;
        for (int c : {NameColumn, SizeColumn, TypeColumn, DateColumn}) {
            SCOPED_TRACE(c);
            EXPECT_LE(cells->sizeHintForColumn(c), header->sectionSize(c));
            EXPECT_LE(header->sectionSizeHint(c), header->sectionSize(c));
            total += header->sectionSize(c);
        }
        EXPECT_LE(total, view->viewport()->width()) << "the last column runs past the edge";
    }));
}

// What the user left in one use is where the next use starts: folder, name, view and size.
TEST_F(FileDialogs, secondUseStartsWhereTheFirstEnded)
{
    form->ButtonGeneruj->click();
    QSize leftAt;
    ASSERT_TRUE(withDialog(form->ButtonUloz, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.filePath(QStringLiteral("priecinok")));
        dialog.setViewMode(QFileDialog::List);
        dialog.resize(dialog.size() + QSize(40, 30));
        leftAt = dialog.size();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("moj_graf"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Return chose the name";
    }));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("priecinok/moj_graf.dat"))));

    ASSERT_TRUE(withDialog(form->ButtonUloz, [&](QFileDialog& dialog) {
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(),
                  QDir(dir.filePath(QStringLiteral("priecinok"))).canonicalPath());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_EQ(name->text(), QStringLiteral("moj_graf"));
        EXPECT_EQ(dialog.viewMode(), QFileDialog::List);
        EXPECT_EQ(dialog.size(), leftAt);
    }));
}

TEST_F(FileDialogs, theOpenAndTheSaveDialogAreEachKeptForTheWindowsLife)
{
    form->ButtonGeneruj->click();
    QFileDialog* opened[2] = {};
    QFileDialog* saved[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(withDialog(form->ButtonNacitaj, [&](QFileDialog& d) { opened[i] = &d; }));
        ASSERT_TRUE(withDialog(form->ButtonUloz, [&](QFileDialog& d) { saved[i] = &d; }));
    }
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_NE(opened[0], saved[0]);
    EXPECT_EQ(opened[0]->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(saved[0]->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(opened[0]->parentWidget(), form.get());
}

// The list of names the completer shows while a name is typed leaves with the dialog: the
// next click reaches what it lands on instead of only closing that list.
TEST_F(FileDialogs, theCompletersListLeavesWithTheDialog)
{
    // One vertex "V" at (200, 150).
    QFile file(dir.filePath(QStringLiteral("graf_na_skusku.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("01000000"
                                   "0156c800000096000000"));
    file.close();
    const QPoint vertex(200, 150);

    bool listShown = false;
    ASSERT_TRUE(withDialog(form->ButtonNacitaj, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        ASSERT_TRUE(rowOf(dialog, QStringLiteral("graf_na_skusku.dat")).isValid());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->hasFocus());
        typeInto(dialog, QStringLiteral("graf_na"));
        QCompleter* completer = name->completer();
        ASSERT_NE(completer, nullptr);
        listShown = QTest::qWaitFor([&] { return completer->popup()->isVisible(); });
        ASSERT_TRUE(listShown) << "the completer lists the file";
        EXPECT_EQ(completer->currentCompletion(), QStringLiteral("graf_na_skusku.dat"));
        typeInto(dialog, QStringLiteral("_skusku.dat"));
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Return chose the file";
    }));
    ASSERT_TRUE(listShown);
    ASSERT_TRUE(form->Graf && form->Graf->PocetVrcholov == 1) << "the graph is loaded";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    clickInWindow(form->Image1, vertex);
    EXPECT_EQ(form->Graf->Oznaceny, form->Graf->DajVrchol(1)) << "one click selects the vertex";

    QFileDialog* opened = nullptr;
    withDialog([&] { clickInWindow(form->ButtonUloz, form->ButtonUloz->rect().center()); },
               [&](QFileDialog& dialog) { opened = &dialog; });
    ASSERT_NE(opened, nullptr) << "one click on \"Ulož graf\" opens the save dialog";
    EXPECT_EQ(opened->acceptMode(), QFileDialog::AcceptSave);
}

// The same in the save dialog: a name typed while the list shows the folder it starts like.
TEST_F(FileDialogs, theCompletersListLeavesWithTheSaveDialog)
{
    form->ButtonGeneruj->click();
    bool listShown = false;
    ASSERT_TRUE(withDialog(form->ButtonUloz, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        ASSERT_TRUE(rowOf(dialog, QStringLiteral("priecinok")).isValid());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        typeInto(dialog, QStringLiteral("prie"));
        listShown = QTest::qWaitFor([&] { return name->completer()->popup()->isVisible(); });
        ASSERT_TRUE(listShown) << "the completer lists the folder";
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Return chose the name";
    }));
    ASSERT_TRUE(listShown);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("prie.dat"))));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QFileDialog* opened = nullptr;
    withDialog([&] { clickInWindow(form->ButtonNacitaj, form->ButtonNacitaj->rect().center()); },
               [&](QFileDialog& dialog) { opened = &dialog; });
    ASSERT_NE(opened, nullptr) << "one click on \"Načítaj graf\" opens the open dialog";
    EXPECT_EQ(opened->acceptMode(), QFileDialog::AcceptOpen);
}
} // namespace
