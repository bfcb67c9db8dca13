#ifndef KESSAAXISTEXT_H
#define KESSAAXISTEXT_H

#include <QString>

// Reads a number the user is typing into an axis field, as kessaReadNumber does.
// False while the text is no number or the user is still typing it (a trailing
// decimal point, "." or the language's own, or "-").
bool kessaReadAxisNumber(const QString &text, double *value);

#endif // KESSAAXISTEXT_H
