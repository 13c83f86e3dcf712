/*
 * Shows the modal boxes and file dialogs and translates Qt's results into the program's own answer
 * types. Callers get the object to ask from a process-wide pointer, which falls back to one shared
 * Qt implementation while nothing is installed. Each question blocks until its dialog closes.
 */
#include "qtplatform/prompts.h"

#include "qtplatform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Not owned: a replacement must stay alive until another one, or nullptr, is installed.
Prompts* installed = nullptr;

QWidget* dialogParent()
{
    // Null when no window of the program is active; the box then has no parent.
    return QApplication::activeWindow();
}

QString filterOf(const FileDialogSettings& s)
{
    // "Graphs" and "*.gr" give "Graphs (*.gr)"; Qt reads the pattern from the parentheses.
    return s.filterLabel + QStringLiteral(" (") + s.filterPattern + QStringLiteral(")");
}

// Qt's dialogs would show the label twice when it already names the pattern, so the
// label alone is used in that case.
QString shownFilter(const FileDialogSettings& s)
{
    if (s.filterLabel.contains(s.filterPattern))
        return s.filterLabel;
    return filterOf(s);
}

} // namespace

void QtPrompts::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

MessageAnswer QtPrompts::messageBox(const QString& caption, const QString& text,
                                    MessageButtons buttons)
{
    const auto standard =
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(QMessageBox::Information, caption, text, standard, dialogParent());
    if (buttons == MessageButtons::YesNo)
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr)
        return MessageAnswer::None;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return MessageAnswer::None;
    }
}

std::optional<QString> QtPrompts::chooseFile(FileDialog& dialog)
{
    // The folder, the name, the view and the size stay from the last use; only the filter is
    // set anew, as the command gives it each time.
    QFileDialog& qt = dialog.qtDialog();
    qt.setNameFilter(shownFilter(dialog.settings));
    // Accepting without a selected file counts as cancelling, which also keeps constFirst below
    // from meeting an empty list.
    if (qt.exec() != QDialog::Accepted || qt.selectedFiles().isEmpty())
        return std::nullopt;
    return qt.selectedFiles().constFirst();
}

ErrorChoice QtPrompts::showError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::NoButton, dialogParent());
    QPushButton* goOn = box.addButton(QStringLiteral("Pokračovať"), QMessageBox::AcceptRole);
    QPushButton* end =
        box.addButton(QStringLiteral("Ukončiť program"), QMessageBox::DestructiveRole);
    // Return and Escape both continue, so the program ends only when the other button is chosen.
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    return box.clickedButton() == end ? ErrorChoice::EndProgram : ErrorChoice::Continue;
}

Prompts& prompts()
{
    static QtPrompts real;
    return installed != nullptr ? *installed : real;
}

Prompts* setPrompts(Prompts* replacement)
{
    // Handing the previous pointer back lets a caller restore it later, even when installations
    // are nested.
    Prompts* previous = installed;
    installed = replacement;
    return previous;
}
