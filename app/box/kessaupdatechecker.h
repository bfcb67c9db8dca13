#ifndef KESSAUPDATECHECKER_H
#define KESSAUPDATECHECKER_H

#include <QObject>
#include <QUrl>

class KessaVersionChecker;

// Tells whether newer versions of the program and of the box software exist.
// For now only its status type and signals: the checks come with the box controller.
class KessaUpdateChecker : public QObject
{
    Q_OBJECT

public:
    // Any int may arrive in a signal, so the type holds every one.
    enum UpdateStatus : int {
        NoStatus = 0,  // no answer yet, a failed query, or no box software version read
        UpToDate = 1,
        NewVersion = 2 // the service answered "deprecated"
    };
    Q_ENUM(UpdateStatus)

    explicit KessaUpdateChecker(KessaVersionChecker *versionChecker, QObject *parent = nullptr);

Q_SIGNALS:
    void sigTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);
    void sigKessaStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);
};

#endif // KESSAUPDATECHECKER_H
