#include "app/main_window.h"

void TForm1::Image1MouseDown(QObject*, TMouseButton, TShiftState Shift, std::int32_t X,
                             std::int32_t Y)
{
    // The held buttons decide, not the button that was pressed: a press with both held
    // runs both branches, the left one first.
    if (Graf && Shift.testFlag(ssLeft)) {
        Graf->Klik(X, Y);
        if (Graf->JeOznaceny()) {
            EditNazov->setText(QString::fromStdString(Graf->NazovOznaceneho()));
            EditNazov->show();
            ButtonNazov->show();
            LabelNazov->show();
        }
    }
    if (Shift.testFlag(ssRight)) {
        if (Graf)
            Graf->ZrusOznacenie();
        EditNazov->setText(QString());
        hideRenameControls();
    }
}

void TForm1::Image1MouseMove(QObject*, TShiftState Shift, std::int32_t X, std::int32_t Y)
{
    if (Graf && Graf->JeOznaceny() && Shift.testFlag(ssLeft))
        Graf->Posun(X, Y);
}

void TForm1::Image1MouseUp(QObject*, TMouseButton, TShiftState, std::int32_t, std::int32_t)
{
    if (Graf)
        Graf->Tahanie = false;
}

void TForm1::EditNazovKeyUp(QObject*, std::uint16_t& Key, TShiftState)
{
    if (Key == 13)
        ButtonNazov->click();
}
