#include "kdreportsautotableelement.h"

#include "kdreportsbuilder_p.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextTable>
#include <QTextTableFormat>
#include <QVector>

namespace KDReports {

namespace {
constexpr int kDefaultIconSize = 16;
}

// What the table shows, read from the model once.
class AutoTableElement::Contents
{
public:
    struct Cell
    {
        QString text;
        QImage decoration;
        QBrush background;
        QFont font;
        bool hasFont = false;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    Contents(const QAbstractItemModel &model, const QSize &iconSize);

    int rows = 0;
    int columns = 0;
    QStringList horizontalHeader;
    QStringList verticalHeader;
    QVector<Cell> cells; // row by row

private:
    static Cell readCell(const QModelIndex &index, const QSize &iconSize);
    static QImage decoration(const QVariant &value, const QSize &iconSize);
};

AutoTableElement::Contents::Contents(const QAbstractItemModel &model, const QSize &iconSize)
    : rows(model.rowCount())
    , columns(model.columnCount())
{
    for (int column = 0; column < columns; ++column)
        horizontalHeader << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < rows; ++row)
        verticalHeader << model.headerData(row, Qt::Vertical).toString();
    cells.reserve(rows * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells << readCell(model.index(row, column), iconSize);
    }
}

AutoTableElement::Contents::Cell AutoTableElement::Contents::readCell(const QModelIndex &index,
                                                                      const QSize &iconSize)
{
    Cell cell;
    cell.text = index.data(Qt::DisplayRole).toString();
    cell.decoration = decoration(index.data(Qt::DecorationRole), iconSize);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        cell.background = background.value<QBrush>();
    const QVariant font = index.data(Qt::FontRole);
    if (font.canConvert<QFont>()) {
        cell.font = font.value<QFont>();
        cell.hasFont = true;
    }
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        cell.alignment = Qt::Alignment(alignment.toInt());
    return cell;
}

QImage AutoTableElement::Contents::decoration(const QVariant &value, const QSize &iconSize)
{
    switch (value.userType()) {
    case QMetaType::QIcon:
        return value.value<QIcon>().pixmap(iconSize).toImage();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    case QMetaType::QColor: {
        QImage swatch(iconSize, QImage::Format_ARGB32);
        swatch.fill(value.value<QColor>());
        return swatch;
    }
    default:
        return QImage();
    }
}

AutoTableElement::AutoTableElement(QAbstractItemModel *model)
    : m_model(model)
    , m_iconSize(kDefaultIconSize, kDefaultIconSize)
{
}

AutoTableElement::~AutoTableElement() = default;

void AutoTableElement::setVerticalHeaderVisible(bool visible)
{
    m_verticalHeaderVisible = visible;
}

void AutoTableElement::setHorizontalHeaderVisible(bool visible)
{
    m_horizontalHeaderVisible = visible;
}

void AutoTableElement::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

std::unique_ptr<Element> AutoTableElement::clone() const
{
    auto copy = std::make_unique<AutoTableElement>(*this);
    if (m_model && !m_contents)
        copy->m_contents = std::make_shared<const Contents>(*m_model, m_iconSize);
    copy->m_model = nullptr;
    return copy;
}

namespace {

void writeCellText(QTextCursor cursor, const QString &text, const QTextCharFormat &format,
                   Qt::Alignment alignment)
{
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    cursor.setBlockFormat(block);
    // Line breaks become paragraphs of the cell, each with the cell's alignment.
    cursor.insertText(text, format);
}

QTextCharFormat::VerticalAlignment verticalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return QTextCharFormat::AlignTop;
    if (alignment & Qt::AlignBottom)
        return QTextCharFormat::AlignBottom;
    return QTextCharFormat::AlignMiddle;
}

} // namespace

void AutoTableElement::build(Builder &builder) const
{
    if (!m_contents)
        return;
    const Contents &contents = *m_contents;
    const int headerRows = m_horizontalHeaderVisible ? 1 : 0;
    const int headerColumns = m_verticalHeaderVisible ? 1 : 0;
    const int rows = contents.rows + headerRows;
    const int columns = contents.columns + headerColumns;
    if (rows == 0 || columns == 0) {
        builder.leaveTable();
        return;
    }
    QTextTableFormat format = tableFormat(builder);
    format.setHeaderRowCount(headerRows); // repeated on every page the table spans
    QTextTable *table = builder.insertTable(rows, columns, format);

    QTextCharFormat headerFormat;
    QFont headerFont;
    headerFont.setBold(true);
    headerFormat.setFont(headerFont);
    const Qt::Alignment headerAlignment = Qt::AlignCenter;
    for (int column = 0; column < contents.columns && headerRows; ++column) {
        writeCellText(table->cellAt(0, column + headerColumns).firstCursorPosition(),
                      contents.horizontalHeader.at(column), headerFormat, headerAlignment);
    }
    for (int row = 0; row < contents.rows && headerColumns; ++row) {
        writeCellText(table->cellAt(row + headerRows, 0).firstCursorPosition(),
                      contents.verticalHeader.at(row), headerFormat, Qt::AlignLeft);
    }
    for (int row = 0; row < contents.rows; ++row) {
        for (int column = 0; column < contents.columns; ++column) {
            const Contents::Cell &cell = contents.cells.at(row * contents.columns + column);
            QTextTableCell tableCell = table->cellAt(row + headerRows, column + headerColumns);
            QTextTableCellFormat cellFormat = tableCell.format().toTableCellFormat();
            if (cell.background.style() != Qt::NoBrush)
                cellFormat.setBackground(cell.background);
            cellFormat.setVerticalAlignment(verticalAlignment(cell.alignment));
            tableCell.setFormat(cellFormat);

            QTextCursor cursor = tableCell.firstCursorPosition();
            if (!cell.decoration.isNull()) {
                QTextImageFormat image;
                image.setName(builder.addImage(cell.decoration));
                image.setWidth(builder.fromScreenPixels(cell.decoration.width()));
                image.setHeight(builder.fromScreenPixels(cell.decoration.height()));
                image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                cursor.insertImage(image);
                if (!cell.text.isEmpty())
                    cursor.insertText(QStringLiteral(" "));
            }
            QTextCharFormat textFormat;
            if (cell.hasFont)
                textFormat.setFont(cell.font);
            writeCellText(cursor, cell.text, textFormat, cell.alignment);
        }
    }
    builder.leaveTable();
}

} // namespace KDReports
