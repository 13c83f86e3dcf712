#pragma once

#include <QIcon>

// The program's icon: a small weighted digraph, in the sizes 16 to 256 pixels.
QIcon appIcon();
