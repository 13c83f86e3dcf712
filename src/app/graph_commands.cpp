/*
 * Handles the buttons that create, extend, clear and rename the graph held in Graf, which may be
 * null until one is made. The creating commands check the entered number first, so a refused one
 * leaves the current graph in place; otherwise they replace Graf with a new graph on the canvas of
 * Image1, draw it and hide the rename controls.
 */
#include "app/main_window.h"

#include "qtplatform/prompts.h"

namespace {
// The checks and the refusal texts share these limits, so a changed limit shows up in both.
constexpr std::int32_t najmenejVrcholov = 2;
constexpr std::int32_t najviacVrcholov = 99;
constexpr std::int32_t najmenejVRiadku = 2;
constexpr std::int32_t najviacVRiadku = 16;

QString countRefusal()
{
    return QStringLiteral("Počet vrcholov musí byť číslo od ") + QString::number(najmenejVrcholov) +
           QStringLiteral(" do ") + QString::number(najviacVrcholov);
}

QString gridRefusal()
{
    return QStringLiteral("Počet vrcholov v riadku a stĺpci môže od ") +
           QString::number(najmenejVRiadku) + QStringLiteral(" do ") +
           QString::number(najviacVRiadku) + QStringLiteral("!");
}
} // namespace

void TForm1::ButtonGenerujClick(QObject*)
{
    const std::int32_t n = readCount();
    if (n < najmenejVrcholov || n > najviacVrcholov) {
        prompts().showMessage(countRefusal());
        return;
    }
    Graf = TGraf::CreateNahodny(n, &Image1->canvas());
    Graf->Kresli();
    hideRenameControls();
}

void TForm1::ButtonBezHranClick(QObject*)
{
    // Runs before the number is checked, so it takes effect even when the count is refused.
    sizeSurface();
    const std::int32_t n = readCount();
    if (n < najmenejVrcholov || n > najviacVrcholov) {
        prompts().showMessage(countRefusal());
        return;
    }
    Graf = TGraf::CreateBezHran(n, &Image1->canvas());
    Graf->Kresli();
    hideRenameControls();
}

void TForm1::Button_stvorecClick(QObject*)
{
    // Here n is the length of one side, hence the separate limits: 10 asks for 100 vertices.
    const std::int32_t n = readCount();
    if (n < najmenejVRiadku || n > najviacVRiadku) {
        prompts().showMessage(gridRefusal());
        return;
    }
    Graf = TGraf::CreateStvorec(n, &Image1->canvas());
    Graf->Kresli();
    hideRenameControls();
}

void TForm1::Button1Click(QObject*)
{
    if (!Graf)
        Graf = std::make_unique<TGraf>(&Image1->canvas());
    // A graph of 98 vertices can still grow to 99. The comparison is >= because a grid may already
    // hold more.
    if (Graf->PocetVrcholov >= najviacVrcholov) {
        prompts().showMessage(QStringLiteral("Počet vrcholov môže byť maximálne ") +
                              QString::number(najviacVrcholov) + QStringLiteral("!"));
        return;
    }
    Graf->PridajNahodnyVrchol();
    Graf->Kresli();
}

void TForm1::ButtonZmazClick(QObject*)
{
    if (!Graf)
        return;
    Graf->Vymaz();
    Graf->Kresli();
    hideRenameControls();
}

void TForm1::ButtonNazovClick(QObject*)
{
    const QString text = EditNazov->text();
    if (text.isEmpty())
        return;
    if (Graf)
        Graf->Premenuj(text.toStdString());
}
