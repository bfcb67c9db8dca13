#ifndef KESSANUMBERTEXT_H
#define KESSANUMBERTEXT_H

#include <QString>

// Reads a number the user typed: in the program's language first ("1,5" in German),
// and only where that fails with a point ("1.5"), the way the program writes numbers.
// A text with group separators is no number: "1.500" would be 1500 in German and
// 1.5 with a point. Neither are "inf" and "nan". False leaves value untouched.
bool kessaReadNumber(const QString &text, double *value);

#endif // KESSANUMBERTEXT_H
