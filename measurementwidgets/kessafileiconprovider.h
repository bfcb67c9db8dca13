#ifndef KESSAFILEICONPROVIDER_H
#define KESSAFILEICONPROVIDER_H

#include "kessawidgets_export.h"

#include <QFileIconProvider>

// Gives every file the file-type icon and every plain folder the folder-type
// icon, both through icon(IconType), so that a subclass can give all files or
// all folders one icon of its own by overriding that operation. Drive roots,
// linked folders and other entries get the base provider's icons.
class KESSAWIDGETS_EXPORT KessaFileIconProvider : public QFileIconProvider
{
public:
    KessaFileIconProvider();
    ~KessaFileIconProvider() override;

    QIcon icon(QFileIconProvider::IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
};

#endif // KESSAFILEICONPROVIDER_H
