#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QStringList>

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
};

// The help window, created hidden during start-up.
extern TForm2* Form2;
