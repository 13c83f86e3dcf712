/*
 * Stands in for the user: the constructor installs the object as the current prompts, each
 * question is recorded before its answer is taken from the front of a queue, and the destructor
 * puts the former prompts back. Nested objects must therefore end in reverse order.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts() : previous_(setPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    setPrompts(previous_);
}

void ScriptedPrompts::showMessage(const QString& text)
{
    messages << text;
}

MessageAnswer ScriptedPrompts::messageBox(const QString& caption, const QString& text,
                                          MessageButtons buttons)
{
    boxes.push_back({caption, text, buttons});
    if (answers.empty()) {
        // This failure does not stop the test, so the caller still needs an answer.
        ADD_FAILURE() << "unexpected box: " << text.toStdString();
        return MessageAnswer::None;
    }
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompts::chooseFile(FileDialog& dialog)
{
    dialogs.push_back({dialog.kind() == FileDialog::Kind::Save, dialog.settings});
    if (files.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    // An entry without a value is used up too: with nullopt and then a.txt, the first dialog is
    // cancelled and the second returns a.txt.
    const bool cancelled = !files.front().has_value();
    const QString path = files.front().value_or(QString());
    files.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

ErrorChoice ScriptedPrompts::showError(const QString& message)
{
    errors << message;
    // An unscripted error box is recorded and continued without failing the test.
    if (errorChoices.empty())
        return ErrorChoice::Continue;
    const ErrorChoice c = errorChoices.front();
    errorChoices.pop_front();
    return c;
}
