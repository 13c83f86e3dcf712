#pragma once

#include <QDialog>
#include <QPlainTextEdit>

// The help window: a fixed Slovak text about the commands and the mouse actions.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
};

// The help window, created hidden during start-up.
extern TForm2* Form2;
