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
    emit sigUnmount();
    return false;
}

bool USBStorageManager::remount()
{
    emit sigUnmount();
    return false;
}

void USBStorageManager::slotUSBdetected(bool attached)
{
    if (attached) {
        m_attached = true;
        return;
    }
    if (m_attached) {
        emit sigUnmount();
        m_attached = false;
    }
}
