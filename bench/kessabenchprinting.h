#ifndef KESSABENCHPRINTING_H
#define KESSABENCHPRINTING_H

#include <QBrush>
#include <QSize>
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
    // The report's look of one table.
    struct TableStyle
    {
        bool verticalHeader;
        bool horizontalHeader;
        double widthPercent;
        double borderMm;
        QBrush borderBrush;
        int groupSize; // columns that stay in one part of a split table
        QSize iconSize;
        int rowNameColumns = 0; // repeated in every part of a split table
        bool skipEmptyRows = false; // a part leaves out the rows its own columns have nothing in
    };

    static void insertTable(QTextCursor &cursor, const QAbstractItemModel &model, const TableStyle &style);
};

#endif // KESSABENCHPRINTING_H
