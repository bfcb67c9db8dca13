#ifndef KESSANUMBERTEXT_H
#define KESSANUMBERTEXT_H

#include <QString>

// Reads a number the user typed: in the program's language first ("1,5" in German),
// and only where that fails with a point ("1.5"), the way the program writes numbers.
// A text with group separators is no number: "1.500" would be 1500 in German and
// 1.5 with a point. Neither are "inf" and "nan". False leaves value untouched.
bool kessaReadNumber(const QString &text, double *value);

// Writes a number for the views, the reports and the copied tables: with the
// decimal mark of the program's language, whatever the desktop's, and without
// group separators, which kessaReadNumber refuses. format and precision as
// QString::number takes them. Files and settings keep QString::number.
QString kessaNumberText(double value, char format = 'f', int precision = 0);

#endif // KESSANUMBERTEXT_H
