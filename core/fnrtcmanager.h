#ifndef FNRTCMANAGER_H
#define FNRTCMANAGER_H

#include "qdfenwacore_export.h"

#include <QDate>
#include <QObject>
#include <QTime>

// Judges whether the real-time clock holds a plausible date: not before the year
// the library was built. Setting and saving the clock have no effect here.
class QD_FENWACORE_EXPORT FNRTCManager : public QObject
{
    Q_OBJECT

public:
    explicit FNRTCManager(QObject *parent = nullptr);

    bool isValid();
    void set(const QDate &date, const QTime &time);
    bool save();

    // The rule of isValid(): buildDate in the compiler's form ("Mar  5 2024").
    static bool isValidAt(const QString &buildDate, const QDate &today);
    static QString buildDate();
};

#endif // FNRTCMANAGER_H
