/*
 * Times the application's own report print against a hand-built reference that lays out the same
 * measurements in one QTextDocument, both written to PDF. The run drives the real printer dialog
 * for the first job, while the second fills table models from the same store, turns them into text
 * tables and draws the pages itself. The plots are shared: they are handed to the widget provider
 * and also rendered to images for the reference before timing starts. Afterwards the page counts
 * of the two files are compared, since a time ratio says little when the jobs laid out different
 * amounts of work.
 */
#include "kessabenchprinting.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessasyntheticmeasurement.h"

#include "kessapcactionprovider.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessapcdataprovider.h"
#include "kessameasurementinfomodel.h"
#include "kessapcdatetime.h"
#include "kessameasurementvaluesprintermodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcalarmprintermodel.h"
#include "kessapclinearplot.h"
#include "kessapcpolarplot.h"
#include "kessapcprinterdialog.h"
#include "kessapcwidgetprovider.h"
#include "kessareporttables.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "modaldialoganswerer.h"
#include "pdfprobe.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>

#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>

namespace {

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// The images the report draws: a plot rendered at the page's width and 0.7 of its height.
QImage plotImage(QWidget *plot, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is rendered over it.
    image.fill(Qt::white);
    // The resize must come before the render, so that the plot is drawn at the image's size and
    // not cropped or padded. The widget keeps this size afterwards.
    plot->resize(size);
    plot->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// Each page of a document laid out in pages of the printer's size, drawn as
// QTextDocument::print draws them, without the copy of the document that print
// makes and lays out again when the page size differs.
void printPages(QTextDocument &document, QPrinter &printer, qreal headerHeight,
                const std::function<void(QTextDocument &, int)> &header)
{
    // The document's pages are only as tall as the space below the header, so a sheet holds one
    // header plus one document page.
    const QSizeF page = document.pageSize();
    QPainter painter(&printer);
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        // An active QPrinter already has its first page open. A newPage before page 1 would put a
        // blank sheet in front.
        if (i > 0)
            printer.newPage();
        // The header is built anew for each sheet because its text holds the page number, which
        // counts from 1 while i counts from 0.
        QTextDocument top;
        header(top, i + 1);
        QAbstractTextDocumentLayout::PaintContext headerContext;
        headerContext.palette.setColor(QPalette::Text, Qt::black);
        top.documentLayout()->draw(&painter, headerContext);
        const QRectF view(QPointF(0, i * page.height()), page);
        painter.save();
        // Moves document page i to just below the header. With a header of 100 and pages of 900,
        // page index 1 starts at 900, so the shift is 100 - 900 = -800 and document y 900 lands at
        // 100 on the sheet.
        painter.translate(0, headerHeight - view.top());
        // Set after the translation, so the rectangle is in document coordinates. It keeps lines
        // of the neighbouring pages out of the header and off the bottom of the sheet.
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        // Drops the shift and the clip again, as the next header is drawn from the top of its
        // sheet.
        painter.restore();
    }
}

} // namespace

namespace {

// The zero-width space: it lets a line break at its place and shows nothing, neither there nor at
// the end of the line.
constexpr char16_t kBreak = 0x200B;
// Where a long word may break with a hyphen shown.
constexpr char16_t kSoftHyphen = KessaReportLegend::softHyphen;

// Dates get the application's short form; other values go through QVariant's own conversion, which
// gives an empty string where there is none. Measuring and writing both use this text, so the
// widths match what is printed.
QString cellText(const QVariant &value)
{
    return value.userType() == QMetaType::QDateTime ? KessaPCDateTime::shortText(value.toDateTime())
                                                    : value.toString();
}

// The report's break opportunities: file names after "_", "-" and ".", long
// words at their soft hyphens where hyphenate is set (left out elsewhere), and
// the width of the widest piece that cannot break.
QString breakable(const QString &given, const QFontMetricsF &metrics, qreal *widest, bool hyphenate = false)
{
    // Works on a copy. The result in widest is overwritten by each call, not accumulated, so a
    // caller that wants the maximum over several texts has to keep it itself.
    QString text = given;
    if (!hyphenate)
        text.remove(QChar(kSoftHyphen));
    QString out;
    *widest = 0;
    const QStringList words = text.split(QLatin1Char(' '));
    for (int w = 0; w < words.size(); ++w) {
        const QString &word = words.at(w);
        if (w > 0)
            out += QLatin1Char(' ');
        // Words without a letter stay whole, so a number such as "-1.5" is not torn apart at its
        // sign or point.
        const bool letters = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
        int from = 0;
        for (int i = 0; i <= word.size(); ++i) {
            const bool end = i == word.size();
            const QChar c = end ? QChar() : word.at(i);
            // A separator that ends the word is no cut, since the word ends there anyway. This
            // avoids a useless break mark and an empty last piece.
            const bool cut = !end && letters && i + 1 < word.size()
                && (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QChar(kSoftHyphen));
            if (!end && !cut)
                continue;
            // The separator stays with the piece before it. For "ab_cd" the cut at i = 2 gives
            // "ab_", from becomes 3, and the end at i = 5 gives "cd". The output is "ab_", a
            // zero-width space and "cd", and widest is the wider of the two pieces.
            const QString piece = word.mid(from, i + (end ? 0 : 1) - from);
            // A piece before a soft hyphen shows a hyphen where the line breaks.
            const bool soft = piece.endsWith(QChar(kSoftHyphen));
            *widest = qMax(*widest, metrics.horizontalAdvance(soft ? piece.chopped(1) + QLatin1Char('-') : piece));
            out += piece;
            if (cut && !soft)
                out += QChar(kBreak);
            from = i + 1;
        }
    }
    return out;
}

// The widest line of a text written unbroken.
qreal widestLine(const QString &text, const QFontMetricsF &metrics)
{
    qreal widest = 0;
    // Soft hyphens are invisible in an unbroken line, so they are taken out before measuring.
    for (const QString &line : QString(text).remove(QChar(kSoftHyphen)).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The paragraphs that hold a table take no height, as in the report.
void collapse(QTextCursor &cursor)
{
    // Starts from the block's present format, so a top margin or a page break already set on it
    // survives; only the line height changes.
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
}

QImage decorationOf(const QVariant &value, const QSize &size)
{
    // Other types, an invalid variant among them, give a null image, which callers take to mean
    // that the cell has no picture. A pixmap keeps its proportions: 32 x 8 in a 16 x 16 box
    // becomes 16 x 4.
    switch (value.userType()) {
    case QMetaType::QIcon:
        return value.value<QIcon>().pixmap(size).toImage();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    default:
        return QImage();
    }
}

} // namespace

// Works in four steps: measure what every column needs, hyphenate columns if the sum is too wide,
// split the columns into parts if it still is, then write one text table per part. The document's
// layout must already have its paint device, and the document its page width, as both are read at
// once. The cursor should stand at the end of the document, because later parts are appended
// there.
void KessaBenchPrinting::insertTable(QTextCursor &cursor, const QAbstractItemModel &model, const TableStyle &style)
{
    QTextDocument *document = cursor.document();
    QPaintDevice *device = document->documentLayout()->paintDevice();
    const qreal dpi = device->logicalDpiY();
    // Padding and icon sizes are given in screen pixels and scaled by dpi / screen. At 96 on
    // screen and 192 on the device, a padding of 2 becomes 4.
    const qreal screen = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    QFont bold = document->defaultFont();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold, device);
    const QFontMetricsF bodyMetrics(document->defaultFont(), device);
    const int headerRows = style.horizontalHeader ? 1 : 0;
    const int headerColumns = style.verticalHeader ? 1 : 0;
    const int rows = model.rowCount();
    const int columns = model.columnCount();

    // The report's table format.
    QTextTableFormat format;
    // Millimetres to device units, at least one unit thick. At 96 dpi, 0.4 mm gives about 1.5,
    // while 0.25 mm gives about 0.94 and is raised to 1.
    format.setBorder(qMax(style.borderMm * dpi / 25.4, qreal(1)));
    format.setBorderBrush(style.borderBrush);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2 * dpi / screen);
    // Qt repeats this many top rows on each page that the table runs on to.
    format.setHeaderRowCount(headerRows);
    format.setWidth(QTextLength(QTextLength::PercentageLength, style.widthPercent));
    const qreal tableWidth = document->pageSize().width() * style.widthPercent / 100;
    // What a column costs besides its text: the padding on both sides, one border, as collapsed
    // borders are shared, and one unit of slack. A padding of 2 and a border of 1.5 make 6.5.
    const qreal extra = 2 * format.cellPadding() + format.border() + 1;

    // Texts and the widths their words need, as the report measures them.
    qreal widest = 0;
    // Width of the content alone, per column. The extra is added wherever these values are summed.
    std::vector<qreal> need(size_t(columns), 0);
    QStringList horizontal, vertical, texts;
    qreal rowTitles = 0;
    // Without a vertical header the list stays empty, and the later reads of it are guarded by the
    // same condition. Row titles are measured with their words whole and are not hyphenated later.
    for (int row = 0; row < rows && headerColumns; ++row) {
        vertical << breakable(model.headerData(row, Qt::Vertical).toString(), boldMetrics, &widest);
        rowTitles = qMax(rowTitles, widest);
    }
    for (int column = 0; column < columns; ++column)
        horizontal << QString();
    // Cells lie row after row, at row * columns + column. The lists are filled in advance because
    // a column can be prepared several times and overwrites its entries in place.
    for (int i = 0; i < rows * columns; ++i)
        texts << QString();
    // A text with a unit ("mm/sec") keeps its lines whole where the table can
    // hold them: the line breaker takes its "/" for a break point.
    std::vector<char> unbrokenLines(size_t(rows * columns), 0);
    // A letter on both sides of the slash is required, so "mm/sec" matches and "1/2" does not.
    static const QRegularExpression unit(QStringLiteral("\\p{L}/\\p{L}"));
    // Recomputes everything held for one column: its header, cell texts, unbroken flags and needed
    // width. No state from an earlier call remains, so calling it again with the other flag is
    // enough to turn hyphenation on or off.
    const auto prepareColumn = [&](int column, bool hyphenate) {
        horizontal[column] =
            breakable(model.headerData(column, Qt::Horizontal).toString(), boldMetrics, &widest, hyphenate);
        // A header that is not shown must not widen its column, so the need then starts at zero.
        need[size_t(column)] = headerRows ? widest : 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model.index(row, column);
            const QString text = cellText(index.data());
            texts[row * columns + column] = breakable(text, bodyMetrics, &widest, hyphenate);
            // Text without a unit gets the full table width here. As extra is greater than zero,
            // the next test then fails and the cell stays breakable.
            const qreal line = text.contains(unit) ? widestLine(text, bodyMetrics) : tableWidth;
            const bool whole = line <= tableWidth - extra;
            unbrokenLines[size_t(row * columns + column)] = whole;
            if (whole)
                widest = qMax(widest, line);
            // The icon counts by itself and is not added to the text's width, as the space written
            // between them is a place to break.
            if (!decorationOf(index.data(Qt::DecorationRole), style.iconSize).isNull())
                widest = qMax(widest, style.iconSize.width() * dpi / screen);
            need[size_t(column)] = qMax(need[size_t(column)], widest);
        }
    };
    for (int column = 0; column < columns; ++column)
        prepareColumn(column, false);
    // Too wide with whole words: the columns whose words carry soft hyphens
    // break them, those that gain most first, the row-naming ones last, until
    // the table fits, and then share out the rest of its width; a table that
    // still does not fit splits with its words whole.
    const int nameColumns = qMin(style.rowNameColumns, columns);
    // Reads the needs at the time of each call, so it reflects the latest prepareColumn. With row
    // titles of 30, needs of 40 and 60 and an extra of 6, the sum is 36 + 46 + 66 = 148.
    const auto total = [&]() {
        qreal sum = headerColumns ? rowTitles + extra : 0;
        for (const qreal n : need)
            sum += n + extra;
        return sum;
    };
    if (total() > tableWidth) {
        // Asks the model and not the prepared texts, because the first pass has already taken the
        // soft hyphens out of those.
        const auto softColumn = [&](int column) {
            if (model.headerData(column, Qt::Horizontal).toString().contains(QChar(kSoftHyphen)))
                return true;
            for (int row = 0; row < rows; ++row) {
                if (cellText(model.index(row, column).data()).contains(QChar(kSoftHyphen)))
                    return true;
            }
            return false;
        };
        // A trial run per column: hyphenate it, note how much width that saves, and put it back,
        // so the columns do not influence one another's figures.
        std::vector<std::pair<qreal, int>> gains;
        for (int column = 0; column < columns; ++column) {
            if (!softColumn(column))
                continue;
            const qreal whole = need[size_t(column)];
            prepareColumn(column, true);
            gains.emplace_back(whole - need[size_t(column)], column);
            prepareColumn(column, false);
        }
        // Columns that do not name rows come first, then the larger gain; equal gains keep their
        // column order. With one naming column and gains of 30, 10 and 20 for columns 0, 1 and 2,
        // the order is 2, 1, 0.
        std::stable_sort(gains.begin(), gains.end(), [nameColumns](const auto &a, const auto &b) {
            const bool aNames = a.second < nameColumns;
            const bool bNames = b.second < nameColumns;
            return aNames != bNames ? bNames : a.first > b.first;
        });
        std::vector<int> hyphenated;
        // The sum is checked before each further column, so no more columns are hyphenated than
        // the fit requires.
        for (size_t at = 0; at < gains.size() && total() > tableWidth; ++at) {
            prepareColumn(gains[at].second, true);
            hyphenated.push_back(gains[at].second);
        }
        // Hyphenation did not bring the table down to one width, so it is undone, and the split
        // below works with the needs of whole words.
        if (total() > tableWidth) {
            for (const int column : hyphenated)
                prepareColumn(column, false);
        } else if (!hyphenated.empty()) {
            // Each column what its words need, the rest shared out evenly up
            // to what a column could use unbroken; the last takes what is left.
            std::vector<qreal> widths;
            // Runs parallel to widths: the width at which a column would need no break. Both lists
            // begin with the row titles if those are shown. The qMax calls keep this value from
            // falling below the starting width, so no column can be asked to shrink.
            std::vector<qreal> unbroken;
            if (headerColumns) {
                qreal line = 0;
                for (int row = 0; row < rows; ++row)
                    line = qMax(line, widestLine(model.headerData(row, Qt::Vertical).toString(), boldMetrics));
                widths.push_back(rowTitles + extra);
                unbroken.push_back(qMax(widths.back(), line + extra));
            }
            for (int column = 0; column < columns; ++column) {
                qreal line = headerRows ? widestLine(model.headerData(column, Qt::Horizontal).toString(), boldMetrics)
                                        : 0;
                for (int row = 0; row < rows; ++row) {
                    const QModelIndex index = model.index(row, column);
                    qreal cell = widestLine(cellText(index.data()), bodyMetrics);
                    const QImage decoration = decorationOf(index.data(Qt::DecorationRole), style.iconSize);
                    // On one line the icon, the space and the text stand side by side, so here
                    // their widths add up.
                    if (!decoration.isNull())
                        cell += decoration.width() * dpi / screen + bodyMetrics.horizontalAdvance(QLatin1Char(' '));
                    line = qMax(line, cell);
                }
                widths.push_back(need[size_t(column)] + extra);
                unbroken.push_back(qMax(widths.back(), line + extra));
            }
            // Four border widths are held back. The remainder can be negative, in which case the
            // loop below ends at once and the columns keep their starting widths.
            qreal rest = tableWidth - 4 * format.border() - std::accumulate(widths.cbegin(), widths.cend(), qreal(0));
            // Shares in rounds. With a rest of 30 and two columns lacking 10 and 40, the first
            // share is 15: one column takes 10 and is done, the other takes 15. The remaining 5 go
            // to the second in the next round. Each round either fills a column or uses up the
            // rest, so the loop ends.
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
            // There is one length per table column, row titles included. That matches the table
            // written below, because a total that fits leaves the split with a single part.
            QVector<QTextLength> lengths;
            for (size_t at = 0; at + 1 < widths.size(); ++at)
                lengths << QTextLength(QTextLength::FixedLength, widths[at]);
            lengths << QTextLength();
            format.setColumnWidthConstraints(lengths);
        }
    }
    const int names = qMin(style.rowNameColumns, columns);
    // The row titles and the naming columns recur in every part, so each part starts with their
    // width already used.
    qreal repeated = headerColumns ? rowTitles + extra : 0;
    for (int column = 0; column < names; ++column)
        repeated += need[size_t(column)] + extra;
    // Starts with one empty part, so a table made up of naming columns alone is still written.
    std::vector<std::vector<int>> parts(1);
    qreal used = repeated;
    // Columns of a group stay together, and groupSize must be at least 1 for the loop to advance.
    // With no naming columns, groups of two at 40 per column and a table of 200, the sums are 80,
    // 160 and 240, so columns 0 to 3 form the first part and 4 and 5 the second.
    for (int first = names; first < columns; first += style.groupSize) {
        qreal group = 0;
        for (int column = first; column < qMin(first + style.groupSize, columns); ++column)
            group += need[size_t(column)] + extra;
        // A group wider than the table still goes into an empty part; otherwise the split would
        // leave that part empty.
        if (!parts.back().empty() && used + group > tableWidth) {
            parts.emplace_back();
            used = repeated;
        }
        used += group;
        for (int column = first; column < qMin(first + style.groupSize, columns); ++column)
            parts.back().push_back(column);
    }

    QTextCharFormat headerFormat;
    headerFormat.setFont(bold);
    // Counts on through all parts, so two pictures of one call do not share a resource name. The
    // model's address in the name keeps tables of different models apart.
    int image = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        if (part > 0) {
            QTextBlockFormat spaced;
            spaced.setTopMargin(3 * dpi / 25.4);
            cursor.insertBlock(spaced);
        }
        collapse(cursor);
        // Model columns in the order they are shown: the naming ones, then those of the part. One
        // naming column and the part 4, 5 give 0, 4, 5.
        std::vector<int> shown(static_cast<size_t>(names), 0);
        std::iota(shown.begin(), shown.end(), 0);
        shown.insert(shown.end(), parts[part].begin(), parts[part].end());
        std::vector<int> kept;
        for (int row = 0; row < rows; ++row) {
            // Rows are dropped only from a table that was split, and only where the part's own
            // columns have no text. The naming columns are not looked at, since they are filled
            // even when the rest of the row is blank.
            const bool skip = style.skipEmptyRows && parts.size() > 1
                && std::none_of(parts[part].cbegin(), parts[part].cend(), [&](int column) {
                       return !texts.at(row * columns + column).trimmed().isEmpty();
                   });
            if (!skip)
                kept.push_back(row);
        }
        const int shownRows = int(kept.size());
        QTextTable *table = cursor.insertTable(shownRows + headerRows, int(shown.size()) + headerColumns, format);
        const auto write = [](QTextCursor at, const QString &text, const QTextCharFormat &chars, Qt::Alignment align,
                              bool whole = false) {
            // The block format is set before the text goes in, because a line feed in the text
            // starts a new block, which takes over the format of the current one.
            QTextBlockFormat block = at.blockFormat();
            block.setAlignment(align & Qt::AlignHorizontal_Mask);
            block.setNonBreakableLines(whole);
            at.setBlockFormat(block);
            at.insertText(text, chars);
        };
        for (size_t at = 0; at < shown.size() && headerRows; ++at)
            write(table->cellAt(0, int(at) + headerColumns).firstCursorPosition(), horizontal.at(shown[at]),
                  headerFormat, Qt::AlignCenter);
        for (int line = 0; line < shownRows && headerColumns; ++line)
            write(table->cellAt(line + headerRows, 0).firstCursorPosition(), vertical.at(kept[size_t(line)]),
                  headerFormat, Qt::AlignLeft);
        for (int line = 0; line < shownRows; ++line) {
            // From here on, line counts the rows of the text table and row those of the model;
            // they differ once a row was skipped.
            const int row = kept[size_t(line)];
            for (size_t at = 0; at < shown.size(); ++at) {
                const QModelIndex index = model.index(row, shown[at]);
                QTextTableCell cell = table->cellAt(line + headerRows, int(at) + headerColumns);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                const QVariant background = index.data(Qt::BackgroundRole);
                // A brush without a style paints nothing, so such a cell keeps its format without
                // a background.
                if (background.canConvert<QBrush>() && background.value<QBrush>().style() != Qt::NoBrush)
                    cellFormat.setBackground(background.value<QBrush>());
                const QVariant alignment = index.data(Qt::TextAlignmentRole);
                const Qt::Alignment align = alignment.isValid() ? Qt::Alignment(alignment.toInt())
                                                                : Qt::AlignLeft | Qt::AlignVCenter;
                // The vertical half of the alignment belongs to the cell, the horizontal half to
                // the block inside it, which write sets. Without a top or bottom flag the text is
                // centred vertically.
                cellFormat.setVerticalAlignment(align & Qt::AlignTop      ? QTextCharFormat::AlignTop
                                                : align & Qt::AlignBottom ? QTextCharFormat::AlignBottom
                                                                          : QTextCharFormat::AlignMiddle);
                cell.setFormat(cellFormat);
                // Inserting the icon moves this cursor on, so the space and the text land behind
                // the picture.
                QTextCursor at2 = cell.firstCursorPosition();
                const QImage decoration = decorationOf(index.data(Qt::DecorationRole), style.iconSize);
                const QString &text = texts.at(row * columns + shown[at]);
                if (!decoration.isNull()) {
                    const QString name = QStringLiteral("cell-%1-%2").arg(quintptr(&model)).arg(++image);
                    document->addResource(QTextDocument::ImageResource, QUrl(name), decoration);
                    QTextImageFormat imageFormat;
                    imageFormat.setName(name);
                    imageFormat.setWidth(decoration.width() * dpi / screen);
                    imageFormat.setHeight(decoration.height() * dpi / screen);
                    imageFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                    at2.insertImage(imageFormat);
                    if (!text.isEmpty())
                        at2.insertText(QStringLiteral(" "));
                }
                QTextCharFormat chars;
                const QVariant font = index.data(Qt::FontRole);
                if (font.canConvert<QFont>())
                    chars.setFont(font.value<QFont>());
                write(at2, text, chars, align, unbrokenLines[size_t(row * columns + shown[at])]);
            }
        }
        // Leaves the table for the paragraph that Qt keeps after it, and flattens that too. The
        // next part, or the caller's next block, continues from there.
        cursor.movePosition(QTextCursor::End);
        collapse(cursor);
    }
}

// Needs at least one measurement, as the first one is made active, and a work folder that can be
// written to. Returns false if a file is empty or the page counts differ, otherwise the outcome of
// the ratio report.
bool KessaBenchPrinting::run(const QString &workFolder, int measurements, int bars, int rounds)
{
    // This filter holds for the whole process and is not reset when the run ends.
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.*.debug=false"));
    const QDir folder(workFolder);
    // Each of these is given pointers to the ones above it, so the order of declaration matters:
    // destruction runs backwards and takes the users first.
    KessaPCActionProvider actions;
    KessaPCDataProvider data(&actions);
    KessaPCWidgetProvider provider(&data, &actions);
    KessaSelectedMeasurementsStore &store = *data.getSelectedMeasurementsStore();
    QAbstractItemModel &plotList = *data.getPlotListModel();
    QItemSelectionModel &selection = *data.getPlotListSelectionModel();
    std::unique_ptr<KessaPCLinearPlot> chart(provider.createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> radial(provider.createPolarPlot());
    provider.setLinearPlot(chart.get());
    provider.setPolarPlot(radial.get());
    for (int i = 0; i < measurements; ++i) {
        auto pc = QSharedPointer<KessaPCMeasurement>::create(KessaSyntheticMeasurement::commutator(bars, 0, 17u + i));
        pc->fileName = QStringLiteral("bench%1.tvr").arg(i);
        store.addMeasurement(pc);
        // Takes it that row i of the plot list is the measurement just added. Select without Clear
        // keeps the rows chosen in earlier passes.
        selection.select(plotList.index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // NoUpdate sets the current row and leaves the selection as it is.
    selection.setCurrentIndex(plotList.index(0, 0), QItemSelectionModel::NoUpdate);

    KessaPcPrinterDialog dialog(&data, &provider, &selection);
    {
        ModalDialogAnswerer closer([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        dialog.exec(); // offers "VTIR" when a measurement has it
    }
    // Must follow the first exec, so that selecting everything includes the entry that exec adds.
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("reportList"));
    list->selectAll();
    const QString oursPdf = folder.filePath(QStringLiteral("report-ours.pdf"));
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(oursPdf);
    QPushButton *printButton = dialog.findChild<QPushButton *>(QStringLiteral("printButton"));
    const KessaBenchTimer::Job ours = [&]() {
        // Set up before the click, which does not return until the modal print dialog has been
        // answered. Dialogs of another type are left alone.
        ModalDialogAnswerer accept([](QWidget *d) {
            if (auto *printDialog = qobject_cast<QPrintDialog *>(d))
                printDialog->accept();
        });
        printButton->click();
    };

    // The reference: the same table texts and two images of the report's size.
    KessaMeasurementInfoModel summary;
    KessaPCAlarmPrinterModel alarms;
    KessaSelectedMeasurementsModelVisibility legend;
    const KessaReportLegend printedLegend(&legend);
    KessaMeasurementValuesPrinterModel values;
    KessaMeasurementVtirValuesModel vtir;
    const QList<Plotted> plotted = store.getMeasurements();
    values.setActiveMeasurement(plotted.first());
    vtir.setActiveMeasurement(plotted.first());
    // Filled from the store's own list, so the reference works on the measurements that the dialog
    // was given.
    for (const Plotted &m : plotted) {
        summary.addMeasurement(m);
        alarms.addMeasurement(m);
        legend.addMeasurement(m);
        values.addMeasurement(m);
        vtir.addMeasurement(m);
    }
    alarms.setModeShowAll();
    // The report's page: halved default margins, portrait for every part.
    const auto preparePrinter = [](QPrinter &printer) {
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    };
    // Serves only to learn the page size before the timed job. It is set up like the job's own
    // printer, so the images get the width of the page they will be placed on.
    QPrinter measuring(QPrinter::ScreenResolution);
    preparePrinter(measuring);
    const QRect page = measuring.pageRect(QPrinter::DevicePixel).toRect();
    const QSize imageSize(page.width(), int(page.height() * 0.7));
    // Both plots are rendered once, outside the timed job. The reference's time therefore includes
    // drawing the finished images, but not painting the plots.
    const QImage chartImage = plotImage(chart.get(), imageSize);
    const QImage radialImage = plotImage(radial.get(), imageSize);
    const QString referencePdf = folder.filePath(QStringLiteral("report-reference.pdf"));
    // Taken once, so every page and every round prints the same time.
    const QString printed = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    int referencePages = 0;
    const KessaBenchTimer::Job reference = [&]() {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(referencePdf);
        preparePrinter(printer);
        const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
        const qreal dpi = printer.logicalDpiY();
        QTextOption wordWrap;
        wordWrap.setWrapMode(QTextOption::WordWrap);
        // The report's page header: title, page line, subheading line, date, rule.
        const auto header = [&](QTextDocument &document, int number, int count) {
            document.documentLayout()->setPaintDevice(&printer);
            document.setDocumentMargin(0);
            document.setDefaultTextOption(wordWrap);
            // A height of -1 leaves the header unpaged, so its size is its natural height, which
            // the probe below reads.
            document.setPageSize(QSizeF(area.width(), -1));
            QTextCursor cursor(&document);
            QTextCharFormat title;
            QFont big = document.defaultFont();
            big.setPointSize(18);
            title.setFont(big);
            cursor.insertText(QStringLiteral("Measurement Report"), title);
            QTextBlockFormat tabbed;
            // A right tab at the page width: the leading tab character pushes the page line
            // against the right edge.
            tabbed.setTabPositions({QTextOption::Tab(area.width(), QTextOption::RightTab)});
            cursor.insertBlock(tabbed, QTextCharFormat());
            cursor.insertText(QStringLiteral("\tPage %1 / %2").arg(number).arg(count));
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            QTextBlockFormat right;
            right.setAlignment(Qt::AlignRight);
            cursor.insertBlock(right);
            cursor.insertText(printed);
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 100));
            cursor.insertBlock(rule);
        };
        // Measures the header's height with placeholder numbers. The same height is then used for
        // all pages, which holds as long as the page line fits on one line.
        QTextDocument probe;
        header(probe, 1, 1);
        const qreal headerHeight = probe.size().height();
        const QSizeF bodyPage(area.width(), area.height() - headerHeight);

        // Laid out once, in pages below the header, at the end of one edit block.
        QTextDocument document;
        // The device and the page size are set before any content goes in, as insertTable takes
        // its metrics and table width from them.
        document.documentLayout()->setPaintDevice(&printer);
        document.setDocumentMargin(0);
        document.setDefaultTextOption(wordWrap);
        document.setPageSize(bodyPage);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chartImage);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("radial")), radialImage);
        QTextCursor cursor(&document);
        // Holds back the layout until endEditBlock. Otherwise the document would be laid out again
        // while its many cells are being filled.
        cursor.beginEditBlock();
        QTextCharFormat heading;
        QFont headingFont = document.defaultFont();
        headingFont.setWeight(QFont::Bold);
        headingFont.setPixelSize(16);
        heading.setFont(headingFont);
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextBlockFormat spaced;
        spaced.setTopMargin(5 * dpi / 25.4);
        // Scales to the full page width and keeps the image's proportions. The name must match a
        // resource added above.
        const auto image = [&](const QString &name, const QImage &source) {
            QTextImageFormat format;
            format.setName(name);
            format.setWidth(area.width());
            format.setHeight(area.width() * source.height() / source.width());
            cursor.insertImage(format);
        };
        // A floating-point count for the table widths: at 50 percent per measurement, one gives 50
        // and two or more give 100. At 33.3, three give 99.9 and four are capped at 100.
        const qreal n = plotted.size();
        // Filled by position, so the values must follow the order of the fields in TableStyle.
        const TableStyle framed{true, false, qMin(50.0 * n, 100.0), 0.4, QBrush(Qt::black), 1, QSize(16, 16)};
        TableStyle alarmsStyle = framed;
        alarmsStyle.verticalHeader = false;
        alarmsStyle.horizontalHeader = true;
        // Keeps columns in pairs, so a split does not separate the two of a pair.
        alarmsStyle.groupSize = 2;
        TableStyle legendStyle = alarmsStyle;
        legendStyle.groupSize = 1;
        legendStyle.widthPercent = 100;
        legendStyle.rowNameColumns = 1; // the measurement's name
        // The bar number on every part, which holds only the bars its measurements have.
        const TableStyle plain{false, true, qMin(33.3 * n, 100.0), 0.25, QBrush(Qt::darkGray), 1, QSize(16, 16), 1,
                               true};
        cursor.insertText(QStringLiteral("Summary"), heading);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, summary, framed);
        cursor.insertBlock(spaced, QTextCharFormat());
        cursor.insertText(QStringLiteral("Alarms"), heading);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, alarms, alarmsStyle);
        cursor.insertBlock(newPage, QTextCharFormat());
        image(QStringLiteral("chart"), chartImage);
        // The explicit default format ends the page break setting; a block that inherited it would
        // start yet another page.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, printedLegend, legendStyle);
        cursor.insertBlock(newPage, QTextCharFormat());
        image(QStringLiteral("radial"), radialImage);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, printedLegend, legendStyle);
        cursor.insertBlock(newPage, QTextCharFormat());
        cursor.insertText(QStringLiteral("Values"), heading);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, values, plain);
        cursor.insertBlock(newPage, QTextCharFormat());
        cursor.insertText(QStringLiteral("VTIR"), heading);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        insertTable(cursor, vtir, plain);
        cursor.endEditBlock();
        // Read after the edit block has closed, when the layout is complete. The headers need the
        // total from the first page on.
        referencePages = document.pageCount();
        printPages(document, printer, headerHeight, [&](QTextDocument &d, int number) {
            header(d, number, referencePages);
        });
    };
    // The order of the jobs fixes the indices below: 0 is the dialog's print, 1 the reference.
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reference});
    for (const Plotted &m : plotted) {
        values.removeMeasurement(m);
        legend.removeMeasurement(m);
    }
    store.clearAllMeasurements();

    KessaBenchReport::heading(QStringLiteral("Report: %1 commutators of %2 bars, every part, printed to PDF")
                                  .arg(measurements).arg(bars));
    KessaBenchReport::figure(QStringLiteral("ours: the printer dialog's print"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the same tables and images in a QTextDocument"), t.at(1));
    KessaBenchReport::note(QStringLiteral("ours includes the print dialog, answered within 10 ms"));
    // Both as a reader of the files counts them.
    const int ourPages = PdfProbe(oursPdf).pageCount();
    const int referencePdfPages = PdfProbe(referencePdf).pageCount();
    KessaBenchReport::note(QStringLiteral("pages: ours %1, reference %2 (laid out in %3)")
                               .arg(ourPages)
                               .arg(referencePdfPages)
                               .arg(referencePages));
    // Reported before the checks that follow, so the figures appear even when the run is then
    // rejected.
    const bool met = KessaBenchReport::ratio(QStringLiteral("report ours / bare document"), t.at(0).median,
                                             t.at(1).median, 1.5);
    // The size is 0 for a missing file as well as for an empty one, so one test covers both.
    if (!QFileInfo(oursPdf).size() || !QFileInfo(referencePdf).size()) {
        std::fprintf(stderr, "a report was not printed\n");
        return false;
    }
    // A reference of other pages laid out other work.
    if (ourPages != referencePdfPages) {
        std::fprintf(stderr, "the reference printed %d pages, the report %d\n", referencePdfPages, ourPages);
        return false;
    }
    return met;
}
