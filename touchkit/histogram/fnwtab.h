#ifndef FNWTAB_H
#define FNWTAB_H

#include "qdfenwawidgets_export.h"

#include <QFlags>
#include <QObject>

namespace FNW {
Q_NAMESPACE_EXPORT(QD_FENWAWIDGETS_EXPORT)

// Tabs of the histogram page: period tabs in the low bits, energy tabs above.
enum FNWTab {
    DayTab = 0x1,
    WeekTab = 0x2,
    MonthTab = 0x4,
    YearTab = 0x8,
    ElectricityTab = 0x10,
    GasTab = 0x20,
    WaterTab = 0x40,
    HeatingTab = 0x80,
    SolarTab = 0x100
};
Q_DECLARE_FLAGS(FNWTabs, FNWTab)
Q_FLAG_NS(FNWTabs)

} // namespace FNW

Q_DECLARE_OPERATORS_FOR_FLAGS(FNW::FNWTabs)

#endif // FNWTAB_H
