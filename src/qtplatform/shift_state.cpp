/*
 * Turns Qt's button and modifier values into the flags and the button enum that the window's
 * handlers receive; the two functions share no state.
 */
#include "qtplatform/shift_state.h"

TShiftState shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    TShiftState s;
    if (modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (modifiers & Qt::MetaModifier)
        s |= ssMeta;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

TMouseButton mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    case Qt::BackButton:
        return TMouseButton::mbExtra1;
    case Qt::ForwardButton:
        return TMouseButton::mbExtra2;
    // Any button without a case above, Qt::NoButton included, comes out as mbLeft, so that result
    // alone does not prove a left press.
    default:
        return TMouseButton::mbLeft;
    }
}
