#ifndef TRACER_H
#define TRACER_H

#include "qdfenwacore_export.h"

#include <QDebug>
#include <QString>

namespace FenwaCore {

// Holds a trace level and writes the opening line of an error or warning trace.
class QD_FENWACORE_EXPORT Tracer
{
public:
    // A fixed underlying type, so any stored number is a valid value.
    enum t_traceLevel : int {
        TraceError = 0,
        TraceWarning = 1,
        TraceInfo = 2,
        TraceDebug = 3,
        TraceDetail = 4,
        TraceAll = 5
    };

    Tracer();
    virtual ~Tracer();

    // Levels outside 0 to 5 are ignored.
    virtual void setTraceLevel(t_traceLevel level);
    t_traceLevel traceLevel() const;

    // Both write one debug message and return true; the stored level plays no part.
    bool prefix(t_traceLevel level);
    bool prefix(t_traceLevel level, const QString &file, int line);

private:
    t_traceLevel m_traceLevel;
};

QD_FENWACORE_EXPORT QDebug operator<<(QDebug debug, const Tracer::t_traceLevel &level);

} // namespace FenwaCore

#endif // TRACER_H
