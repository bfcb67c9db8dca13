/*
 * Keeps two tables of unit converters, imperial and metric, keyed by quantity, and hands out the
 * one for the system in force. Both tables are filled once in the constructor, so a switch changes
 * which table is read and never the converters. A pointer fetched earlier therefore keeps
 * converting to its old system, and its holder has to ask again after the change signals.
 */
#include "kessalocaleunits.h"

#include <fnlocaleunits.h>
#include <kessameasurement.h>

KessaLocaleUnits *KessaLocaleUnits::s_instance = nullptr;

namespace {

FNLocaleUnits *makeConverter(FNLocaleUnits::Units input, FNLocaleUnits::Units output,
                             int outputPrecision)
{
    // Converters live for the whole run: callers keep the pointers they got.
    auto *units = new FNLocaleUnits;
    units->setInputUnits(input);
    units->setOutputUnits(output);
    units->setOutputPrecision(output, outputPrecision);
    return units;
}

// One input unit is one segment of the measuring roller.
FNLocaleUnits *makePositionConverter(FNLocaleUnits::Units output, const QString &name)
{
    auto *units = new FNLocaleUnits;
    units->setInputUnits(FNLocaleUnits::UNITS_CUSTOM_LENGTH);
    // The factor turns a segment count into a length: an input of 3 stands for 3 × s_segmentSize.
    units->setLengthFactor(KessaMeasurement::s_segmentSize);
    if (!name.isEmpty())
        units->setLengthUnitString(name);
    units->setOutputUnits(output);
    units->setOutputPrecision(output, 2);
    return units;
}

} // namespace

KessaLocaleUnits *KessaLocaleUnits::instance()
{
    if (!s_instance)
        s_instance = new KessaLocaleUnits;
    return s_instance;
}

KessaLocaleUnits::KessaLocaleUnits()
{
    qRegisterMetaType<KessaLocaleUnits::System>();
    buildImperial();
    buildMetric();
}

KessaLocaleUnits::~KessaLocaleUnits() = default;

void KessaLocaleUnits::buildImperial()
{
    m_imperial.insert(Position, makePositionConverter(FNLocaleUnits::UNITS_INCH,
                                                      QStringLiteral("Segment")));
    m_imperial.insert(Speed, makeConverter(FNLocaleUnits::UNITS_MM_PER_SEC,
                                           FNLocaleUnits::UNITS_INCH_PER_SEC, 2));
    m_imperial.insert(Diameter, makeConverter(FNLocaleUnits::UNITS_MM, FNLocaleUnits::UNITS_INCH, 3));
    // Built by hand because makeConverter sets no input precision, which this converter needs as
    // well.
    FNLocaleUnits *height = new FNLocaleUnits;
    height->setInputUnits(FNLocaleUnits::UNITS_UM);
    height->setInputPrecision(FNLocaleUnits::UNITS_UM, 2);
    height->setOutputUnits(FNLocaleUnits::UNITS_MILS);
    height->setOutputPrecision(FNLocaleUnits::UNITS_MILS, 2);
    m_imperial.insert(Height, height);
}

void KessaLocaleUnits::buildMetric()
{
    m_metric.insert(Position, makePositionConverter(FNLocaleUnits::UNITS_MM, QString()));
    m_metric.insert(Speed, makeConverter(FNLocaleUnits::UNITS_MM_PER_SEC,
                                         FNLocaleUnits::UNITS_MM_PER_SEC, 0));
    m_metric.insert(Diameter, makeConverter(FNLocaleUnits::UNITS_MM, FNLocaleUnits::UNITS_MM, 2));
    m_metric.insert(Height, makeConverter(FNLocaleUnits::UNITS_UM, FNLocaleUnits::UNITS_UM, 0));
}

KessaLocaleUnits::System KessaLocaleUnits::unitSystem() const
{
    return m_system;
}

FNLocaleUnits *KessaLocaleUnits::unitsFor(int quantity) const
{
    return unitsFor(quantity, m_system);
}

// Naming the system lets a caller read values in units that are no longer the current ones.
FNLocaleUnits *KessaLocaleUnits::unitsFor(int quantity, System system) const
{
    const QHash<int, FNLocaleUnits *> &table = system == Imperial ? m_imperial : m_metric;
    // A quantity without an entry gives null, so callers with an unchecked key must test the
    // result.
    return table.value(quantity, nullptr);
}

void KessaLocaleUnits::setUnitSystem(KessaLocaleUnits::System system)
{
    // Choosing the current system again emits nothing.
    if (system == m_system)
        return;
    // Stored before the signals, so that a directly connected slot calling unitsFor(quantity)
    // already gets the new converter; systemChanged goes out before systemSwitched.
    m_system = system;
    Q_EMIT systemChanged(system);
    Q_EMIT systemSwitched(system);
}
