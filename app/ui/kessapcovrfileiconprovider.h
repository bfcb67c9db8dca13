#ifndef KESSAPCOVRFILEICONPROVIDER_H
#define KESSAPCOVRFILEICONPROVIDER_H

#include <kessafileiconprovider.h>

// Icons of the legacy-import file chooser: every file shows the program's graph icon.
class KessaPCOVRFileIconProvider : public KessaFileIconProvider
{
public:
    KessaPCOVRFileIconProvider();
    ~KessaPCOVRFileIconProvider() override;

    using KessaFileIconProvider::icon;
    QIcon icon(QFileIconProvider::IconType type) const override;
};

#endif // KESSAPCOVRFILEICONPROVIDER_H
