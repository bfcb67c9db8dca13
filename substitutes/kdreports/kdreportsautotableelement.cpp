#include "kdreportsautotableelement.h"

#include "kdreportsbuilder_p.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>
#include <QVector>

#include <algorithm>
#include <numeric>
#include <vector>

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

// Where a line may break inside a word without showing a character.
constexpr char16_t kBreakOpportunity = 0x200B;
// Where it may not, though the line breaker would.
constexpr char16_t kNoBreakSpace = 0x00A0;
// Where a long word may break with a hyphen shown, if the table needs it to fit.
constexpr char16_t kSoftHyphen = 0x00AD;
constexpr int kLongestUnit = 8;
// Between the parts of a table too wide for the page.
constexpr qreal kPartSpacingMm = 3;

// A cell's text as it is written, and whether its lines are kept unbroken.
struct CellLines
{
    QString text;
    bool unbroken = false;
};

void writeCellText(QTextCursor cursor, const CellLines &lines, const QTextCharFormat &format,
                   Qt::Alignment alignment)
{
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    block.setNonBreakableLines(lines.unbroken);
    cursor.setBlockFormat(block);
    // Line breaks become paragraphs of the cell, each with the cell's alignment.
    cursor.insertText(lines.text, format);
}

QTextCharFormat::VerticalAlignment verticalAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        return QTextCharFormat::AlignTop;
    if (alignment & Qt::AlignBottom)
        return QTextCharFormat::AlignBottom;
    return QTextCharFormat::AlignMiddle;
}

bool isSeparator(QChar c)
{
    return (c.isSpace() && c != QChar(kNoBreakSpace)) || c == QChar(kBreakOpportunity);
}

// A cell's text as it is written: file names ("gen00_comm.tvr") may break after
// "_", "-" and ".", long words at their soft hyphens where asked to; numbers,
// ranges and dates, which hold no letter, never do, nor units ("mm/sec"), which
// stay beside their values. A word wider than any column can be breaks anywhere,
// as the last resort.
class CellText
{
public:
    // A value and its unit join where the joined text is no wider than joinedWidest.
    // Soft hyphens are break points where hyphenate is set, and are left out elsewhere.
    CellText(const QFontMetricsF &metrics, qreal widest, qreal joinedWidest = 0, bool hyphenate = false)
        : m_metrics(metrics)
        , m_widest(widest)
        , m_joinedWidest(qMin(widest, joinedWidest))
        , m_hyphenate(hyphenate)
    {
    }

    // Returns the text to write and sets the width of its widest unbreakable piece.
    // The line breaker takes the "/" in a unit ("mm/sec") for a break point: a text
    // holding one keeps its lines whole where the column can hold them.
    // Sets joinable where a value is followed by a unit.
    CellLines prepare(const QString &given, qreal *widestPiece, bool *joinable = nullptr) const
    {
        QString text = given;
        if (!m_hyphenate)
            text.remove(QChar(kSoftHyphen));
        CellLines lines;
        lines.text = breakable(text, widestPiece, joinable);
        static const QRegularExpression unit(QStringLiteral("\\p{L}/\\p{L}"));
        if (!text.contains(unit))
            return lines;
        qreal widestLine = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widestLine = qMax(widestLine, m_metrics.horizontalAdvance(line));
        if (widestLine <= m_widest) {
            lines.unbroken = true;
            *widestPiece = qMax(*widestPiece, widestLine);
        }
        return lines;
    }

private:
    QString breakable(const QString &text, qreal *widestPiece, bool *joinable) const
    {
        QString out;
        out.reserve(text.size() + 8);
        *widestPiece = 0;
        int i = 0;
        while (i < text.size()) {
            if (isSeparator(text.at(i))) {
                out += text.at(i++);
                continue;
            }
            int end = wordEnd(text, i);
            QString word = text.mid(i, end - i);
            bool letters = hasLetter(word);
            // A value and the unit after it ("0.000 inch") stay on one line where the
            // column is wide enough for them.
            if (isNumber(word) && end + 1 < text.size() && text.at(end) == QLatin1Char(' ')
                && !isSeparator(text.at(end + 1))) {
                const int unitEnd = wordEnd(text, end + 1);
                const QString unit = text.mid(end + 1, unitEnd - end - 1);
                const QString joined = word + QChar(kNoBreakSpace) + unit;
                const bool isValueUnit = isUnit(unit);
                if (joinable)
                    *joinable = *joinable || isValueUnit;
                if (isValueUnit && m_metrics.horizontalAdvance(joined) <= m_joinedWidest) {
                    word = joined;
                    end = unitEnd;
                    letters = false; // "27.56 inch" breaks nowhere
                }
            }
            appendWord(word, letters, &out, widestPiece);
            i = end;
        }
        return out;
    }

    static int wordEnd(const QString &text, int from)
    {
        while (from < text.size() && !isSeparator(text.at(from)))
            ++from;
        return from;
    }

    static bool hasLetter(const QString &word)
    {
        return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
    }

    static bool isNumber(const QString &word)
    {
        static const QRegularExpression number(QStringLiteral("^[-+]?\\d+([.,]\\d+)?$"));
        return number.match(word).hasMatch();
    }

    // A short word of letters, perhaps per another ("mm/sec", "µm", "inch").
    static bool isUnit(const QString &word)
    {
        return word.size() <= kLongestUnit && (word.at(0).isLetter() || word.at(0) == QChar(0x00B0))
            && std::all_of(word.cbegin(), word.cend(),
                           [](QChar c) { return c.isLetter() || c == QLatin1Char('/') || c == QChar(0x00B2); });
    }

    void appendWord(const QString &word, bool letters, QString *out, qreal *widestPiece) const
    {
        QStringList pieces;
        int from = 0;
        for (int i = 0; i + 1 < word.size() && letters; ++i) {
            const QChar c = word.at(i);
            const bool point = c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')
                || c == QChar(kSoftHyphen);
            // Not before a closing bracket: "(Tatsächl.)" keeps its ")".
            if (point && word.at(i + 1).isLetterOrNumber()) {
                pieces << word.mid(from, i + 1 - from);
                from = i + 1;
            }
        }
        pieces << word.mid(from);
        for (int p = 0; p < pieces.size(); ++p) {
            const QString &piece = pieces.at(p);
            qreal width = pieceWidth(piece);
            if (width > m_widest) {
                QString spread;
                for (int c = 0; c < piece.size(); ++c) {
                    spread += piece.at(c);
                    if (c + 1 < piece.size() && !piece.at(c + 1).isLowSurrogate())
                        spread += QChar(kBreakOpportunity);
                }
                *out += spread;
                width = m_widest;
            } else {
                *out += piece;
            }
            if (p + 1 < pieces.size() && !piece.endsWith(QChar(kSoftHyphen)))
                *out += QChar(kBreakOpportunity);
            *widestPiece = qMax(*widestPiece, width);
        }
    }

    // A piece ending in a soft hyphen shows a hyphen where the line breaks after it.
    qreal pieceWidth(QString piece) const
    {
        if (!piece.endsWith(QChar(kSoftHyphen)))
            return m_metrics.horizontalAdvance(piece);
        piece.chop(1);
        return m_metrics.horizontalAdvance(piece + QLatin1Char('-'));
    }

    QFontMetricsF m_metrics;
    qreal m_widest;
    qreal m_joinedWidest;
    bool m_hyphenate;
};

bool hasSoftHyphen(const QString &text)
{
    return text.contains(QChar(kSoftHyphen));
}

qreal widestLine(const QString &text, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    for (const QString &line : QString(text).remove(QChar(kSoftHyphen)).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Column widths that start at what each column needs and share out the rest of
// the table's width evenly, none past what it could use unbroken. The last column
// takes what is left, so that the table keeps its width.
QVector<QTextLength> sharedWidths(std::vector<qreal> widths, const std::vector<qreal> &unbroken, qreal tableWidth)
{
    qreal rest = tableWidth - std::accumulate(widths.cbegin(), widths.cend(), qreal(0));
    for (;;) {
        std::vector<size_t> open;
        for (size_t at = 0; at < widths.size(); ++at) {
            if (widths[at] < unbroken[at])
                open.push_back(at);
        }
        if (open.empty() || rest < 1)
            break;
        const qreal share = rest / qreal(open.size());
        for (const size_t at : open) {
            const qreal added = qMin(share, unbroken[at] - widths[at]);
            widths[at] += added;
            rest -= added;
        }
    }
    QVector<QTextLength> lengths;
    for (size_t at = 0; at + 1 < widths.size(); ++at)
        lengths << QTextLength(QTextLength::FixedLength, widths[at]);
    lengths << QTextLength();
    return lengths;
}

} // namespace

void AutoTableElement::setColumnGroupSize(int columns)
{
    m_columnGroupSize = qMax(1, columns);
}

void AutoTableElement::setRowNameColumns(int columns)
{
    m_rowNameColumns = qMax(0, columns);
}

void AutoTableElement::setPartsSkipEmptyRows(bool skip)
{
    m_partsSkipEmptyRows = skip;
}

void AutoTableElement::build(Builder &builder) const
{
    if (!m_contents)
        return;
    const Contents &contents = *m_contents;
    const int headerRows = m_horizontalHeaderVisible ? 1 : 0;
    const int headerColumns = m_verticalHeaderVisible ? 1 : 0;
    if (contents.rows + headerRows == 0 || contents.columns + headerColumns == 0) {
        builder.leaveTable();
        return;
    }
    QTextTableFormat format = tableFormat(builder);
    format.setProperty(HeaderRowsProperty, headerRows); // repeated on every page the table spans

    // What each column needs to hold its widest word, in the device's units.
    QPaintDevice *device = builder.document()->documentLayout()->paintDevice();
    const QFont bodyFont = builder.document()->defaultFont();
    QFont headerFont = bodyFont;
    headerFont.setBold(true);
    const qreal tableWidth = format.width().type() == QTextLength::PercentageLength
                                 ? builder.textWidth() * format.width().rawValue() / 100
                                 : builder.textWidth();
    // Borders and padding of one cell, and a pixel the layout rounds away.
    const qreal cellExtra = 2 * format.cellPadding() + format.border() + 1;
    const QFontMetricsF headerMetrics(headerFont, device);
    const QFontMetricsF bodyMetrics(bodyFont, device);
    std::vector<qreal> need(size_t(contents.columns + headerColumns), 0);
    qreal piece = 0;
    // The row headers and the columns that name the rows may take half the width;
    // the other columns what is left.
    const qreal half = qMax(qreal(1), tableWidth / 2 - cellExtra);
    const CellText rowHeaderText(headerMetrics, half);
    QVector<CellLines> vertical;
    for (int row = 0; row < contents.rows; ++row) {
        vertical << rowHeaderText.prepare(contents.verticalHeader.at(row), &piece);
        if (headerColumns)
            need[0] = qMax(need[0], piece);
    }
    QVector<CellLines> horizontal(contents.columns);
    QVector<CellLines> texts(contents.cells.size());
    // Values join their units only within the width the column's words need anyway:
    // a legend that fits must not split for them.
    const auto prepareColumn = [&](int column, qreal limit, bool hyphenate) {
        qreal &columnNeed = need[size_t(column + headerColumns)];
        bool joinable = false;
        for (const bool join : {false, true}) {
            if (join && (!joinable || columnNeed <= 0))
                break;
            const qreal joined = join ? columnNeed : 0;
            const CellText headerText(headerMetrics, limit, 0, hyphenate);
            const CellText bodyText(bodyMetrics, limit, joined, hyphenate);
            horizontal[column] = headerText.prepare(contents.horizontalHeader.at(column), &piece);
            columnNeed = headerRows ? piece : 0;
            for (int row = 0; row < contents.rows; ++row) {
                const int at = row * contents.columns + column;
                const Contents::Cell &cell = contents.cells.at(at);
                if (cell.hasFont) {
                    const CellText own(QFontMetricsF(cell.font, device), limit, joined, hyphenate);
                    texts[at] = own.prepare(cell.text, &piece, &joinable);
                } else {
                    texts[at] = bodyText.prepare(cell.text, &piece, &joinable);
                }
                if (!cell.decoration.isNull())
                    piece = qMax(piece, builder.fromScreenPixels(cell.decoration.width()));
                columnNeed = qMax(columnNeed, piece);
            }
        }
    };
    const auto columnHasSoftHyphen = [&](int column) {
        if (hasSoftHyphen(contents.horizontalHeader.at(column)))
            return true;
        for (int row = 0; row < contents.rows; ++row) {
            if (hasSoftHyphen(contents.cells.at(row * contents.columns + column).text))
                return true;
        }
        return false;
    };
    const int names = qMin(m_rowNameColumns, contents.columns);
    std::vector<qreal> nameLimits(size_t(names), half);
    const auto limitOf = [&](int column) {
        if (column < names)
            return nameLimits[size_t(column)];
        qreal repeated = headerColumns ? need[0] + cellExtra : 0;
        for (int name = 0; name < names; ++name)
            repeated += need[size_t(name + headerColumns)] + cellExtra;
        return qMax(qreal(1), tableWidth - repeated - cellExtra);
    };
    for (int column = 0; column < contents.columns; ++column)
        prepareColumn(column, limitOf(column), false);
    // A word wider than half the table would break anywhere in a column that names
    // the rows ("Commutator" above the bar numbers of a narrow Values table): it takes
    // the room the other columns leave, and they are prepared again for what is left.
    bool widened = false;
    for (int column = 0; column < names; ++column) {
        if (need[size_t(column + headerColumns)] < half)
            continue;
        qreal others = headerColumns ? need[0] + cellExtra : 0;
        for (int other = 0; other < contents.columns; ++other) {
            if (other != column)
                others += need[size_t(other + headerColumns)] + cellExtra;
        }
        nameLimits[size_t(column)] = qMax(half, tableWidth - others - cellExtra);
        prepareColumn(column, limitOf(column), false);
        widened = true;
    }
    for (int column = names; widened && column < contents.columns; ++column)
        prepareColumn(column, limitOf(column), false);
    // Too wide with whole words: long words break at their soft hyphens, in the
    // columns that gain most first, until the table fits; the columns that name the
    // rows come last, as their narrower cells would break the names. One that still
    // does not fit splits with its words whole.
    const auto total = [&] { return std::accumulate(need.cbegin(), need.cend(), need.size() * cellExtra); };
    if (total() > tableWidth) {
        std::vector<std::pair<qreal, int>> gains;
        for (int column = 0; column < contents.columns; ++column) {
            if (!columnHasSoftHyphen(column))
                continue;
            const qreal whole = need[size_t(column + headerColumns)];
            prepareColumn(column, limitOf(column), true);
            gains.emplace_back(whole - need[size_t(column + headerColumns)], column);
            prepareColumn(column, limitOf(column), false);
        }
        std::stable_sort(gains.begin(), gains.end(), [names](const auto &a, const auto &b) {
            const bool aNames = a.second < names;
            const bool bNames = b.second < names;
            return aNames != bNames ? bNames : a.first > b.first;
        });
        std::vector<int> hyphenated;
        for (size_t at = 0; at < gains.size() && total() > tableWidth; ++at) {
            prepareColumn(gains[at].second, limitOf(gains[at].second), true);
            hyphenated.push_back(gains[at].second);
        }
        if (total() > tableWidth) {
            for (const int column : hyphenated)
                prepareColumn(column, limitOf(column), false);
        } else if (!hyphenated.empty()) {
            // Qt's line breaker takes a number such as "0.00" for breakable after its
            // point and may give its column less than it needs: this table, narrow as
            // it is, gives each column what its words need and shares out the rest.
            std::vector<qreal> widths(need.size());
            std::vector<qreal> unbroken = unbrokenWidths(builder, headerMetrics, bodyMetrics, headerColumns);
            for (size_t at = 0; at < need.size(); ++at) {
                widths[at] = need[at] + cellExtra;
                unbroken[at] = qMax(widths[at], unbroken[at] + cellExtra);
            }
            // The table's own borders lie outside its columns' widths.
            const qreal borders = 4 * format.border();
            format.setColumnWidthConstraints(sharedWidths(widths, unbroken, tableWidth - borders));
        }
    }
    qreal repeated = headerColumns ? need[0] + cellExtra : 0;
    for (int column = 0; column < names; ++column)
        repeated += need[size_t(column + headerColumns)] + cellExtra;

    // Too wide for the page: consecutive tables of as many column groups as fit,
    // each repeating the row headers and the columns that name the rows.
    std::vector<std::vector<int>> parts(1);
    qreal used = repeated;
    for (int first = names; first < contents.columns; first += m_columnGroupSize) {
        qreal group = 0;
        std::vector<int> columns;
        for (int column = first; column < qMin(first + m_columnGroupSize, contents.columns); ++column) {
            group += need[size_t(column + headerColumns)] + cellExtra;
            columns.push_back(column);
        }
        if (!parts.back().empty() && used + group > tableWidth) {
            parts.emplace_back();
            used = repeated;
        }
        used += group;
        parts.back().insert(parts.back().end(), columns.begin(), columns.end());
    }

    QTextCharFormat headerFormat;
    headerFormat.setFont(headerFont);
    const Qt::Alignment alignment = builder.cursor().blockFormat().alignment();
    for (size_t part = 0; part < parts.size(); ++part) {
        std::vector<int> columns(static_cast<size_t>(names), 0);
        std::iota(columns.begin(), columns.end(), 0);
        columns.insert(columns.end(), parts[part].begin(), parts[part].end());
        const std::vector<int> rows = partRows(parts.size() > 1 ? parts[part] : std::vector<int>());
        if (part > 0) {
            builder.leaveTable();
            builder.addVerticalSpacing(kPartSpacingMm);
            builder.startParagraph(alignment, QColor());
        }
        QTextTable *table = builder.insertTable(int(rows.size()) + headerRows, int(columns.size()) + headerColumns,
                                                format);
        for (size_t at = 0; at < columns.size() && headerRows; ++at) {
            writeCellText(table->cellAt(0, int(at) + headerColumns).firstCursorPosition(),
                          horizontal.at(columns[at]), headerFormat, Qt::AlignCenter);
        }
        for (size_t line = 0; line < rows.size() && headerColumns; ++line) {
            writeCellText(table->cellAt(int(line) + headerRows, 0).firstCursorPosition(), vertical.at(rows[line]),
                          headerFormat, Qt::AlignLeft);
        }
        for (size_t line = 0; line < rows.size(); ++line) {
            const int row = rows[line];
            for (size_t at = 0; at < columns.size(); ++at) {
                const int column = columns[at];
                const Contents::Cell &cell = contents.cells.at(row * contents.columns + column);
                QTextTableCell tableCell = table->cellAt(int(line) + headerRows, int(at) + headerColumns);
                QTextTableCellFormat cellFormat = tableCell.format().toTableCellFormat();
                if (cell.background.style() != Qt::NoBrush)
                    cellFormat.setBackground(cell.background);
                cellFormat.setVerticalAlignment(verticalAlignment(cell.alignment));
                tableCell.setFormat(cellFormat);

                QTextCursor cursor = tableCell.firstCursorPosition();
                const CellLines &text = texts.at(row * contents.columns + column);
                if (!cell.decoration.isNull()) {
                    QTextImageFormat image;
                    image.setName(builder.addImage(cell.decoration));
                    image.setWidth(builder.fromScreenPixels(cell.decoration.width()));
                    image.setHeight(builder.fromScreenPixels(cell.decoration.height()));
                    image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                    cursor.insertImage(image);
                    if (!text.text.isEmpty())
                        cursor.insertText(QStringLiteral(" "));
                }
                QTextCharFormat textFormat;
                if (cell.hasFont)
                    textFormat.setFont(cell.font);
                writeCellText(cursor, text, textFormat, cell.alignment);
            }
        }
    }
    builder.leaveTable();
}

// What each column of the table (the row headers first, where shown) needs to hold
// its lines unbroken, cell padding aside.
std::vector<qreal> AutoTableElement::unbrokenWidths(const Builder &builder, const QFontMetricsF &headerMetrics,
                                                    const QFontMetricsF &bodyMetrics, int headerColumns) const
{
    const Contents &contents = *m_contents;
    QPaintDevice *device = builder.document()->documentLayout()->paintDevice();
    std::vector<qreal> widths(size_t(contents.columns + headerColumns), 0);
    for (int row = 0; row < contents.rows && headerColumns; ++row)
        widths[0] = qMax(widths[0], widestLine(contents.verticalHeader.at(row), headerMetrics));
    for (int column = 0; column < contents.columns; ++column) {
        qreal &width = widths[size_t(column + headerColumns)];
        if (m_horizontalHeaderVisible)
            width = widestLine(contents.horizontalHeader.at(column), headerMetrics);
        for (int row = 0; row < contents.rows; ++row) {
            const Contents::Cell &cell = contents.cells.at(row * contents.columns + column);
            const QFontMetricsF metrics = cell.hasFont ? QFontMetricsF(cell.font, device) : bodyMetrics;
            qreal line = widestLine(cell.text, metrics);
            if (!cell.decoration.isNull())
                line += builder.fromScreenPixels(cell.decoration.width()) + metrics.horizontalAdvance(QLatin1Char(' '));
            width = qMax(width, line);
        }
    }
    return widths;
}

// The rows a part of a split table prints: all of them, or, where empty rows are
// skipped, those in which one of the part's own columns shows something.
std::vector<int> AutoTableElement::partRows(const std::vector<int> &ownColumns) const
{
    const Contents &contents = *m_contents;
    std::vector<int> rows;
    rows.reserve(size_t(contents.rows));
    const bool skip = m_partsSkipEmptyRows && !ownColumns.empty();
    for (int row = 0; row < contents.rows; ++row) {
        const bool shown = !skip || std::any_of(ownColumns.cbegin(), ownColumns.cend(), [&](int column) {
            const Contents::Cell &cell = contents.cells.at(row * contents.columns + column);
            return !cell.text.trimmed().isEmpty() || !cell.decoration.isNull();
        });
        if (shown)
            rows.push_back(row);
    }
    return rows;
}

} // namespace KDReports
