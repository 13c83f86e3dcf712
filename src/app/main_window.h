#pragma once

#include "model/graph.h"
#include "qtplatform/anchoring.h"
#include "qtplatform/file_dialog.h"
#include "qtplatform/image_control.h"
#include "qtplatform/shift_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <memory>

// The main window: a drawing surface on the left, a column of commands on the right, and
// the one current graph.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QPushButton* Button1;        // "Pridaj vrchol"
    QPushButton* Button_stvorec; // "Štvorec"
    QPushButton* ButtonBezHran;  // "Bez hrán"
    QPushButton* ButtonZmaz;     // "Zmaž graf"
    QPushButton* ButtonNacitaj;  // "Načítaj graf"
    QPushButton* ButtonUloz;     // "Ulož graf"
    QPushButton* Button3;        // "Nápoveda"
    QPushButton* ButtonNazov;    // "Zmeň názov"
    QPushButton* ButtonGeneruj;  // "Generuj graf"
    QPushButton* ButtonZavriet;  // "Zavrieť"
    QLineEdit* EditVrcholy;      // the vertex count
    QLineEdit* EditNazov;        // the new name of the selected vertex
    ImageControl* Image1;        // the drawing surface
    QLabel* LabelPocet;
    QLabel* LabelNazov;
    FileDialog OpenDialog1{FileDialog::Kind::Open, this};
    FileDialog SaveDialog1{FileDialog::Kind::Save, this};

    // The current graph; empty until the first command that needs one, never empty after.
    std::unique_ptr<TGraf> Graf;

    // Commands on the graph.
    void Button1Click(QObject* Sender);
    void ButtonBezHranClick(QObject* Sender);
    void ButtonNacitajClick(QObject* Sender);
    void ButtonUlozClick(QObject* Sender);
    void Button3Click(QObject* Sender);
    void ButtonNazovClick(QObject* Sender);
    void ButtonGenerujClick(QObject* Sender);
    void ButtonZavrietClick(QObject* Sender);
    void ButtonZmazClick(QObject* Sender);
    void Button_stvorecClick(QObject* Sender);
    // Keyboard and mouse.
    void EditNazovKeyUp(QObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void FormCreate(QObject* Sender);
    void FormResize(QObject* Sender);
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, std::int32_t X,
                         std::int32_t Y);
    void Image1MouseMove(QObject* Sender, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void Image1MouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, std::int32_t X,
                       std::int32_t Y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    // The bitmap of the surface takes Image1's width, then its height.
    void sizeSurface();
    void hideRenameControls();
    // The vertex count typed in EditVrcholy (1 when it is not a number).
    std::int32_t readCount() const;

    Anchoring anchoring_;
};

// The main window, set once during start-up.
extern TForm1* Form1;
