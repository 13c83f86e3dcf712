#include "app/main_window.h"

#include "platform/random.h"
#include "qtplatform/prompts.h"

namespace {
constexpr std::int32_t najmenejVrcholov = 2;
constexpr std::int32_t najviacVrcholov = 99;
constexpr std::int32_t najmenejVRiadku = 2;
constexpr std::int32_t najviacVRiadku = 16;

QString countRefusal()
{
    return QStringLiteral("Počet vrcholov musí byť číslo od 2 do ") +
           QString::number(najviacVrcholov);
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
    const std::int32_t n = readCount();
    if (n < najmenejVRiadku || n > najviacVRiadku) {
        prompts().showMessage(QStringLiteral("Počet vrcholov v riadku a stĺpci môže od 2 do 16!"));
        return;
    }
    Graf = TGraf::CreateStvorec(n, &Image1->canvas());
    Graf->Kresli();
    hideRenameControls();
}

void TForm1::Button1Click(QObject*)
{
    Canvas& canvas = Image1->canvas();
    if (!Graf)
        Graf = std::make_unique<TGraf>(&canvas);
    if (Graf->PocetVrcholov >= najviacVrcholov) {
        prompts().showMessage(QStringLiteral("Počet vrcholov môže byť maximálne ") +
                              QString::number(najviacVrcholov) + QStringLiteral("!"));
        return;
    }
    const std::int32_t y = Random(canvas.height() - 20) + 10;
    const std::int32_t x = Random(canvas.width() - 20) + 10;
    Graf->PridajVrchol("Vrchol" + std::to_string(Graf->PocetVrcholov + 1), x, y);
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
