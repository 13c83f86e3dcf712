#pragma once

#include <QDialog>
#include <QFont>
#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

// The help window: a fixed Slovak text about the commands and the mouse actions. Closing
// it only hides it, so that the next showing is the same window.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;

    // The lines of the help text, in order.
    static const QStringList& helpLines();
    // The memo's face at the largest size at which every line stands on one row of `room`
    // and all rows fit its height; nothing when the face is missing or no size fits.
    static std::optional<QFont> fittingFont(const QStringList& lines, QSizeF room);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseMemoFont();
};

// The help window, created hidden during start-up.
extern TForm2* Form2;
