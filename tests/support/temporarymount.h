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

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};

// Takes the process into a mount namespace of its own, where the mounts that
// other processes make or remove from then on do not show; only root may, and
// only root's tests mount anything. A test that watches the mount table calls it
// first: the suite's other tests mount and unmount while it runs. Returns
// whether the process has a namespace of its own now.
bool keepOtherMountsOut();

#endif // TEMPORARYMOUNT_H
