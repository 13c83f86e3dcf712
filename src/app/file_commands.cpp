#include "app/main_window.h"

// Placeholders until the load and save commands are written.
void TForm1::ButtonNacitajClick(QObject*) {}

void TForm1::ButtonUlozClick(QObject*) {}
