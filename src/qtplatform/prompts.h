#pragma once

#include <QString>

#include <optional>

class FileDialog;

// Every modal question the program asks goes through this seam, so that tests can answer
// it; the program itself uses QtPrompts, the real Qt boxes and dialogs.

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { None, Ok, Yes, No };
enum class ErrorChoice { Continue, EndProgram };

class Prompts
{
public:
    virtual ~Prompts() = default;
    // The simple message box: captioned with the application's title, information icon, OK.
    virtual void showMessage(const QString& text) = 0;
    // A box with the given caption, text and buttons; the button pressed, or None when the
    // box was closed without one.
    virtual MessageAnswer messageBox(const QString& caption, const QString& text,
                                     MessageButtons buttons) = 0;
    // Runs `dialog`: the chosen full path, or nothing when the user cancelled. Neither kind
    // adds an extension, insists on an existing file or asks before overwriting.
    virtual std::optional<QString> chooseFile(FileDialog& dialog) = 0;
    // The error box of an uncaught error.
    virtual ErrorChoice showError(const QString& message) = 0;
};

class QtPrompts : public Prompts
{
public:
    void showMessage(const QString& text) override;
    MessageAnswer messageBox(const QString& caption, const QString& text,
                             MessageButtons buttons) override;
    std::optional<QString> chooseFile(FileDialog& dialog) override;
    ErrorChoice showError(const QString& message) override;
};

// The prompts in use: QtPrompts unless a test installed others.
Prompts& prompts();
// Installs `replacement` (nullptr restores QtPrompts); returns the previous one.
Prompts* setPrompts(Prompts* replacement);
