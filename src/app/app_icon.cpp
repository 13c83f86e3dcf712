#include "app/app_icon.h"

// The icons are compiled into this static library; its resources must be registered by
// hand, since nothing else refers to them and the linker would drop them.
static void registerIconResources()
{
    Q_INIT_RESOURCE(rhk31);
}

QIcon appIcon()
{
    registerIconResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/rhk31-%1.png").arg(size), QSize(size, size));
    return icon;
}
