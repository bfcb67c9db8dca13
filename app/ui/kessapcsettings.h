#ifndef KESSAPCSETTINGS_H
#define KESSAPCSETTINGS_H

#include <QString>

// Keys and values of the program's settings. Every access opens a default QSettings,
// synchronises it and reads or writes the value; nothing caches one.
const QString kImportDirKey = QStringLiteral("ImportDir");
const QString kDefaultUnitsKey = QStringLiteral("DefaultUnits");
const QString kMetricValue = QStringLiteral("Metric");
const QString kImperialValue = QStringLiteral("Imperial");
const QString kLanguageKey = QStringLiteral("Language");
const QString kGraphLineThicknessKey = QStringLiteral("GraphLineThickness");

#endif // KESSAPCSETTINGS_H
