/*
 * Writes a model's display texts to the clipboard as one block. trigger collects the cell indexes,
 * then joins the header line and the cell text built from them. Without a model or any cells it
 * returns early, and the clipboard keeps what it held.
 */
#include "kessavaluesclipboardcopier.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>

KessaValuesClipboardCopier::KessaValuesClipboardCopier() = default;

KessaValuesClipboardCopier::KessaValuesClipboardCopier(QAbstractItemModel *model,
                                                       QItemSelectionModel *selectionModel)
    : KessaModelAction(model, selectionModel)
{
}

KessaValuesClipboardCopier::~KessaValuesClipboardCopier() = default;

void KessaValuesClipboardCopier::trigger()
{
    if (!model())
        return;
    const QModelIndexList cells = allCells();
    if (cells.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(headerLine() + cellText(cells), QClipboard::Clipboard);
}

QModelIndexList KessaValuesClipboardCopier::allCells() const
{
    QModelIndexList cells;
    // Goes row by row because cellText recognises a new line by comparing neighbouring cells. No
    // parent is passed, so only top-level rows are taken.
    for (int row = 0; row < model()->rowCount(); ++row) {
        for (int column = 0; column < model()->columnCount(); ++column)
            cells.append(model()->index(row, column));
    }
    return cells;
}

// Every title is followed by a tab, the last one too.
QString KessaValuesClipboardCopier::headerLine() const
{
    const int columns = model()->columnCount();
    if (columns <= 0)
        return QString();
    QString line;
    for (int column = 0; column < columns; ++column) {
        QString title = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // A line break inside a title would split the header, so it is dropped without a space:
        // "Max\nvalue" becomes "Maxvalue".
        line += title.remove(QLatin1Char('\n')) + QLatin1Char('\t');
    }
    return line + QLatin1Char('\n');
}

QString KessaValuesClipboardCopier::cellText(const QModelIndexList &cells) const
{
    QString text;
    for (int i = 0; i < cells.size(); ++i) {
        // The separator goes before each cell but the first, so the text ends without one: two
        // rows of two give "a\tb\nc\td".
        if (i > 0)
            text += cells.at(i).row() == cells.at(i - 1).row() ? QLatin1Char('\t') : QLatin1Char('\n');
        text += model()->data(cells.at(i), Qt::DisplayRole).toString();
    }
    return text;
}
