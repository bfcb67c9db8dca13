#ifndef KESSAAXISTEXT_H
#define KESSAAXISTEXT_H

#include <QString>

// Reads a number the user is typing into an axis field. False while the text is
// no finite number ("inf" and "nan" included) or the user is still typing it
// (a trailing "." or "-").
bool kessaReadAxisNumber(const QString &text, double *value);

#endif // KESSAAXISTEXT_H
