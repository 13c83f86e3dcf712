#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

// The settings a command gives a file dialog before running it.
struct FileDialogSettings
{
    QString initialFolder; // where the first use starts; later uses start where the last ended
    QString filterLabel;   // e.g. "Binárne súbory (*.dat)"
    QString filterPattern; // e.g. "*.dat"
};

// A file dialog kept for the life of its window, so that each use starts where the last one
// ended: its folder, the last file name, its view and its size. It runs through the prompts
// seam; the Qt dialog behind it is made at the first real use and owned by the window.
class FileDialog
{
public:
    enum class Kind { Open, Save };
    FileDialog(Kind kind, QWidget* window) : kind_(kind), window_(window) {}

    Kind kind() const { return kind_; }
    // The chosen full path, or an empty optional when the user cancelled.
    std::optional<QString> execute();
    // The Qt dialog; made at the first call.
    QFileDialog& qtDialog();
    // True once the Qt dialog has been made.
    bool made() const { return dialog_ != nullptr; }

    FileDialogSettings settings;

private:
    Kind kind_;
    QWidget* window_;
    QFileDialog* dialog_ = nullptr;
};
