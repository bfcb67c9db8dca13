#include "kessapcovrfileiconprovider.h"

#include <QIcon>

namespace {
const QString kFileIcon = QStringLiteral(":/kessa14pc/graphics/icons/graph.png");
} // namespace

// The resources live in the program's static library, which no linker keeps alive on its own
// (outside any namespace, as the macro needs).
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaPCOVRFileIconProvider::KessaPCOVRFileIconProvider()
{
    initResources();
}

KessaPCOVRFileIconProvider::~KessaPCOVRFileIconProvider() = default;

QIcon KessaPCOVRFileIconProvider::icon(QFileIconProvider::IconType type) const
{
    if (type == QFileIconProvider::File)
        return QIcon(kFileIcon);
    return QFileIconProvider::icon(type);
}
