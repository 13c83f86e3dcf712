#pragma once

#include <QProxyStyle>

// The platform's style, with a frame drawn around the button that has the keyboard focus:
// some styles (Fusion among them) mark a focused button no differently from the others, so
// the user could not see where Return, Enter or Space would act.
class FocusFrameStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
