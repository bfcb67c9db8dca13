#ifndef KESSABENCHPRINTING_H
#define KESSABENCHPRINTING_H

#include <QString>

class QAbstractItemModel;
class QTextCursor;

// Case "report": the printed report of ten 400-bar commutators with every part,
// built and printed to PDF through the printer dialog, against the same tables
// and two images of the same size laid out in one bare QTextDocument and
// printed to PDF.
class KessaBenchPrinting
{
public:
    // Returns whether the goal holds.
    static bool run(const QString &workFolder, int measurements, int bars, int rounds);

private:
    static void insertTable(QTextCursor &cursor, const QAbstractItemModel &model);
};

#endif // KESSABENCHPRINTING_H
