#include "app/desktop/AppIcon.h"

// Resources of a static library must be registered by hand.
static void registerIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace sonavex {

QIcon applicationIcon()
{
    registerIconResources();
    QIcon icon;
    for (int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/sonavex-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace sonavex
