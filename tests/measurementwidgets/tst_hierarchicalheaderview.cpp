#include "hierarchicalheaderview.h"
#include "proxymodelwithheadermodels.h"

#include "kessatest.h"
#include "recordingpaintdevice.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>

#include <memory>

namespace {

// Records the header controls a view asks its style to draw, with the painter's
// world transform; controls that the style draws from inside those are left out.
class RecordingHeaderStyle : public QProxyStyle
{
public:
    struct Call
    {
        ControlElement element;
        int section;
        QRect rect;
        QTransform transform;
        QString text;
        State state;
        QStyleOptionHeader::SectionPosition position;
        QStyleOptionHeader::SelectedPosition selectedPosition;
    };

    RecordingHeaderStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
        if (header && m_depth == 0
            && (element == CE_Header || element == CE_HeaderSection || element == CE_HeaderLabel)) {
            calls.append({element, header->section, header->rect, painter->worldTransform(),
                          header->text, header->state, header->position,
                          header->selectedPosition});
        }
        ++m_depth;
        QProxyStyle::drawControl(element, option, painter, widget);
        --m_depth;
    }

    // The calls made while painting one section, in order.
    QList<Call> callsFor(int section) const
    {
        QList<Call> result;
        for (const Call &call : calls) {
            if (call.section == section)
                result.append(call);
        }
        return result;
    }

    mutable QList<Call> calls;

private:
    mutable int m_depth = 0;
};

// Answers the header-model roles at its root with a given value.
class RootAnswerModel : public QStandardItemModel
{
public:
    RootAnswerModel(int rows, int columns)
        : QStandardItemModel(rows, columns)
    {
        for (int c = 0; c < columns; ++c)
            setHorizontalHeaderItem(c, new QStandardItem(QStringLiteral("Column %1").arg(c)));
        for (int r = 0; r < rows; ++r)
            setVerticalHeaderItem(r, new QStandardItem(QStringLiteral("Row %1").arg(r)));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() && (role == Qt::UserRole || role == Qt::UserRole + 1))
            return answer;
        return QStandardItemModel::data(index, role);
    }

    QVariant answer;
};

// Exposes the protected size operation of a header view.
template <typename Header>
class Exposed : public Header
{
public:
    using Header::Header;
    using Header::sectionSizeFromContents;
};

using TestHeader = Exposed<HierarchicalHeaderView>;
using PlainHeader = Exposed<QHeaderView>;

QStandardItem *cell(const QString &text, const QSize &minimum = QSize())
{
    auto *item = new QStandardItem(text);
    if (minimum.isValid())
        item->setData(minimum, Qt::SizeHintRole);
    return item;
}

QStandardItem *group(const QString &text, const QSize &minimum, const QList<QStandardItem *> &children)
{
    QStandardItem *item = cell(text, minimum);
    for (int i = 0; i < children.size(); ++i)
        item->setChild(0, i, children.at(i));
    return item;
}

// Ten leaves: A B C D on their own, x y z under the group G, and under the
// group H the leaf p beside the group S over q and r. Group cells are made 40
// deep (S 30) through their size hints, so the geometry does not hang on fonts.
void fillTree(QStandardItemModel &model, Qt::Orientation orientation)
{
    auto depth = [orientation](int d) {
        return orientation == Qt::Horizontal ? QSize(0, d) : QSize(d, 0);
    };
    const QList<QStandardItem *> top = {
        cell("A"), cell("B"), cell("C"), cell("D"),
        group("G", depth(40), {cell("x"), cell("y"), cell("z")}),
        group("H", depth(40), {cell("p"), group("S", depth(30), {cell("q"), cell("r")})}),
    };
    for (int i = 0; i < top.size(); ++i)
        model.setItem(0, i, top.at(i));
}

// A header over a model of `sections` sections, 30 wide for 0 to 3, 50 for 4 to 6
// and 40 from 7 on, 80 deep (vertical: 100 deep), drawn with a recording style.
struct HeaderFixture
{
    explicit HeaderFixture(Qt::Orientation orientation, int sections = 10)
        : source(orientation == Qt::Horizontal ? 1 : sections,
                 orientation == Qt::Horizontal ? sections : 1)
        , header(orientation)
    {
        fillTree(headerModel, orientation);
        proxy.setSourceModel(&source);
        if (orientation == Qt::Horizontal)
            proxy.setHorizontalHeaderModel(&headerModel);
        else
            proxy.setVerticalHeaderModel(&headerModel);
        header.setStyle(&style);
        header.setMinimumSectionSize(1);
        header.setModel(&proxy);
        for (int i = 0; i < header.count(); ++i)
            header.resizeSection(i, i < 4 ? 30 : i < 7 ? 50 : 40);
        if (orientation == Qt::Horizontal)
            header.resize(400, 80);
        else
            header.resize(100, 400);
    }

    void render()
    {
        style.calls.clear();
        QPixmap pixmap(header.size());
        header.render(&pixmap);
    }

    QStandardItemModel source;
    QStandardItemModel headerModel;
    ProxyModelWithHeaderModels proxy;
    RecordingHeaderStyle style;
    TestHeader header;
};

QList<QRect> rectsOf(const QList<RecordingHeaderStyle::Call> &calls)
{
    QList<QRect> rects;
    for (const auto &call : calls)
        rects.append(call.rect);
    return rects;
}

QStringList textsOf(const QList<RecordingHeaderStyle::Call> &calls)
{
    QStringList texts;
    for (const auto &call : calls)
        texts.append(call.text);
    return texts;
}

// What a paint device saw, as comparable text.
QStringList describe(const RecordingPaintDevice &device)
{
    QStringList lines;
    for (const RecordedPaint &item : device.items()) {
        QString line = QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                           .arg(item.kind)
                           .arg(item.rect.x())
                           .arg(item.rect.y())
                           .arg(item.rect.width())
                           .arg(item.rect.height())
                           .arg(item.text)
                           .arg(item.brush.color().name());
        lines.append(line);
    }
    return lines;
}

enum PlainCase {
    NoAnswer,
    IntegerAnswer,
    TextAnswer,
    ObjectThatIsNoModel,
    HeaderModelDestroyed,
    OtherOrientationOnly,
    NullModel
};

} // namespace

Q_DECLARE_METATYPE(QList<QRect>)

class tst_HierarchicalHeaderView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainWithoutHeaderModel_data();
    void plainWithoutHeaderModel();
    void sectionsWithoutLeafArePlain();
    void cellGeometry_data();
    void cellGeometry();
    void selectionMarksOnlyTheLeaf();
    void activeWindowState();
    void rotatedText();
    void sectionSizes_data();
    void sectionSizes();
    void cellBrushes();
    void resizeRepaintsGroupSpan_data();
    void resizeRepaintsGroupSpan();
};

void tst_HierarchicalHeaderView::plainWithoutHeaderModel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("orientation");
    QTest::newRow("no answer") << int(NoAnswer) << int(Qt::Horizontal);
    QTest::newRow("no answer, vertical") << int(NoAnswer) << int(Qt::Vertical);
    QTest::newRow("integer") << int(IntegerAnswer) << int(Qt::Horizontal);
    QTest::newRow("text") << int(TextAnswer) << int(Qt::Horizontal);
    QTest::newRow("object that is no model") << int(ObjectThatIsNoModel) << int(Qt::Horizontal);
    QTest::newRow("header model destroyed") << int(HeaderModelDestroyed) << int(Qt::Horizontal);
    QTest::newRow("model only for the other orientation") << int(OtherOrientationOnly)
                                                          << int(Qt::Vertical);
    QTest::newRow("null model") << int(NullModel) << int(Qt::Horizontal);
}

void tst_HierarchicalHeaderView::plainWithoutHeaderModel()
{
    QFETCH(int, kind);
    QFETCH(int, orientation);
    const auto o = Qt::Orientation(orientation);

    RootAnswerModel model(3, 4);
    QObject notAModel;
    auto headerModel = std::make_unique<QStandardItemModel>();
    fillTree(*headerModel, o);
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModel *viewModel = &model;

    switch (PlainCase(kind)) {
    case NoAnswer:
        break;
    case IntegerAnswer:
        model.answer = 5;
        break;
    case TextAnswer:
        model.answer = QStringLiteral("header");
        break;
    case ObjectThatIsNoModel:
        model.answer = QVariant::fromValue(&notAModel);
        break;
    case HeaderModelDestroyed:
        proxy.setHorizontalHeaderModel(headerModel.get());
        viewModel = &proxy;
        break;
    case OtherOrientationOnly:
        proxy.setHorizontalHeaderModel(headerModel.get());
        viewModel = &proxy;
        break;
    case NullModel:
        viewModel = nullptr;
        break;
    }

    TestHeader header(o);
    PlainHeader plain(o);
    header.setModel(viewModel);
    plain.setModel(viewModel);
    if (kind == HeaderModelDestroyed)
        headerModel.reset();
    for (QHeaderView *view : {static_cast<QHeaderView *>(&header), static_cast<QHeaderView *>(&plain)})
        view->resize(300, 300);

    QCOMPARE(header.count(), plain.count());
    for (int i = 0; i < plain.count(); ++i)
        QCOMPARE(header.sectionSizeFromContents(i), plain.sectionSizeFromContents(i));
    QCOMPARE(header.sizeHint(), plain.sizeHint());

    RecordingPaintDevice seen(QSize(300, 300));
    RecordingPaintDevice expected(QSize(300, 300));
    header.render(&seen);
    plain.render(&expected);
    QVERIFY(!expected.items().isEmpty());
    QCOMPARE(describe(seen), describe(expected));
}

void tst_HierarchicalHeaderView::sectionsWithoutLeafArePlain()
{
    // Two leaves over four sections: sections 2 and 3 fall back to the model's headers.
    RootAnswerModel model(1, 4);
    QStandardItemModel headerModel;
    headerModel.setItem(0, 0, group("Both", QSize(), {cell("one"), cell("two")}));
    model.answer = QVariant::fromValue(static_cast<QObject *>(&headerModel));

    RecordingHeaderStyle style;
    TestHeader header(Qt::Horizontal);
    PlainHeader plain(Qt::Horizontal);
    header.setStyle(&style);
    header.setModel(&model);
    plain.setModel(&model);
    header.resize(500, 60);

    for (int i = 2; i < 4; ++i)
        QCOMPARE(header.sectionSizeFromContents(i), plain.sectionSizeFromContents(i));
    QVERIFY(header.sectionSizeFromContents(0) != plain.sectionSizeFromContents(0));

    QPixmap pixmap(header.size());
    header.render(&pixmap);
    QCOMPARE(textsOf(style.callsFor(0)), QStringList({"Both", "one"}));
    QCOMPARE(textsOf(style.callsFor(2)), QStringList({"Column 2"}));
    QCOMPARE(style.callsFor(3).size(), 1);
    QCOMPARE(style.callsFor(3).first().rect, QRect(header.sectionPosition(3), 0,
                                                   header.sectionSize(3), 60));
}

void tst_HierarchicalHeaderView::cellGeometry_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QStringList>("texts");

    // Sections 0-3 are 30 wide, 4-6 are 50 (x 120, 170, 220), 7-9 are 40 (x 270, 310, 350).
    QTest::newRow("single level") << "plain" << 2 << QList<QRect>{{60, 0, 30, 80}}
                                  << QStringList{"C"};
    for (int s = 4; s <= 6; ++s) {
        QTest::addRow("group over section %d", s)
            << "plain" << s << QList<QRect>{{120, 0, 150, 40}, {120 + (s - 4) * 50, 40, 50, 40}}
            << QStringList{"G", QString(QChar('x' + s - 4))};
    }
    QTest::newRow("shallow leaf reaches the bottom")
        << "plain" << 7 << QList<QRect>{{270, 0, 120, 40}, {270, 40, 40, 40}}
        << QStringList{"H", "p"};
    QTest::newRow("deep leaf, first of its group")
        << "plain" << 8 << QList<QRect>{{270, 0, 120, 40}, {310, 40, 80, 30}, {310, 70, 40, 10}}
        << QStringList{"H", "S", "q"};
    QTest::newRow("deep leaf, second of its group")
        << "plain" << 9 << QList<QRect>{{270, 0, 120, 40}, {310, 40, 80, 30}, {350, 70, 40, 10}}
        << QStringList{"H", "S", "r"};

    // Section 5 hidden: 6 moves to x 170 and the group loses 50.
    QTest::newRow("hidden section, first leaf")
        << "hidden" << 4 << QList<QRect>{{120, 0, 100, 40}, {120, 40, 50, 40}}
        << QStringList{"G", "x"};
    QTest::newRow("hidden section, last leaf")
        << "hidden" << 6 << QList<QRect>{{120, 0, 100, 40}, {170, 40, 50, 40}}
        << QStringList{"G", "z"};

    // Section 6 moved to the front: spans still follow the logical neighbours.
    QTest::newRow("moved section")
        << "moved" << 6 << QList<QRect>{{-100, 0, 150, 40}, {0, 40, 50, 40}}
        << QStringList{"G", "z"};
    QTest::newRow("section after the moved one")
        << "moved" << 4 << QList<QRect>{{170, 0, 150, 40}, {170, 40, 50, 40}}
        << QStringList{"G", "x"};

    // Six sections: the group's third leaf has no section and adds nothing.
    QTest::newRow("leaves past the last section")
        << "six sections" << 4 << QList<QRect>{{120, 0, 100, 40}, {120, 40, 50, 40}}
        << QStringList{"G", "x"};

    // Vertical: levels stack from left to right, 100 wide in all.
    QTest::newRow("vertical, single level")
        << "vertical" << 1 << QList<QRect>{{0, 30, 100, 30}} << QStringList{"B"};
    QTest::newRow("vertical group")
        << "vertical" << 5 << QList<QRect>{{0, 120, 40, 150}, {40, 170, 60, 50}}
        << QStringList{"G", "y"};
    QTest::newRow("vertical deep leaf")
        << "vertical" << 9 << QList<QRect>{{0, 270, 40, 120}, {40, 310, 30, 80}, {70, 350, 30, 40}}
        << QStringList{"H", "S", "r"};
}

void tst_HierarchicalHeaderView::cellGeometry()
{
    QFETCH(QString, scenario);
    QFETCH(int, section);
    QFETCH(QList<QRect>, rects);
    QFETCH(QStringList, texts);

    const Qt::Orientation orientation = scenario == "vertical" ? Qt::Vertical : Qt::Horizontal;
    HeaderFixture fixture(orientation, scenario == "six sections" ? 6 : 10);
    if (scenario == "hidden")
        fixture.header.hideSection(5);
    if (scenario == "moved")
        fixture.header.moveSection(fixture.header.visualIndex(6), 0);
    fixture.render();

    const QList<RecordingHeaderStyle::Call> calls = fixture.style.callsFor(section);
    QCOMPARE(rectsOf(calls), rects);
    QCOMPARE(textsOf(calls), texts);
    for (const auto &call : calls)
        QCOMPARE(call.element, QStyle::CE_Header);
}

void tst_HierarchicalHeaderView::selectionMarksOnlyTheLeaf()
{
    HeaderFixture fixture(Qt::Horizontal);
    QItemSelectionModel selection(&fixture.proxy);
    fixture.header.setSelectionModel(&selection);
    fixture.header.setSectionsClickable(true);
    fixture.header.setHighlightSections(true);
    selection.select(fixture.proxy.index(0, 5), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    fixture.render();

    const QStyle::State marked = QStyle::State_On | QStyle::State_Sunken;
    const auto group5 = fixture.style.callsFor(5);
    QCOMPARE(group5.size(), 2);
    QCOMPARE(group5.at(0).state & marked, QStyle::State());
    QCOMPARE(group5.at(1).state & marked, marked);

    // Group cells carry the position and neighbour state of the section being painted.
    const struct {
        int section;
        QStyleOptionHeader::SelectedPosition selected;
        QStyleOptionHeader::SectionPosition position;
    } expected[] = {
        {0, QStyleOptionHeader::NotAdjacent, QStyleOptionHeader::Beginning},
        {4, QStyleOptionHeader::NextIsSelected, QStyleOptionHeader::Middle},
        {5, QStyleOptionHeader::NotAdjacent, QStyleOptionHeader::Middle},
        {6, QStyleOptionHeader::PreviousIsSelected, QStyleOptionHeader::Middle},
        {9, QStyleOptionHeader::NotAdjacent, QStyleOptionHeader::End},
    };
    for (const auto &e : expected) {
        const auto calls = fixture.style.callsFor(e.section);
        QVERIFY(!calls.isEmpty());
        for (const auto &call : calls) {
            QCOMPARE(call.selectedPosition, e.selected);
            QCOMPARE(call.position, e.position);
            if (e.section != 5)
                QCOMPARE(call.state & marked, QStyle::State());
        }
    }
}

void tst_HierarchicalHeaderView::activeWindowState()
{
    HeaderFixture fixture(Qt::Horizontal);
    fixture.render();
    for (const auto &call : fixture.style.calls)
        QVERIFY(!(call.state & QStyle::State_Active));

    fixture.header.show();
    QApplication::setActiveWindow(&fixture.header);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.header));
    fixture.render();
    QVERIFY(!fixture.style.calls.isEmpty());
    for (const auto &call : fixture.style.calls)
        QVERIFY(call.state & QStyle::State_Active);
}

void tst_HierarchicalHeaderView::rotatedText()
{
    const QString text = QStringLiteral("A rather long upright title");
    QStandardItemModel headerModel;
    QStandardItem *turned = cell(text);
    turned->setData(true, Qt::UserRole);
    headerModel.setItem(0, 0, group("Top", QSize(0, 30), {turned, cell(text)}));

    QStandardItemModel source(1, 2);
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&source);
    proxy.setHorizontalHeaderModel(&headerModel);
    RecordingHeaderStyle style;
    TestHeader header(Qt::Horizontal);
    header.setStyle(&style);
    header.setModel(&proxy);

    // Measured with width and height exchanged: narrow and tall.
    const QSize turnedSize = header.sectionSizeFromContents(0);
    const QSize flatSize = header.sectionSizeFromContents(1);
    QVERIFY2(turnedSize.width() < flatSize.width() / 3, qPrintable(QString::number(turnedSize.width())));
    QVERIFY(turnedSize.height() > flatSize.height() + QFontMetrics(header.font()).horizontalAdvance(text) / 2);

    header.resize(400, 200);
    header.resizeSection(0, 40);
    header.resizeSection(1, 200);
    QPixmap pixmap(header.size());
    header.render(&pixmap);

    const auto calls = style.callsFor(0);
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(0).element, QStyle::CE_Header);
    const QRect cellRect(0, 30, 40, 170);
    QCOMPARE(calls.at(1).element, QStyle::CE_HeaderSection);
    QCOMPARE(calls.at(1).rect, cellRect);
    QCOMPARE(calls.at(2).element, QStyle::CE_HeaderLabel);
    QCOMPARE(calls.at(2).text, text);
    // The label's box, turned back, covers the cell (centred with whole-number
    // halving, so up to two pixels off), and its text runs upwards.
    const QTransform turn = calls.at(2).transform;
    const QRectF label = turn.mapRect(QRectF(calls.at(2).rect));
    QCOMPARE(label.size(), QSizeF(cellRect.size()));
    const QPointF offset = label.center() - QRectF(cellRect).center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(turn.map(QPointF(1, 0)) - turn.map(QPointF(0, 0)), QPointF(0, -1));
    QCOMPARE(style.callsFor(1).at(1).element, QStyle::CE_Header);
}

void tst_HierarchicalHeaderView::sectionSizes_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("leafHint");
    QTest::addColumn<QSize>("groupHint");
    QTest::addColumn<QSize>("subgroupHint");
    QTest::addColumn<QSize>("expected");

    const QSize none;
    QTest::newRow("one level, hint") << int(Qt::Horizontal) << QSize(200, 80) << none << none
                                     << QSize(200, 80);
    QTest::newRow("two levels add up in height")
        << int(Qt::Horizontal) << QSize(80, 30) << QSize(10, 40) << none << QSize(80, 70);
    QTest::newRow("three levels") << int(Qt::Horizontal) << QSize(80, 30) << QSize(10, 40)
                                  << QSize(10, 30) << QSize(80, 100);
    QTest::newRow("vertical levels add up in width")
        << int(Qt::Vertical) << QSize(30, 80) << QSize(40, 10) << QSize(30, 10) << QSize(100, 80);
}

void tst_HierarchicalHeaderView::sectionSizes()
{
    QFETCH(int, orientation);
    QFETCH(QSize, leafHint);
    QFETCH(QSize, groupHint);
    QFETCH(QSize, subgroupHint);
    QFETCH(QSize, expected);
    const auto o = Qt::Orientation(orientation);

    QStandardItemModel headerModel;
    QStandardItem *leaf = cell("l", leafHint);
    if (subgroupHint.isValid())
        leaf = group("s", subgroupHint, {leaf});
    headerModel.setItem(0, 0, groupHint.isValid() ? group("g", groupHint, {leaf}) : leaf);
    QStandardItemModel source(1, 1);
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&source);
    if (o == Qt::Horizontal)
        proxy.setHorizontalHeaderModel(&headerModel);
    else
        proxy.setVerticalHeaderModel(&headerModel);
    TestHeader header(o);
    header.setModel(&proxy);
    QCOMPARE(header.sectionSizeFromContents(0), expected);
    QCOMPARE(header.sizeHint(), expected);
}

void tst_HierarchicalHeaderView::cellBrushes()
{
    // Brushes go into the option's palette; a too small hint has no effect on the size,
    // a bigger font widens the cell.
    QStandardItemModel headerModel;
    QStandardItem *coloured = cell("coloured", QSize(1, 1));
    coloured->setData(QBrush(Qt::red), Qt::BackgroundRole);
    coloured->setData(QBrush(Qt::blue), Qt::ForegroundRole);
    QStandardItem *plainCell = cell("coloured");
    QStandardItem *bigFont = cell("coloured");
    QFont font;
    font.setPointSize(30);
    bigFont->setData(font, Qt::FontRole);
    headerModel.setItem(0, 0, coloured);
    headerModel.setItem(0, 1, plainCell);
    headerModel.setItem(0, 2, bigFont);

    QStandardItemModel source(1, 3);
    ProxyModelWithHeaderModels proxy;
    proxy.setSourceModel(&source);
    proxy.setHorizontalHeaderModel(&headerModel);
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    TestHeader header(Qt::Horizontal);
    header.setModel(&proxy);

    QCOMPARE(header.sectionSizeFromContents(0), header.sectionSizeFromContents(1));
    QVERIFY(header.sectionSizeFromContents(2).width() > header.sectionSizeFromContents(1).width());

    // The Windows style fills the section with the Button brush and writes with ButtonText.
    header.setStyle(windowsStyle.get());
    header.resize(400, 40);
    RecordingPaintDevice device(QSize(400, 40));
    header.render(&device);
    bool filledRed = false;
    bool wroteBlue = false;
    for (const RecordedPaint &item : device.items()) {
        if (item.rect.left() >= header.sectionPosition(1))
            continue;
        filledRed |= item.brush.color() == QColor(Qt::red) || item.pen.color() == QColor(Qt::red);
        wroteBlue |= item.kind == RecordedPaint::Text && item.pen.color() == QColor(Qt::blue);
    }
    QVERIFY(filledRed);
    QVERIFY(wroteBlue);
}

void tst_HierarchicalHeaderView::resizeRepaintsGroupSpan_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("section");
    QTest::addColumn<QRect>("repainted");

    // The view itself repaints from the resized section on; the header adds the
    // group's earlier sections. Sections grow by 10.
    QTest::newRow("top-level leaf") << int(Qt::Horizontal) << false << 2 << QRect(60, 0, 340, 80);
    QTest::newRow("first leaf of a group") << int(Qt::Horizontal) << false << 4
                                           << QRect(120, 0, 280, 80);
    QTest::newRow("second leaf") << int(Qt::Horizontal) << false << 5 << QRect(120, 0, 280, 80);
    QTest::newRow("third leaf") << int(Qt::Horizontal) << false << 6 << QRect(120, 0, 280, 80);
    QTest::newRow("leaf two levels down") << int(Qt::Horizontal) << false << 9
                                          << QRect(270, 0, 130, 80);
    // Right to left, section 4 sits at x 400 - 170 = 230.
    QTest::newRow("right to left") << int(Qt::Horizontal) << true << 6 << QRect(0, 0, 280, 80);
    QTest::newRow("vertical") << int(Qt::Vertical) << false << 6 << QRect(0, 120, 100, 280);
}

void tst_HierarchicalHeaderView::resizeRepaintsGroupSpan()
{
    QFETCH(int, orientation);
    QFETCH(bool, rightToLeft);
    QFETCH(int, section);
    QFETCH(QRect, repainted);

    HeaderFixture fixture{Qt::Orientation(orientation)};
    if (rightToLeft)
        fixture.header.setLayoutDirection(Qt::RightToLeft);
    fixture.header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.header));
    QCoreApplication::processEvents();

    struct PaintWatcher : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
        QRegion region;
    } watcher;
    fixture.header.viewport()->installEventFilter(&watcher);

    fixture.header.resizeSection(section, fixture.header.sectionSize(section) + 10);
    QTRY_VERIFY(!watcher.region.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(watcher.region.boundingRect(), repainted);
}

KESSA_TEST_MAIN(tst_HierarchicalHeaderView)
#include "tst_hierarchicalheaderview.moc"
