#ifndef USBSTORAGEMANAGER_H
#define USBSTORAGEMANAGER_H

#include "qdfenwacore_export.h"

#include <QObject>

// Follows whether a USB storage device is attached and announces its removal.
// The mount operations do not touch the platform.
class QD_FENWACORE_EXPORT USBStorageManager : public QObject
{
    Q_OBJECT

public:
    explicit USBStorageManager(QObject *parent = nullptr);

    bool mount();
    bool unmount();
    bool remount();

public Q_SLOTS:
    void slotUSBdetected(bool attached);

Q_SIGNALS:
    void sigMount();
    void sigUnmount();

private:
    bool m_attached = false;
};

#endif // USBSTORAGEMANAGER_H
