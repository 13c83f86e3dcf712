/*
 * Drives the save and load buttons of a real TForm1 and checks what reaches the disk, the graph
 * and the picture. A test usually fills `prompts` with the file names and answers to give, clicks
 * a button, then looks at the dialogs, boxes and errors recorded there. State before and after is
 * compared through describe() for the graph and picture() for the pixels. The same 37-byte example
 * serves as the expected result of a save and as the input of a load.
 */
#include "app/main_window.h"
#include "qtplatform/file_system.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>

namespace {
// A vertex A at (10, 20), a vertex Bc at (30, 40) and an edge A→Bc of weight 5: its 37 bytes.
const QByteArray priklad37 = QByteArray::fromHex("02000000"
                                                 "01410a00000014000000"
                                                 "0242631e00000028000000"
                                                 "010000000200000005000000");

class FileCommands : public ::testing::Test
{
protected:
    FileCommands()
    {
        form = std::make_unique<TForm1>();
        form->show();
        // ASSERT_ macros return from the function and don't compile in a constructor, so a failed
        // exposure is recorded with EXPECT_TRUE. The window has to be on screen because later
        // checks use isVisible() and simulated mouse clicks.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A file that can't be opened reads as "<missing>", so it is told apart from an empty one and
    // shows up plainly in a failed comparison.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Hidden files are listed too, so a temporary file left behind by a save would break the
    // comparisons that use this list. Names come sorted, which lets tests compare the whole list
    // in order.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The example graph on the window's canvas, drawn.
    void useExampleGraph()
    {
        form->Graf = std::make_unique<TGraf>(&form->Image1->canvas());
        form->Graf->PridajVrchol("A", 10, 20);
        form->Graf->PridajVrchol("Bc", 30, 40);
        form->Graf->PridajHranu(form->Graf->DajVrchol(1), form->Graf->DajVrchol(2), 5);
        form->Graf->Kresli();
    }

    // A graph with one vertex at (100, 100), selected by a real click, rename controls shown.
    void useSelectedVertex()
    {
        form->Graf = std::make_unique<TGraf>(&form->Image1->canvas());
        form->Graf->PridajVrchol("Vybraný", 100, 100);
        form->Graf->PridajVrchol("Iný", 200, 150);
        form->Graf->Kresli();
        QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_EQ(form->Graf->Oznaceny, form->Graf->DajVrchol(1));
        ASSERT_TRUE(renameControlsShown());
    }

    // Not the opposite of renameControlsHidden(): each demands the same state of all three
    // controls, so a mixture fails both.
    bool renameControlsShown() const
    {
        return form->EditNazov->isVisible() && form->ButtonNazov->isVisible() &&
               form->LabelNazov->isVisible();
    }
    bool renameControlsHidden() const
    {
        return form->EditNazov->isHidden() && form->ButtonNazov->isHidden() &&
               form->LabelNazov->isHidden();
    }

    // The deep copy keeps the pixels as they are now, so later drawing on the bitmap can't alter a
    // picture taken for comparison.
    QImage picture() const { return form->Image1->bitmap().copy(); }

    // Every vertex with place and edges, the selection and the drag flag.
    std::string describe() const
    {
        // The example graph comes out as "A(10,20) ->2:5; Bc(30,40); selected 0", where ->2:5 is
        // an edge to vertex 2 of weight 5. Positions start at 1, so 0 means no selection.
        if (!form->Graf)
            return "nil";
        const TGraf& g = *form->Graf;
        std::string out;
        for (TVrchol* v = g.Vrcholy; v != nullptr; v = Ako<TVrchol>(v->Dalsi)) {
            out += v->Nazov + "(" + std::to_string(v->X) + "," + std::to_string(v->Y) + ")";
            for (THrana* e = Ako<THrana>(v->Hrany); e; e = Ako<THrana>(e->Dalsia))
                out += " ->" + std::to_string(g.IndexVrchola(Ako<TVrchol>(e->Ciel))) + ":" +
                       std::to_string(e->Ohodnotenie);
            out += "; ";
        }
        out += "selected " + std::to_string(g.IndexVrchola(g.Oznaceny));
        out += g.Tahanie ? " dragging" : "";
        return out;
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first, while the folder and the prompts still exist.
    std::unique_ptr<TForm1> form;
};

// Stops at the first pixel that isn't opaque white; an image without pixels counts as white.
bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST_F(FileCommands, saveWithoutAGraphOpensNoDialog)
{
    form->ButtonUloz->click();
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(form->Graf, nullptr);
}

TEST_F(FileCommands, bothDialogsStartInAWritableFolderAndShowGraphFiles)
{
    useExampleGraph();
    // One entry answers one dialog, in the order they open, and nullopt stands for Cancel.
    prompts.files = {std::nullopt, std::nullopt};
    form->ButtonUloz->click();
    form->ButtonNacitaj->click();
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_TRUE(prompts.dialogs[0].save);
    EXPECT_FALSE(prompts.dialogs[1].save);
    for (const auto& call : prompts.dialogs) {
        EXPECT_EQ(call.settings.initialFolder, dialogStartFolder());
        EXPECT_TRUE(QFileInfo(call.settings.initialFolder).isWritable());
        EXPECT_EQ(call.settings.filterLabel, QStringLiteral("Binárne súbory (*.dat)"));
        EXPECT_EQ(call.settings.filterPattern, QStringLiteral("*.dat"));
    }
    // Run from the build tree, the executable's folder is writable and is the one used.
    EXPECT_EQ(prompts.dialogs[0].settings.initialFolder, executableFolder());
}

TEST_F(FileCommands, cancelledSaveWritesNothing)
{
    useExampleGraph();
    prompts.files = {std::nullopt};
    form->ButtonUloz->click();
    EXPECT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileCommands, saveUnderANewNameWritesAtOnceAndChangesNothingShown)
{
    useSelectedVertex();
    const std::string pred = describe();
    const QImage obraz = picture();
    prompts.files = {path("novy.dat")};
    form->ButtonUloz->click();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
    // strlen counts bytes: in UTF-8 ý takes two, so the names have 8 and 4 bytes and the file has
    // 4 + 18 + 12 = 34.
    EXPECT_EQ(read(path("novy.dat")).size(), 4 + 2 * 9 + int(strlen("Vybraný") + strlen("Iný")));
    EXPECT_EQ(describe(), pred);
    EXPECT_EQ(picture(), obraz);
    EXPECT_TRUE(renameControlsShown());
}

TEST_F(FileCommands, savingOverAnExistingFileAsksAndOnlyYesReplacesIt)
{
    struct Case
    {
        MessageAnswer answer;
        QByteArray expected;
    };
    for (const Case& c : {Case{MessageAnswer::Yes, priklad37}, Case{MessageAnswer::No, "stary"},
                          Case{MessageAnswer::None, "stary"}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Put back each round, because the Yes case has replaced the content.
        write("graf.dat", "stary");
        useExampleGraph();
        prompts.boxes.clear();
        prompts.files = {path("graf.dat")};
        prompts.answers = {c.answer};
        form->ButtonUloz->click();
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].caption, QStringLiteral("Uložiť"));
        EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Súbor už existuje, chcete ho nahradiť?"));
        EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(read(path("graf.dat")), c.expected);
        EXPECT_EQ(entries(), QStringList{"graf.dat"});
    }
    // The dialog record is not cleared between rounds, unlike the boxes, so three rounds with one
    // dialog each give 3.
    EXPECT_EQ(prompts.dialogs.size(), 3u) << "the dialog is not shown again after No";
}

TEST_F(FileCommands, theChosenNameIsCompletedWithDatCaseSensitively)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("archiv.dat.staré"));
    // The expected names follow one rule: .dat is added unless the chosen path already contains
    // it, in lower case, at any place. So graf.DAT gains an ending, graf.data counts as complete,
    // and in the last case the folder's name alone is enough to leave graf bare.
    const struct
    {
        QString chosen;
        QString written;
    } cases[] = {
        {"graf", "graf.dat"},
        {"graf.dat", "graf.dat"},
        {"graf.DAT", "graf.DAT.dat"},
        {"graf.data", "graf.data"},
        {"archiv.dat.staré/graf", "archiv.dat.staré/graf"},
    };
    useExampleGraph();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // The first two cases write the same graf.dat. Without the removal the second would raise
        // the replace question, and the check for no boxes below would fail.
        QFile::remove(path(c.written));
        prompts.files = {path(c.chosen)};
        form->ButtonUloz->click();
        EXPECT_EQ(read(path(c.written)), priklad37);
    }
    // Upper-case D sorts before lower-case d, which puts graf.DAT.dat first among the files. The
    // graf saved inside the folder isn't listed, as entries() doesn't descend.
    EXPECT_EQ(entries(),
              (QStringList{"archiv.dat.staré", "graf.DAT.dat", "graf.dat", "graf.data"}));
    EXPECT_TRUE(prompts.boxes.empty());

    // Loading completes the same way: "graf" finds graf.dat.
    form->Graf->Vymaz();
    // The graph was just emptied, so the description below can only come from the file.
    prompts.files = {path("graf")};
    form->ButtonNacitaj->click();
    EXPECT_EQ(describe(), "A(10,20) ->2:5; Bc(30,40); selected 0");
}

TEST_F(FileCommands, cancelledLoadAtStartLeavesAnEmptyGraphAndAWhiteSurface)
{
    prompts.files = {std::nullopt};
    form->ButtonNacitaj->click();
    // Pressing load makes an empty graph when there is none, even if the dialog is then cancelled.
    ASSERT_NE(form->Graf, nullptr);
    EXPECT_EQ(form->Graf->Vrcholy, nullptr);
    EXPECT_TRUE(form->Graf->ZobrazNazvy);
    EXPECT_EQ(form->Graf->Platno, &form->Image1->canvas());
    EXPECT_TRUE(allWhite(picture()));

    // Now there is a graph to save, so the save dialog opens.
    prompts.files = {std::nullopt};
    form->ButtonUloz->click();
    EXPECT_EQ(prompts.dialogs.size(), 2u);
}

TEST_F(FileCommands, loadingAMissingFileOrAFolderSaysSoAndChangesNothing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("priecinok.dat"));
    useSelectedVertex();
    const std::string pred = describe();
    const QImage obraz = picture();
    TGraf* graf = form->Graf.get();
    // The bare name is completed to niet.dat and is still missing; a folder with a fitting name is
    // treated like a missing file.
    for (const QString& name : {path("niet.dat"), path("niet"), path("priecinok.dat")}) {
        SCOPED_TRACE(name.toStdString());
        prompts.boxes.clear();
        prompts.files = {name};
        prompts.answers = {MessageAnswer::Ok};
        form->ButtonNacitaj->click();
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].caption, QStringLiteral("Načítať"));
        EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Súbor, ktorý chcete otvoriť neexistuje."));
        EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(form->Graf.get(), graf);
        EXPECT_EQ(describe(), pred);
        EXPECT_EQ(picture(), obraz);
        EXPECT_TRUE(renameControlsShown());
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(FileCommands, aDamagedFileIsReportedAndEverythingStaysAsItWas)
{
    // Seven of the 37 bytes are cut off, so both vertices are whole and only the edge is
    // incomplete.
    write("zly.dat", priklad37.left(30)); // ends inside the edge record
    useSelectedVertex();
    const std::string pred = describe();
    const QImage obraz = picture();
    prompts.files = {path("zly.dat")};
    form->ButtonNacitaj->click();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(path("zly.dat"))) << prompts.errors[0].toStdString();
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("končí uprostred hrany 1")))
        << prompts.errors[0].toStdString();
    // The two readable vertices must not show up: the old graph may be replaced only once the
    // whole file has proved sound.
    EXPECT_EQ(describe(), pred);
    EXPECT_EQ(picture(), obraz);
    EXPECT_TRUE(renameControlsShown());
}

TEST_F(FileCommands, aSoundLoadEndsTheSelectionHidesRenameControlsAndRedraws)
{
    write("priklad.dat", priklad37);
    useSelectedVertex();
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(100, 100)); // a drag under way
    ASSERT_TRUE(form->Graf->Tahanie);
    TGraf* graf = form->Graf.get();
    const QImage obraz = picture();
    prompts.files = {path("priklad.dat")};
    form->ButtonNacitaj->click();
    // The release arrives after the load, when the drag it belongs to no longer exists. It must
    // not move a vertex or bring the drag flag back, which describe() would show as " dragging".
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
    EXPECT_EQ(form->Graf.get(), graf) << "the graph object is reused";
    EXPECT_EQ(describe(), "A(10,20) ->2:5; Bc(30,40); selected 0");
    EXPECT_TRUE(renameControlsHidden());
    const QImage nove = picture();
    EXPECT_NE(nove, obraz);
    EXPECT_EQ(nove.pixel(100, 100), qRgb(255, 255, 255)) << "the old vertex is gone";
    EXPECT_NE(nove.pixel(10, 20), qRgb(255, 255, 255)) << "vertex A is drawn";
}

TEST_F(FileCommands, loadingIntoASquareGridKeepsTheNamesHidden)
{
    write("priklad.dat", priklad37);
    form->EditVrcholy->setText("3");
    form->Button_stvorec->click();
    ASSERT_NE(form->Graf, nullptr);
    ASSERT_FALSE(form->Graf->ZobrazNazvy);
    prompts.files = {path("priklad.dat")};
    form->ButtonNacitaj->click();
    EXPECT_EQ(describe(), "A(10,20) ->2:5; Bc(30,40); selected 0");
    // Whether names are shown belongs to the graph object and not to the file, so loading leaves
    // it alone. describe() doesn't cover this flag, hence the separate check.
    EXPECT_FALSE(form->Graf->ZobrazNazvy);
}

TEST_F(FileCommands, namesWithBlanksAndSlovakLettersSaveAndLoad)
{
    useExampleGraph();
    prompts.files = {path("môj graf – ďalší č 1")};
    form->ButtonUloz->click();
    EXPECT_EQ(read(path("môj graf – ďalší č 1.dat")), priklad37);

    form->Graf->Vymaz();
    prompts.files = {path("môj graf – ďalší č 1.dat")};
    form->ButtonNacitaj->click();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
    EXPECT_EQ(describe(), "A(10,20) ->2:5; Bc(30,40); selected 0");
}

TEST_F(FileCommands, aNameTooLongForTheFileIsReportedAndTheOldFileKept)
{
    write("graf.dat", priklad37);
    useExampleGraph();
    form->Graf->PridajVrchol(std::string(300, 'x'), 50, 50);
    prompts.files = {path("graf.dat")};
    // Replacing is agreed to, so it is the failed save itself that has to leave the old content in
    // place, with no partial file beside it.
    prompts.answers = {MessageAnswer::Yes};
    form->ButtonUloz->click();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("vrchola 3")));
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("najviac 255 bajtov")));
    EXPECT_EQ(read(path("graf.dat")), priklad37);
    EXPECT_EQ(entries(), QStringList{"graf.dat"});
}
} // namespace
