#ifndef TEMPORARYMOUNT_H
#define TEMPORARYMOUNT_H

#include <QString>

// A small tmpfs mounted on an existing folder while the object lives, or with a
// source folder a bind mount of that folder there (the same file system, another
// mount), where the process may mount (root with the right to, as in CI). A test
// that needs a real volume which goes away asks isMounted() and else skips that case.
class TemporaryMount
{
public:
    explicit TemporaryMount(const QString &folder, const QString &bindSource = QString());
    ~TemporaryMount();
    TemporaryMount(const TemporaryMount &) = delete;
    TemporaryMount &operator=(const TemporaryMount &) = delete;

    bool isMounted() const { return m_mounted; }
    // Why the mount or the unmount failed.
    QString error() const { return m_error; }
    // Unmounts, leaving the folder as it was before; true when it is no longer mounted.
    bool unmount();
    // Mounts it again read-only, as a drive whose write protection is on.
    bool remountReadOnly();

private:
    QString m_folder;
    bool m_bind = false;
    bool m_mounted = false;
    QString m_error;
};

// An ext4 file system of a given UUID in an image file, mounted on a folder
// through a loop device while the object lives: a real drive that names itself,
// as a stick does. Two images mounted in turn on one loop device (loopDevice()
// handed to the second) are two sticks that get the same device number. Needs
// root, loop devices and mkfs.ext4 (e2fsprogs); error() says which is missing.
class TemporaryLoopImage
{
public:
    // Makes the image (a few MB) at imagePath; isMade() tells whether that worked.
    TemporaryLoopImage(const QString &imagePath, const QString &uuid);
    ~TemporaryLoopImage();
    TemporaryLoopImage(const TemporaryLoopImage &) = delete;
    TemporaryLoopImage &operator=(const TemporaryLoopImage &) = delete;

    bool isMade() const { return m_made; }
    // Attaches the image to the loop device given ("/dev/loop3"), or to a free one,
    // and mounts it on folder.
    bool mount(const QString &folder, const QString &loopDevice = QString());
    // Unmounts it and frees its loop device.
    bool unmount();
    bool isMounted() const { return m_loopFd >= 0; }
    QString loopDevice() const { return m_loopDevice; }
    QString error() const { return m_error; }

private:
    bool fail(const QString &what);

    QString m_image;
    QString m_folder;
    QString m_loopDevice;
    int m_loopFd = -1;
    bool m_made = false;
    QString m_error;
};

// Takes the process into a mount namespace of its own, where the mounts that
// other processes make or remove from then on do not show; only root may, and
// only root's tests mount anything. A test that watches the mount table calls it
// first: the suite's other tests mount and unmount while it runs. Returns
// whether the process has a namespace of its own now.
bool keepOtherMountsOut();

#endif // TEMPORARYMOUNT_H
