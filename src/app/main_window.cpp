/*
 * Builds the main window at fixed design coordinates and turns Qt signals, events and surface
 * callbacks into calls of the handler methods. The constructor creates the controls before
 * connecting them, since connecting uses the control pointers, and runs FormCreate last. A resize
 * goes through the anchoring to FormResize, which sizes the bitmap, clears it and redraws the
 * graph. Graf stays null until a command makes a graph, so drawing tests it first.
 */
#include "app/main_window.h"

#include "app/help_window.h"
#include "platform/random.h"
#include "platform/str_to_int.h"
#include "qtplatform/error_handling.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>

TForm1* Form1 = nullptr;

namespace {
// The rectangles in createControls are written in the coordinates of this client size, and the
// anchoring starts from it, so changing it means changing them too.
constexpr QSize designedClientSize(805, 493);

// Connects a button's click to a handler of the window, through the error handling.
template <class Handler>
void onClick(QPushButton* button, TForm1* form, Handler handler)
{
    // The form is the context object, so Qt drops the connection when the window goes. The outer
    // lambda copies button, form and handler, because the click comes long after this function has
    // returned.
    QObject::connect(button, &QPushButton::clicked, form,
                     [=] { runHandler([&] { (form->*handler)(button); }); });
}
} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), anchoring_(designedClientSize)
{
    setWindowTitle(QStringLiteral("RHK31 - Grafy"));
    resize(designedClientSize);
    createControls();
    connectHandlers();
    // The client area is centred: move() would place the frame's corner where the client
    // area's belongs and leave the window off centre by its frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a free area of 1920 x 1040 at (0, 0) the centre is (959, 519), which puts the client
        // area's corner at (557, 273).
        QRect r(QPoint(), designedClientSize);
        r.moveCenter(screen->availableGeometry().center());
        setGeometry(r);
    }
    runHandler([&] { FormCreate(this); });
}

TForm1::~TForm1()
{
    // The graph draws on Image1's canvas; it goes before the controls do.
    Graf.reset();
}

void TForm1::createControls()
{
    // Each helper makes a child of the window, which therefore deletes it, and registers its
    // design rectangle with the anchoring. A control made without that step would not follow a
    // resize.
    auto button = [&](const char* caption, QRect r, int anchors) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        // Return and Enter click the focused button, as Space does.
        b->setAutoDefault(true);
        anchoring_.add(b, r, anchors);
        return b;
    };
    auto edit = [&](QRect r, int anchors, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(maxLength);
        anchoring_.add(e, r, anchors);
        return e;
    };
    auto label = [&](const char* caption, QRect r, int anchors) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        anchoring_.add(l, r, anchors);
        return l;
    };
    const int topRight = akTop | akRight;
    const int bottomRight = akRight | akBottom;

    // The order of making decides only the stacking (a later sibling lies over an earlier
    // one); the tab order is set on its own below.
    ButtonGeneruj = button("Generuj graf", QRect(717, 152, 80, 25), topRight);
    Image1 = new ImageControl(this);
    // Tied to all four edges, the surface is the control that grows with the window; the others
    // keep their size and follow the right edge.
    anchoring_.add(Image1, QRect(0, 0, sirkaPlochy, vyskaPlochy),
                   akLeft | akTop | akRight | akBottom);
    ButtonZavriet = button("Zavrieť", QRect(717, 459, 80, 25), bottomRight);
    // Two characters at most, so a typed count cannot exceed 99.
    EditVrcholy = edit(QRect(717, 128, 80, 21), topRight, 2);
    EditVrcholy->setText(QStringLiteral("6"));
    EditNazov = edit(QRect(719, 304, 80, 21), topRight, 255);
    // The edit, its button and its label start hidden and appear together once a left press has
    // selected a vertex.
    EditNazov->hide();
    ButtonNazov = button("Zmeň názov", QRect(718, 328, 80, 25), topRight);
    ButtonNazov->hide();
    ButtonNacitaj = button("Načítaj graf", QRect(717, 8, 80, 25), topRight);
    ButtonUloz = button("Ulož graf", QRect(717, 40, 80, 25), topRight);
    LabelPocet = label("Počet vrcholov:", QRect(718, 112, 76, 14), topRight);
    LabelNazov = label("Názov vrchola:", QRect(719, 288, 73, 14), topRight);
    LabelNazov->hide();
    Button3 = button("Nápoveda", QRect(717, 428, 80, 25), bottomRight);
    ButtonZmaz = button("Zmaž graf", QRect(717, 72, 80, 25), topRight);
    ButtonBezHran = button("Bez hrán", QRect(717, 184, 80, 25), topRight);
    Button1 = button("Pridaj vrchol", QRect(718, 248, 80, 25), topRight);
    Button_stvorec = button("Štvorec", QRect(718, 216, 79, 25), topRight);

    QWidget* tabOrder[] = {ButtonGeneruj, ButtonZavriet, EditVrcholy, EditNazov,
                           ButtonNazov,   ButtonNacitaj, ButtonUloz,  Button3,
                           ButtonZmaz,    ButtonBezHran, Button1,     Button_stvorec};
    // Each call places the second widget behind the first, so the pairs must run from front to
    // back. The hidden rename controls keep their place in the chain, and Qt passes over them
    // until they are shown.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Below this the bottom buttons would slide over the column's top group.
    setMinimumSize(anchoring_.minimumClientSize());
}

void TForm1::connectHandlers()
{
    onClick(ButtonGeneruj, this, &TForm1::ButtonGenerujClick);
    onClick(ButtonZavriet, this, &TForm1::ButtonZavrietClick);
    onClick(ButtonNazov, this, &TForm1::ButtonNazovClick);
    onClick(ButtonNacitaj, this, &TForm1::ButtonNacitajClick);
    onClick(ButtonUloz, this, &TForm1::ButtonUlozClick);
    onClick(Button3, this, &TForm1::Button3Click);
    onClick(ButtonZmaz, this, &TForm1::ButtonZmazClick);
    onClick(ButtonBezHran, this, &TForm1::ButtonBezHranClick);
    onClick(Button1, this, &TForm1::Button1Click);
    onClick(Button_stvorec, this, &TForm1::Button_stvorecClick);
    // Lets the window see the edit's events before the edit does; eventFilter picks the key
    // releases out of them.
    EditNazov->installEventFilter(this);
    Image1->onMouseDown = [this](TMouseButton b, TShiftState s, std::int32_t x, std::int32_t y) {
        Image1MouseDown(Image1, b, s, x, y);
    };
    Image1->onMouseMove = [this](TShiftState s, std::int32_t x, std::int32_t y) {
        Image1MouseMove(Image1, s, x, y);
    };
    Image1->onMouseUp = [this](TMouseButton b, TShiftState s, std::int32_t x, std::int32_t y) {
        Image1MouseUp(Image1, b, s, x, y);
    };
    // A screen of another ratio remakes the bitmap: it is drawn again as after a resize.
    Image1->onDevicePixelRatioChange = [this] { FormResize(this); };
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The anchoring must run first: it gives Image1 its new size, which FormResize then reads for
    // the bitmap.
    anchoring_.apply(event->size());
    runHandler([&] { FormResize(this); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditNazov && event->type() == QEvent::KeyRelease) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases marked as auto-repeat. Skipping them makes a held
        // Return rename once, when it is let go.
        if (!keyEvent->isAutoRepeat()) {
            const int qtKey = keyEvent->key();
            // Both Return keys become 13, the value EditNazovKeyUp tests. Other keys keep their
            // low 16 bits, so Qt::Key_Escape (0x01000000) arrives as 0.
            std::uint16_t key = (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
                                    ? 13
                                    : static_cast<std::uint16_t>(qtKey & 0xFFFF);
            // A key event carries modifiers but no mouse buttons, so those come from the
            // application's current state.
            const TShiftState shift =
                shiftStateOf(QGuiApplication::mouseButtons(), keyEvent->modifiers());
            runHandler([&] { EditNazovKeyUp(EditNazov, key, shift); });
        }
    }
    // The release is not swallowed: the base class returns false and the edit still handles it.
    return QWidget::eventFilter(watched, event);
}

void TForm1::sizeSurface()
{
    Image1->setBitmapWidth(Image1->width());
    Image1->setBitmapHeight(Image1->height());
}

void TForm1::hideRenameControls()
{
    EditNazov->hide();
    ButtonNazov->hide();
    LabelNazov->hide();
}

std::int32_t TForm1::readCount() const
{
    // An empty field also gives 1. No range is applied here, so "0" gives 0.
    return StrToIntDef(EditVrcholy->text().toStdString(), 1);
}

void TForm1::FormCreate(QObject*)
{
    Randomize();
    Canvas& canvas = Image1->canvas();
    canvas.fillRect(0, 0, Image1->width(), Image1->height());
}

void TForm1::FormResize(QObject*)
{
    // The bitmap takes its new size before the fill, so that the fill covers all of it, and the
    // graph is drawn last, on top of the cleared surface.
    sizeSurface();
    Image1->canvas().fillRect(0, 0, Image1->width(), Image1->height());
    if (Graf)
        Graf->Kresli();
}

void TForm1::ButtonZavrietClick(QObject*)
{
    close();
}

void TForm1::Button3Click(QObject*)
{
    // Form2 is set only after the main window has been constructed, and it is null again once the
    // event loop has ended.
    if (Form2 == nullptr)
        return;
    // Centred on the main window at every showing, wherever that window has moved.
    QRect placed(QPoint(), Form2->frameGeometry().size());
    // Frame is centred on frame here, because move() places the outer frame's corner, unlike
    // setGeometry() in the constructor.
    placed.moveCenter(frameGeometry().center());
    Form2->move(placed.topLeft());
    // Blocks this handler in a nested event loop until the help is closed; the main window takes
    // no input meanwhile.
    Form2->exec();
}
