#include "kessaupdatechecker.h"

KessaUpdateChecker::KessaUpdateChecker(KessaVersionChecker *versionChecker, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(versionChecker)
    qRegisterMetaType<KessaUpdateChecker::UpdateStatus>();
}
