/*
 * Keeps one attached flag and emits sigUnmount when it falls, as well as on each unmount or
 * remount request.
 */
#include "usbstoragemanager.h"

USBStorageManager::USBStorageManager(QObject *parent)
    : QObject(parent)
{
}

bool USBStorageManager::mount()
{
    return false;
}

bool USBStorageManager::unmount()
{
    Q_EMIT sigUnmount();
    return false;
}

bool USBStorageManager::remount()
{
    Q_EMIT sigUnmount();
    return false;
}

void USBStorageManager::slotUSBdetected(bool attached)
{
    if (attached) {
        m_attached = true;
        return;
    }
    // A repeated detach report emits nothing.
    if (m_attached) {
        Q_EMIT sigUnmount();
        m_attached = false;
    }
}
