#ifndef KESSAPCSETTINGKEYS_H
#define KESSAPCSETTINGKEYS_H

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

// Keys and values of the program's settings, one object each for the whole program.
// Every access opens a default QSettings, synchronises it and reads or writes the
// value; nothing caches one, so another instance's write is seen at the next read.
inline const QString kImportDirKey = QStringLiteral("ImportDir");
inline const QString kDefaultUnitsKey = QStringLiteral("DefaultUnits");
inline const QString kMetricValue = QStringLiteral("Metric");
inline const QString kImperialValue = QStringLiteral("Imperial");
inline const QString kLanguageKey = QStringLiteral("Language");
inline const QString kGraphLineThicknessKey = QStringLiteral("GraphLineThickness");

// The stored value, or an invalid QVariant when there is none.
inline QVariant kessaReadSetting(const QString &key)
{
    QSettings settings;
    settings.sync();
    return settings.value(key, QVariant());
}

inline void kessaWriteSetting(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

// What the line thickness dialog allows; a stored value outside it, or any text
// but the digits the dialog writes, reads as the default.
inline const int kMinGraphLineThickness = 1;
inline const int kMaxGraphLineThickness = 10;
inline const int kDefaultGraphLineThickness = 1;

inline int kessaStoredLineThickness()
{
    const QString text = kessaReadSetting(kGraphLineThicknessKey).toString();
    for (int thickness = kMinGraphLineThickness; thickness <= kMaxGraphLineThickness; ++thickness) {
        if (text == QString::number(thickness))
            return thickness;
    }
    return kDefaultGraphLineThickness;
}

// Imperial only when stored so; any other value is the default, metric.
inline bool kessaStoredImperial()
{
    return kessaReadSetting(kDefaultUnitsKey).toString() == kImperialValue;
}

// What an empty or vanished import folder is replaced with at start-up.
inline QString kessaDefaultImportDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/Tovrin");
}

#endif // KESSAPCSETTINGKEYS_H
