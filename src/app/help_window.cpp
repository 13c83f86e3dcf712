#include "app/help_window.h"

#include "app/main_window.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent), Memo1(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Nápoveda"));
}

void TForm1::Button3Click(QObject*)
{
    if (Form2 != nullptr)
        Form2->exec();
}
