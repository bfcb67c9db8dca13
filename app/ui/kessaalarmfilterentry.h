#ifndef KESSAALARMFILTERENTRY_H
#define KESSAALARMFILTERENTRY_H

#include <QString>

// One choice of the alarm window's type filter: the text a row's type column
// must contain (empty: every row passes) and the label the choice shows.
struct KessaAlarmFilterEntry
{
    QString filterText;
    QString label;
};

#endif // KESSAALARMFILTERENTRY_H
