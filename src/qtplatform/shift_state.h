#pragma once

#include <QFlags>
#include <Qt>

// The mouse button of a press or release, and the keys and buttons held during an event,
// as the window's handlers receive them.
enum class TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

enum TShiftStateFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssMeta = 0x80,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

TShiftState shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
TMouseButton mouseButtonOf(Qt::MouseButton button);
