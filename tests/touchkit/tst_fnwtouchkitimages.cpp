/*
 * Checks the kit's images in three ways: each listed path loads, at its listed size if it has one;
 * the parts of the throbber strip differ from each other; and images that stand for different
 * states or kinds have different pixels. The data functions build the paths from the two resource
 * prefixes, and the test functions work through whatever a row holds. A new image therefore needs
 * a new row and no new test code.
 */
#include "fnwpixmapcache.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QtTest>

#include "kessatest.h"

// Every image the kit names loads from the compiled-in resources at its size.
class tst_FNWTouchKitImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loads_data();
    void loads();
    void throbberFramesDiffer();
    void pairsDiffer_data();
    void pairsDiffer();
};

namespace {
// Both prefixes end in a slash, so a folder or file name can be added directly.
const QString kFnw = QStringLiteral(":/fnw/graphics/");
const QString kTango = QStringLiteral(":/tango/graphics/tango/actions/");

// The path is also the row name, so a failure tells which image it was. Without a size the default
// QSize of -1 by -1 is stored, which is invalid and makes loads() skip the size check.
void addImage(const QString &path, const QSize &size = QSize())
{
    QTest::newRow(qPrintable(path)) << path << size;
}
} // namespace

void tst_FNWTouchKitImages::loads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QString h = kFnw + QStringLiteral("header/");
    addImage(h + "header_bg.png", QSize(640, 68));
    addImage(h + "header_btn_bg.png", QSize(54, 54));
    addImage(h + "header_num_bg_03.png", QSize(22, 22));
    const QString b = kFnw + QStringLiteral("main/buttons/");
    addImage(b + "radio_btn_bg.png", QSize(13, 12));
    addImage(b + "radio_btn_selected.png", QSize(6, 6));
    addImage(b + "btn_rect_xs_wide.png", QSize(233, 50));
    addImage(b + "btn_rect_xs_wide_disabled.png", QSize(233, 50));
    addImage(b + "popup_btn.png", QSize(272, 62));
    addImage(b + "btn_square_small.png", QSize(75, 75));
    addImage(b + "btn_square_small_disabled.png", QSize(75, 75));
    addImage(b + "btn_rect_med.png", QSize(322, 152));
    addImage(b + "btn_rect_med_disabled.png", QSize(322, 152));
    addImage(b + "btn_rect_small.png", QSize(152, 75));
    addImage(b + "btn_rect_xs_small.png", QSize(100, 50));
    addImage(b + "btn_rect_xs_small_disabled.png", QSize(100, 50));
    addImage(b + "doel_instellingen_btn_act.png", QSize(492, 50));
    addImage(b + "selector_btn.png");
    const QString m = kFnw + QStringLiteral("main/");
    addImage(m + "tab_overview_bg.png", QSize(493, 216));
    addImage(m + "tab_bg.png", QSize(59, 38));
    addImage(m + "tab_selected_bg.png", QSize(59, 38));
    addImage(m + "text_bg_medium.png", QSize(127, 27));
    addImage(m + "text_bg_small_medium.png", QSize(77, 27));
    addImage(m + "active_overview_bg.png", QSize(493, 242));
    const QString i = kFnw + QStringLiteral("icons/");
    addImage(i + "check.png", QSize(28, 25));
    addImage(i + "check_disabled.png", QSize(28, 25));
    addImage(i + "star_icon.png", QSize(43, 39));
    addImage(i + "star_empty_icon.png", QSize(43, 39));
    addImage(i + "star_icon_small.png", QSize(22, 20));
    addImage(i + "star_empty_icon_small.png", QSize(22, 20));
    addImage(i + "arrow_left.png", QSize(8, 15));
    addImage(i + "arrow_right.png", QSize(8, 15));
    addImage(i + "arrow_left_small.png", QSize(5, 10));
    addImage(i + "arrow_right_small.png", QSize(5, 10));
    addImage(i + "icons_11.png", QSize(56, 56));
    addImage(i + "icons_14.png", QSize(64, 64));
    addImage(i + "icons_03.png", QSize(45, 64));
    // 384 by 32 is a row of 12 frames of 32 by 32, which is how throbberFramesDiffer() cuts it.
    addImage(i + "throbber.png", QSize(384, 32));
    addImage(i + "red-close-icon.png");
    addImage(i + "green-ok-icon.png");
    addImage(i + "green-ok-icon_small.png");
    addImage(i + "icon_pencil.png");
    const QString g = kFnw + QStringLiteral("gwe/icons/");
    addImage(g + "icon_bg_16x16.png", QSize(16, 16));
    addImage(g + "icon_bg_25x25.png", QSize(25, 25));
    // Each code gives two rows: "el" becomes icon_el_12x16.png and icon_el_15x20.png, so the five
    // codes add ten rows.
    for (const char *kind : {"el", "fi", "wa", "ci", "sp"}) {
        addImage(g + QStringLiteral("icon_%1_12x16.png").arg(QLatin1String(kind)), QSize(12, 16));
        addImage(g + QStringLiteral("icon_%1_15x20.png").arg(QLatin1String(kind)), QSize(15, 20));
    }
    addImage(g + "gwe_btn_act.png", QSize(47, 40));
    addImage(g + "gwe_btn_ina.png", QSize(47, 40));
    addImage(kTango + "go-up-icon.png");
    addImage(kTango + "go-down-icon.png");
    addImage(kTango + "process-stop-icon.png");
}

void tst_FNWTouchKitImages::loads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Empties Qt's application-wide pixmap cache, so that no pixmap kept there from before can
    // stand in for a file that does not load.
    QPixmapCache::clear();
    // Starts out null, so a load() that leaves it unfilled fails the next check.
    QPixmap pixmap;
    FNWPixmapCache::load(pixmap, path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

void tst_FNWTouchKitImages::throbberFramesDiffer()
{
    // If the strip does not load, its copies are null images, which are equal to each other, so
    // the loop fails at frame 1.
    const QImage strip(kFnw + QStringLiteral("icons/throbber.png"));
    QList<QImage> frames;
    // Each frame is compared with all earlier ones, so the twelve differ pairwise. The last cut
    // starts at 11 * 32 = 352 and ends at the strip's width of 384. copy() fills what lies beyond
    // the edge with transparent pixels, so two frames past the end of a shorter strip would be
    // equal and fail.
    for (int i = 0; i < 12; ++i) {
        const QImage frame = strip.copy(i * 32, 0, 32, 32);
        QVERIFY2(!frames.contains(frame), qPrintable(QString::number(i)));
        frames.append(frame);
    }
}

void tst_FNWTouchKitImages::pairsDiffer_data()
{
    // A row holds a list and not just two paths, so that five pictograms can be compared with each
    // other in one row.
    QTest::addColumn<QStringList>("paths");
    const QString b = kFnw + QStringLiteral("main/buttons/");
    const QString i = kFnw + QStringLiteral("icons/");
    const QString g = kFnw + QStringLiteral("gwe/icons/");
    QTest::newRow("wide button") << QStringList{b + "btn_rect_xs_wide.png", b + "btn_rect_xs_wide_disabled.png"};
    QTest::newRow("square button") << QStringList{b + "btn_square_small.png", b + "btn_square_small_disabled.png"};
    QTest::newRow("medium button") << QStringList{b + "btn_rect_med.png", b + "btn_rect_med_disabled.png"};
    QTest::newRow("small button") << QStringList{b + "btn_rect_xs_small.png", b + "btn_rect_xs_small_disabled.png"};
    QTest::newRow("check") << QStringList{i + "check.png", i + "check_disabled.png"};
    QTest::newRow("star") << QStringList{i + "star_icon.png", i + "star_empty_icon.png"};
    QTest::newRow("small star") << QStringList{i + "star_icon_small.png", i + "star_empty_icon_small.png"};
    QTest::newRow("tab") << QStringList{kFnw + "main/tab_bg.png", kFnw + "main/tab_selected_bg.png"};
    QTest::newRow("energy button") << QStringList{g + "gwe_btn_act.png", g + "gwe_btn_ina.png"};
    // The sizes are kept in separate lists, because images of different dimensions are unequal
    // anyway and comparing them would prove nothing.
    QStringList small, large;
    for (const char *kind : {"el", "fi", "wa", "ci", "sp"}) {
        small << g + QStringLiteral("icon_%1_12x16.png").arg(QLatin1String(kind));
        large << g + QStringLiteral("icon_%1_15x20.png").arg(QLatin1String(kind));
    }
    QTest::newRow("energy pictograms 12x16") << small;
    QTest::newRow("energy pictograms 15x20") << large;
}

void tst_FNWTouchKitImages::pairsDiffer()
{
    QFETCH(QStringList, paths);
    QList<QImage> seen;
    for (const QString &path : paths) {
        // One format for all, so that only the pixels decide. An image that does not load is null
        // and differs from a real one; loads() covers that case, as the paths used here are listed
        // there too.
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // The message names the later image of an equal pair.
        QVERIFY2(!seen.contains(image), qPrintable(path));
        seen.append(image);
    }
}

KESSA_TEST_MAIN(tst_FNWTouchKitImages)
#include "tst_fnwtouchkitimages.moc"
