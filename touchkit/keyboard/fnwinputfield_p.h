#ifndef FNWINPUTFIELD_P_H
#define FNWINPUTFIELD_P_H

class QLineEdit;

namespace FNWInputField {
// Focuses the field and taps its right end, which puts the cursor at the end of the text.
void focusAtEnd(QLineEdit *lineEdit);
// Selects the whole text now and once more after the page has settled.
void selectAllSoon(QLineEdit *lineEdit);
} // namespace FNWInputField

#endif // FNWINPUTFIELD_P_H
