#ifndef FNWINPUTFIELD_P_H
#define FNWINPUTFIELD_P_H

class QLineEdit;
class QWidget;

namespace FNWInputField {
// Focuses the field and taps its bottom-right pixel, which puts the cursor at the end of the text.
void focusAtEnd(QWidget *field);
// Selects the whole text now and once more after the page has settled.
void selectAllSoon(QLineEdit *lineEdit);
} // namespace FNWInputField

#endif // FNWINPUTFIELD_P_H
