#pragma once

#include "qtplatform/file_dialog.h"
#include "qtplatform/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// Answers the program's questions from a script and records what was asked. Installed
// for its lifetime; a question with no scripted answer fails the test and gets the
// cautious answer (cancel, No, continue).
class ScriptedPrompts : public Prompts
{
public:
    struct Box
    {
        QString caption; // empty for the simple message box
        QString text;
        MessageButtons buttons;
    };
    struct DialogCall
    {
        bool save;
        FileDialogSettings settings;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Scripted answers, taken in order.
    std::deque<MessageAnswer> answers;        // for messageBox
    std::deque<std::optional<QString>> files; // for the file dialogs; nullopt cancels
    std::deque<ErrorChoice> errorChoices;     // for showError

    // What was shown.
    QStringList messages;   // simple message boxes
    std::vector<Box> boxes; // captioned boxes
    std::vector<DialogCall> dialogs;
    QStringList errors; // error boxes

    void showMessage(const QString& text) override;
    MessageAnswer messageBox(const QString& caption, const QString& text,
                             MessageButtons buttons) override;
    std::optional<QString> chooseFile(FileDialog& dialog) override;
    ErrorChoice showError(const QString& message) override;

private:
    Prompts* previous_;
};
