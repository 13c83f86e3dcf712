#include "app/main_window.h"

#include "qtplatform/file_dialog.h"
#include "qtplatform/file_system.h"
#include "qtplatform/prompts.h"

namespace {
// Both dialogs start where the user can write and show only graph files.
void prepareDialog(FileDialog& dialog)
{
    dialog.settings.initialFolder = dialogStartFolder();
    dialog.settings.filterLabel = QStringLiteral("Binárne súbory (*.dat)");
    dialog.settings.filterPattern = QStringLiteral("*.dat");
}

// ".dat" is added unless the path holds it anywhere, case-sensitively, folders included.
QString completedFileName(const QString& chosen)
{
    if (chosen.contains(QStringLiteral(".dat"), Qt::CaseSensitive))
        return chosen;
    return chosen + QStringLiteral(".dat");
}
} // namespace

void TForm1::ButtonUlozClick(QObject*)
{
    if (!Graf)
        return;
    prepareDialog(SaveDialog1);
    const std::optional<QString> chosen = SaveDialog1.execute();
    if (!chosen)
        return;
    const QString name = completedFileName(*chosen);
    if (fileExists(name) &&
        prompts().messageBox(QStringLiteral("Uložiť"),
                             QStringLiteral("Súbor už existuje, chcete ho nahradiť?"),
                             MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    Graf->Uloz(toNativePath(name));
}

void TForm1::ButtonNacitajClick(QObject*)
{
    // The empty graph stays even when the user cancels or the file is missing.
    if (!Graf)
        Graf = std::make_unique<TGraf>(&Image1->canvas());
    prepareDialog(OpenDialog1);
    const std::optional<QString> chosen = OpenDialog1.execute();
    if (!chosen)
        return;
    const QString name = completedFileName(*chosen);
    if (!fileExists(name)) {
        prompts().messageBox(QStringLiteral("Načítať"),
                             QStringLiteral("Súbor, ktorý chcete otvoriť neexistuje."),
                             MessageButtons::Ok);
        return;
    }
    // A failed load changes nothing and leaves the rename controls as they are.
    Graf->Nacitaj(toNativePath(name));
    hideRenameControls();
}
