/*
 * Writes the lead text of a trace to the lcCore category, at debug severity for errors too.
 */
#include "tracer.h"

#include "fncorelogging_p.h"

namespace FenwaCore {

Tracer::Tracer()
    : m_traceLevel(TraceError)
{
}

Tracer::~Tracer() = default;

void Tracer::setTraceLevel(t_traceLevel level)
{
    // As unsigned, a negative level becomes a huge number, so one comparison refuses both -1 and
    // 6.
    if (static_cast<unsigned int>(level) <= static_cast<unsigned int>(TraceAll))
        m_traceLevel = level;
}

Tracer::t_traceLevel Tracer::traceLevel() const
{
    return m_traceLevel;
}

// Levels other than error and warning write nothing here, while the overload with a file leads
// them with "@".
bool Tracer::prefix(t_traceLevel level)
{
    if (level == TraceError)
        qCDebug(lcCore) << "*** ERROR:";
    else if (level == TraceWarning)
        qCDebug(lcCore) << "! Warning:";
    return true;
}

bool Tracer::prefix(t_traceLevel level, const QString &file, int line)
{
    const char *lead = level == TraceError ? "*** ERROR at" : level == TraceWarning ? "! Warning at" : "@";
    qCDebug(lcCore) << lead << file << ":" << line;
    return true;
}

QDebug operator<<(QDebug debug, const Tracer::t_traceLevel &level)
{
    debug << static_cast<int>(level);
    return debug;
}

} // namespace FenwaCore
