/*
 * Covers FNWVirtualKeyboard and KeyboardFactoryDefault, from reading layout files to the key
 * events that arrive in a line edit. Parsing tests write small XML files to a temporary folder,
 * load them and inspect the resulting keys and pages. Typing and popup tests place a keyboard in a
 * Page, which connects it to a line edit and a popup parent, and then click or hold its keys. Key
 * events are posted, so typed text is awaited, while caps state, current page and popups are
 * checked directly after the click. The last tests cover the factory's file choice, fallback and
 * margins.
 */
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {
QString dataDir()
{
    return kessaTestData(QStringLiteral("touchkit/keyboard"));
}

// Returns the path even if the file could not be opened. The load() that follows then fails and so
// does the test.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// Wraps a row in a keyboard with a single page. The attributes go into the opening keyboard tag,
// so popup="0" gives <keyboard popup="0">.
QByteArray oneRow(const QByteArray &row, const QByteArray &keyboardAttributes = QByteArray())
{
    return "<keyboard " + keyboardAttributes + "><layout id=\"0\"><row>" + row + "</row></layout></keyboard>";
}

// Searches the keys of all pages, not just the current one, and returns the first match or
// nullptr.
FNWVirtualKey *keyNamed(const FNWVirtualKeyboard &keyboard, const QString &name)
{
    for (FNWVirtualKey *key : keyboard.keys()) {
        if (key->name() == name)
            return key;
    }
    return nullptr;
}

// A page as the input dialogs build it: a line edit above a container holding the keyboard.
struct Page {
    explicit Page(FNWVirtualKeyboard *keyboard)
        : widget(new QWidget)
        , lineEdit(new QLineEdit(widget.get()))
        , container(new QWidget(widget.get()))
        , keyboard(keyboard)
    {
        auto *layout = new QVBoxLayout(widget.get());
        layout->addWidget(lineEdit);
        layout->addWidget(container);
        auto *grid = new QGridLayout(container);
        // The grid gives the keyboard the container as parent, so it is deleted together with the
        // page's widget. The factory is declared before the Page in the tests and thus outlives
        // the keyboard.
        grid->addWidget(keyboard, 1, 1);
        keyboard->setFocusWidget(lineEdit);
        // Popups become children of the container, so their positions are in its coordinates.
        keyboard->setPopupParent(container);
    }
    bool show()
    {
        // Exposed is not enough: the line edit has focus only once its window is active.
        if (!kessaShowExposed(widget.get(), QSize(640, 480)))
            return false;
        widget->activateWindow();
        lineEdit->setFocus();
        return QTest::qWaitForWindowActive(widget.get());
    }
    void tap(const QString &name) { QTest::mouseClick(keyNamed(*keyboard, name), Qt::LeftButton); }

    // Declared first because members are initialised in this order, and the line edit and
    // container need the widget as their parent.
    std::unique_ptr<QWidget> widget;
    QLineEdit *lineEdit;
    QWidget *container;
    FNWVirtualKeyboard *keyboard;
};
} // namespace

class tst_FNWVirtualKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rejectedFileLeavesKeyboardUnchanged_data();
    void rejectedFileLeavesKeyboardUnchanged();
    void popupAttribute_data();
    void popupAttribute();
    void keyAttributes();
    void minimumWidth_data();
    void minimumWidth();
    void spaceNamesOnlyEarlierKeys();
    void duplicateLayoutIdInsertsBefore();
    void typesWithCapsCycleAndPages();
    void enterPostsTwoReturnsAfterSignal();
    void noFocusWidgetSendsNothing();
    void previewHiddenForSecretInput_data();
    void previewHiddenForSecretInput();
    void previewPlacement_data();
    void previewPlacement();
    void alternatives();
    void alternativesLimitedToPool();
    void sharpSUnderCapsLock();
    void resizeRendersNoKnownBackground();
    void fallbackToEnglish();
    void missingLayoutsGiveEmptyKeyboards();
    void folderNameIsFilledOnce();
};

void tst_FNWVirtualKeyboard::rejectedFileLeavesKeyboardUnchanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // Each row pairs a file that load() must refuse with a pattern for the message it prints, one
    // for each stage at which reading can fail: opening, parsing and checking the document
    // element.
    QTest::newRow("missing") << QStringLiteral("absent.xml")
                             << QStringLiteral("^Error: Cannot read file  \".*absent.xml\" :  \".+\"$");
    QTest::newRow("not well-formed") << QStringLiteral("malformed.xml")
                                     << QStringLiteral("^Error: Parse error at line  5 ,  column  11 :  \".+\"$");
    QTest::newRow("other document element") << QStringLiteral("notkeyboard.xml")
                                            << QStringLiteral("^Error: Not a keyboard file$");
}

void tst_FNWVirtualKeyboard::rejectedFileLeavesKeyboardUnchanged()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    // Has to be set before load(). The test also fails if the announced message never appears.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
    QVERIFY(!keyboard.load(dataDir() + QLatin1Char('/') + file));
    // A refused file must leave no half-built page or key behind.
    QCOMPARE(keyboard.pages()->count(), 0);
    QVERIFY(keyboard.keys().empty());
    // The same keyboard still takes a good file afterwards.
    QVERIFY(keyboard.load(dataDir() + QStringLiteral("/keyboard_en.xml")));
    QCOMPARE(keyboard.pages()->count(), 2);
}

void tst_FNWVirtualKeyboard::popupAttribute_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("alternates");
    // The number is not a plain bit mask: 2 allows the alternates alone, but 1 switches on both,
    // just as 3 does. Only 0 switches both off, and a missing or unusable value counts as both on.
    QTest::newRow("absent") << QByteArray() << true << true;
    QTest::newRow("0") << QByteArray("popup=\"0\"") << false << false;
    QTest::newRow("1") << QByteArray("popup=\"1\"") << true << true;
    QTest::newRow("2") << QByteArray("popup=\"2\"") << false << true;
    QTest::newRow("3") << QByteArray("popup=\"3\"") << true << true;
    QTest::newRow("-1") << QByteArray("popup=\"-1\"") << true << true;
    QTest::newRow("not a number") << QByteArray("popup=\"x\"") << true << true;
    // The number does not fit into an int, so it is treated like text that is no number.
    QTest::newRow("beyond int") << QByteArray("popup=\"99999999999\"") << true << true;
}

void tst_FNWVirtualKeyboard::popupAttribute()
{
    QFETCH(QByteArray, attribute);
    QFETCH(bool, preview);
    QFETCH(bool, alternates);
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    QVERIFY(keyboard.load(writeFile(dir, QStringLiteral("k.xml"), oneRow("<key value=\"a\"/>", attribute))));
    QCOMPARE(keyboard.isKeyPreviewEnabled(), preview);
    QCOMPARE(keyboard.isAlternatesEnabled(), alternates);
}

void tst_FNWVirtualKeyboard::keyAttributes()
{
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    // Ten elements give eight keys, so two of them are passed over without making load() fail. The
    // indexes below count the keys that remain.
    const QByteArray row = "<key value=\"CAPS\" layout=\"1\"/><key value=\"ab\"/><key value=\"CAPS\"/>"
                           "<key value=\"&amp;amp;\"/><key value=\"&amp;\"/><key value=\"&amp;lt;x&amp;gt;\"/>"
                           "<key value=\"\"/><key/><key value=\"x\" layout=\"-2\"/><other value=\"y\"/>";
    QVERIFY(keyboard.load(writeFile(dir, QStringLiteral("k.xml"), oneRow(row))));
    const auto &keys = keyboard.keys();
    QCOMPARE(int(keys.size()), 8);
    // A layout number takes precedence over the special name: CAPS with layout 1 switches pages,
    // while the same value without it becomes the caps key at index 2.
    QCOMPARE(keys[0]->type(), FNWVirtualKey::LayoutKey);
    QCOMPARE(keys[0]->layoutId(), 1);
    QCOMPARE(keys[1]->text(), QStringLiteral("ab"));
    // The text keeps the whole value, but key() holds just its first character.
    QCOMPARE(keys[1]->key(), QChar('a'));
    QCOMPARE(keys[2]->type(), FNWVirtualKey::CapsKey);
    // Entities are resolved twice, once by the XML parser and once by the keyboard. &amp;amp;
    // becomes &amp; and then &, whereas &amp; is already & after the first pass and stays so.
    QCOMPARE(keys[3]->name(), QStringLiteral("&"));
    QCOMPARE(keys[4]->name(), QStringLiteral("&"));
    QCOMPARE(keys[5]->name(), QStringLiteral("<x>"));
    // A key without a value has the null character, so there is nothing for it to type.
    QCOMPARE(keys[6]->key(), QChar());
    QCOMPARE(keys[7]->type(), FNWVirtualKey::CharacterKey);
    // Negative layout numbers all end up as -1, meaning no page, so the key remains a character
    // key.
    QCOMPARE(keys[7]->layoutId(), -1);
}

void tst_FNWVirtualKeyboard::minimumWidth_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("minimumWidth");
    // The width is 50 times size plus width, cut to a whole number and kept within 0 to 8192. For
    // size 1.5 and width -10 that is 75 - 10 = 65, and for size 1.99 it is 99.5, cut to 99.
    QTest::newRow("none") << QByteArray() << 50;
    QTest::newRow("half") << QByteArray("size=\"0.5\"") << 25;
    QTest::newRow("1.5 less 10") << QByteArray("size=\"1.5\" width=\"-10\"") << 65;
    QTest::newRow("1.99 truncated") << QByteArray("size=\"1.99\"") << 99;
    // A size that is zero, negative, not finite or not a number counts as 1, which gives 50 again.
    QTest::newRow("zero size") << QByteArray("size=\"0\"") << 50;
    QTest::newRow("negative size") << QByteArray("size=\"-2\"") << 50;
    QTest::newRow("nan") << QByteArray("size=\"nan\" width=\"nan\"") << 50;
    QTest::newRow("inf") << QByteArray("size=\"inf\" width=\"-inf\"") << 50;
    QTest::newRow("huge") << QByteArray("size=\"1e300\"") << 8192;
    // One more than the largest int, so the limit has to be applied before the sum is converted to
    // int.
    QTest::newRow("width beyond int") << QByteArray("width=\"2147483648\"") << 8192;
    // 50 - 500 = -450 would be no valid width and is raised to 0.
    QTest::newRow("below zero") << QByteArray("width=\"-500\"") << 0;
    // Only a point is accepted as decimal separator, so 1,5 is no number and the size falls back
    // to 1.
    QTest::newRow("comma") << QByteArray("size=\"1,5\"") << 50;
}

void tst_FNWVirtualKeyboard::minimumWidth()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, minimumWidth);
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    QVERIFY(keyboard.load(writeFile(dir, QStringLiteral("k.xml"), oneRow("<key value=\"a\" " + attributes + "/>"))));
    QCOMPARE(keyboard.keys().at(0)->minimumWidth(), minimumWidth);
    // A press paints the pressed background at the key's size.
    keyboard.keys().at(0)->click();
}

void tst_FNWVirtualKeyboard::spaceNamesOnlyEarlierKeys()
{
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    // A space takes its width from a key that has already been read. The first one names b, which
    // comes later, and the last two name no existing key, so none of these three adds an item.
    const QByteArray row = "<space key=\"b\"/><key value=\"a\" size=\"1.5\"/><space key=\"a\"/><key value=\"b\"/>"
                           "<space key=\"none\"/><space/>";
    QVERIFY(keyboard.load(writeFile(dir, QStringLiteral("k.xml"), oneRow(row))));
    auto *row0 = keyboard.pages()->widget(0)->layout()->itemAt(0)->layout();
    // What remains is key a, the space that refers to it, and key b.
    QCOMPARE(row0->count(), 3);
    QVERIFY(row0->itemAt(1)->spacerItem());
    // Key a is 1.5 times 50 = 75 wide, and the space adds the gap between two keys to that.
    QCOMPARE(row0->itemAt(1)->sizeHint().width(), 75 + factory.hSpacing());
}

void tst_FNWVirtualKeyboard::duplicateLayoutIdInsertsBefore()
{
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    FNWVirtualKeyboard keyboard;
    keyboard.setFactory(&factory);
    // The id is the position at which a page is inserted. The second layout with id 0 pushes the
    // first to index 1, id 7 lies past the end and is appended at index 2, and a missing or
    // negative id drops the page.
    const QByteArray file = "<keyboard><layout id=\"0\"><row><key value=\"first\"/></row></layout>"
                            "<layout id=\"0\"><row><key value=\"second\"/></row></layout>"
                            "<layout id=\"7\"><row><key value=\"appended\"/></row></layout>"
                            "<layout><row><key value=\"noid\"/></row></layout>"
                            "<layout id=\"-1\"><row><key value=\"negative\"/></row></layout></keyboard>";
    QVERIFY(keyboard.load(writeFile(dir, QStringLiteral("k.xml"), file)));
    QCOMPARE(keyboard.pages()->count(), 3);
    QCOMPARE(keyNamed(keyboard, QStringLiteral("second"))->parentWidget(), keyboard.pages()->widget(0));
    QCOMPARE(keyNamed(keyboard, QStringLiteral("first"))->parentWidget(), keyboard.pages()->widget(1));
    QCOMPARE(keyNamed(keyboard, QStringLiteral("appended"))->parentWidget(), keyboard.pages()->widget(2));
}

void tst_FNWVirtualKeyboard::typesWithCapsCycleAndPages()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    QVERIFY(page.show());
    // The key's name stays CAPS, while its text shows the state: caps for off, Caps for a single
    // capital, CAPS for locked.
    FNWVirtualKey *caps = keyNamed(*page.keyboard, QStringLiteral("CAPS"));
    QCOMPARE(caps->text(), QStringLiteral("caps"));
    page.tap(QStringLiteral("CAPS"));
    QCOMPARE(caps->text(), QStringLiteral("Caps"));
    QCOMPARE(keyNamed(*page.keyboard, QStringLiteral("q"))->text(), QStringLiteral("Q"));
    page.tap(QStringLiteral("123"));
    QCOMPARE(page.keyboard->pages()->currentIndex(), 1);
    // Changing pages must not use up the single capital, which still waits for the next character.
    QCOMPARE(page.keyboard->caps(), FNWVirtualKeyboard::CapsSingle);
    page.tap(QStringLiteral("abc"));
    page.tap(QStringLiteral("q"));
    // Typing q uses up the single capital, so the w that follows is small.
    QCOMPARE(page.keyboard->caps(), FNWVirtualKeyboard::CapsOff);
    QCOMPARE(caps->text(), QStringLiteral("caps"));
    page.tap(QStringLiteral("w"));
    page.tap(QStringLiteral("SPACE"));
    // Two taps lead from off through single to locked. The lock survives typing, so e and r both
    // arrive as capitals.
    page.tap(QStringLiteral("CAPS"));
    page.tap(QStringLiteral("CAPS"));
    QCOMPARE(caps->text(), QStringLiteral("CAPS"));
    page.tap(QStringLiteral("e"));
    page.tap(QStringLiteral("r"));
    page.tap(QStringLiteral("DELETE"));
    // Q, w, space, E and R were typed, and DELETE took the R away again.
    QTRY_COMPARE(page.lineEdit->text(), QStringLiteral("Qw E"));
    // A third tap completes the cycle and returns to off.
    page.tap(QStringLiteral("CAPS"));
    QCOMPARE(caps->text(), QStringLiteral("caps"));
}

void tst_FNWVirtualKeyboard::enterPostsTwoReturnsAfterSignal()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    QVERIFY(page.show());
    QString textAtSignal = QStringLiteral("unset");
    QStringList texts;
    // Copies what had arrived in the line edit when the signal was emitted, which shows the order
    // of signal and key event.
    connect(page.keyboard, &FNWVirtualKeyboard::sigKey_enter, this, [&] { textAtSignal = texts.join(QString()); });
    // Notes each key press as text, a slash and the key code in hex, so a small a becomes a/61.
    struct Filter : QObject {
        QStringList *texts;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress) {
                auto *key = static_cast<QKeyEvent *>(event);
                texts->append(key->text() + QLatin1Char('/') + QString::number(key->key(), 16));
            }
            // Lets the event pass, so the line edit still handles it.
            return false;
        }
    } filter;
    filter.texts = &texts;
    page.lineEdit->installEventFilter(&filter);
    page.tap(QStringLiteral("a"));
    // The a has to arrive before ENTER is tapped, otherwise the counts below could not separate
    // the two events.
    QTRY_COMPARE(texts.size(), 1);
    page.tap(QStringLiteral("ENTER"));
    // The click has returned but its event is still queued, so the count has not changed yet.
    QCOMPARE(texts.size(), 1);
    QTRY_COMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0), QStringLiteral("a/61"));
    // Both returns come as the text of one event, not as two events.
    QCOMPARE(texts.at(1), QStringLiteral("\r\r/") + QString::number(Qt::Key_Enter, 16));
    QCOMPARE(textAtSignal, QStringLiteral("a/61"));
}

void tst_FNWVirtualKeyboard::noFocusWidgetSendsNothing()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    // Page has just set the line edit as target, so it is taken away again here.
    page.keyboard->setFocusWidget(nullptr);
    QVERIFY(page.show());
    QSignalSpy enter(page.keyboard, &FNWVirtualKeyboard::sigKey_enter);
    page.tap(QStringLiteral("CAPS"));
    page.tap(QStringLiteral("a"));
    page.tap(QStringLiteral("ENTER"));
    page.tap(QStringLiteral("123"));
    // Without a target, page changes and signals still work; only the key events are left out.
    QCOMPARE(page.keyboard->pages()->currentIndex(), 1);
    QCOMPARE(enter.count(), 1);
    // Runs the event loop for a moment, so that a key event posted by mistake would arrive before
    // the check.
    QTest::qWait(20);
    QCOMPARE(page.lineEdit->text(), QString());
}

void tst_FNWVirtualKeyboard::previewHiddenForSecretInput_data()
{
    QTest::addColumn<int>("echoMode");
    QTest::addColumn<bool>("preview");
    // Normal is the one echo mode that allows a preview, since the others do not openly show what
    // is typed and the preview would give it away.
    QTest::newRow("normal") << int(QLineEdit::Normal) << true;
    QTest::newRow("password") << int(QLineEdit::Password) << false;
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << false;
    QTest::newRow("echo while editing") << int(QLineEdit::PasswordEchoOnEdit) << false;
}

void tst_FNWVirtualKeyboard::previewHiddenForSecretInput()
{
    QFETCH(int, echoMode);
    QFETCH(bool, preview);
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    page.lineEdit->setEchoMode(QLineEdit::EchoMode(echoMode));
    QVERIFY(page.show());
    FNWVirtualKey *key = keyNamed(*page.keyboard, QStringLiteral("w"));
    QTest::mousePress(key, Qt::LeftButton);
    // isHidden() tells whether the key itself was hidden, whatever the state of its parents.
    QCOMPARE(!page.keyboard->previewKey()->isHidden(), preview);
    if (preview) {
        QCOMPARE(page.keyboard->previewKey()->text(), QStringLiteral("w"));
        QCOMPARE(page.keyboard->previewKey()->parentWidget(), page.container);
    }
    QTest::mouseRelease(key, Qt::LeftButton);
    QVERIFY(page.keyboard->previewKey()->isHidden());
    // The echo mode affects the display only: text() returns the typed character in every row.
    QTRY_COMPARE(page.lineEdit->text(), QStringLiteral("w"));
}

void tst_FNWVirtualKeyboard::previewPlacement_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("below");
    QTest::newRow("above") << int(FNWVirtualKeyboardFactoryIntf::PopupAbove) << false;
    QTest::newRow("compact") << int(FNWVirtualKeyboardFactoryIntf::PopupCompact) << true;
}

void tst_FNWVirtualKeyboard::previewPlacement()
{
    QFETCH(int, style);
    QFETCH(bool, below);
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle(style)));
    QVERIFY(page.show());
    FNWVirtualKey *key = keyNamed(*page.keyboard, QStringLiteral("q"));
    QTest::mousePress(key, Qt::LeftButton);
    // The key and the preview have different parents, so the key's corner is converted to the
    // container's coordinates before the two are compared.
    const QPoint keyTop = key->mapTo(page.container, QPoint(0, 0));
    const FNWVirtualKey *preview = page.keyboard->previewKey();
    // There is a gap of 5 pixels between key and preview, either below the key or above it.
    const int expectedY = below ? keyTop.y() + key->height() + 5 : keyTop.y() - preview->height() - 5;
    QCOMPARE(preview->y(), expectedY);
    // The preview is centred on the key. With a key 60 wide and a preview 80 wide it would start
    // 10 pixels to the left of the key.
    QCOMPARE(preview->x(), keyTop.x() + (key->width() - preview->width()) / 2);
    QTest::mouseRelease(key, Qt::LeftButton);
}

void tst_FNWVirtualKeyboard::alternatives()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    QVERIFY(page.show());
    FNWVirtualKey *key = keyNamed(*page.keyboard, QStringLiteral("s"));
    QTest::mousePress(key, Qt::LeftButton);
    QVERIFY(page.keyboard->longPressTimer()->isActive());
    // The row opens only when the long press timer runs out, so it is awaited while the button is
    // still held.
    QTRY_VERIFY(!page.keyboard->alternatesRow()->isHidden());
    QVERIFY(!page.keyboard->alternatesBackground()->isHidden());
    QCOMPARE(page.keyboard->alternatesBackground()->size(), page.keyboard->alternatesRow()->size());
    // Releasing the held key leaves the row open and types no s, as the final text shows.
    QTest::mouseRelease(key, Qt::LeftButton);
    const auto &pool = page.keyboard->alternateKeys();
    // The s key has two alternates, so the first two keys of the pool are in use and the third
    // stays hidden.
    QVERIFY(!pool[1]->isHidden());
    QVERIFY(pool[2]->isHidden());
    QCOMPARE(pool[0]->text(), QString(QChar(0x00DF)));
    QTest::mouseClick(pool[0], Qt::LeftButton);
    // Choosing an alternate closes the row.
    QVERIFY(page.keyboard->alternatesRow()->isHidden());
    QTRY_COMPARE(page.lineEdit->text(), QString(QChar(0x00DF)));
    QCOMPARE(page.keyboard->caps(), FNWVirtualKeyboard::CapsOff);
}

void tst_FNWVirtualKeyboard::alternativesLimitedToPool()
{
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    // Created without a parent, as Page takes the keyboard over once the layout is loaded.
    auto *keyboard = new FNWVirtualKeyboard;
    keyboard->setFactory(&factory);
    QVERIFY(keyboard->load(writeFile(dir, QStringLiteral("k.xml"),
                                     oneRow("<key value=\"b\" alternate=\"\"/><stretch value=\"1\"/><key value=\"a\" alternate=\"0123456789XYZ\"/>"))));
    Page page(keyboard);
    QVERIFY(page.show());
    QTest::mousePress(keyNamed(*keyboard, QStringLiteral("a")), Qt::LeftButton);
    // Emits the timer's signal by name, which opens the row without waiting for the long press.
    QMetaObject::invokeMethod(keyboard->longPressTimer(), "timeout");
    int shown = 0;
    for (FNWVirtualKey *poolKey : keyboard->alternateKeys())
        shown += poolKey->isHidden() ? 0 : 1;
    // There are 13 alternates but only 10 keys in the pool, so the last one shows 9, and X, Y and
    // Z are left out.
    QCOMPARE(shown, 10);
    QCOMPARE(keyboard->alternateKeys().back()->text(), QStringLiteral("9"));
    // The row would leave the keyboard on the right, so it ends at the keyboard's right edge.
    QCOMPARE(keyboard->alternatesRow()->geometry().right(), keyboard->geometry().right());
    QTest::mouseRelease(keyNamed(*keyboard, QStringLiteral("a")), Qt::LeftButton);
    QTest::mousePress(keyNamed(*keyboard, QStringLiteral("b")), Qt::LeftButton);
    // An alternate attribute that is present but empty still counts as a long press key.
    QVERIFY(keyboard->longPressTimer()->isActive());
    QMetaObject::invokeMethod(keyboard->longPressTimer(), "timeout");
    QVERIFY(!keyboard->alternatesRow()->isHidden());
    // The row opens without keys, and those filled for the a key must be hidden again.
    QVERIFY(keyboard->alternateKeys().front()->isHidden());
    QTest::mouseRelease(keyNamed(*keyboard, QStringLiteral("b")), Qt::LeftButton);
    // Neither held key may type its own character on release, so time is given for a stray event
    // to arrive.
    QTest::qWait(20);
    QCOMPARE(page.lineEdit->text(), QString());
}

void tst_FNWVirtualKeyboard::sharpSUnderCapsLock()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    Page page(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    QVERIFY(page.show());
    page.keyboard->switchButtonCaps(FNWVirtualKeyboard::CapsLock);
    // Alternates are single characters. The sharp s has no capital of one character and stays as
    // it is, while the accented s becomes its capital, 0x015A.
    QCOMPARE(keyNamed(*page.keyboard, QStringLiteral("s"))->alternateKeys(), QString(QChar(0x00DF)) + QChar(0x015A));
    FNWVirtualKey *sharp = keyNamed(*page.keyboard, QString(QChar(0x00DF)));
    // As a string the sharp s does turn into SS, so the label grows to two letters while key()
    // keeps the one original character.
    QCOMPARE(sharp->text(), QStringLiteral("SS"));
    QCOMPARE(sharp->key(), QChar(0x00DF));
}

void tst_FNWVirtualKeyboard::resizeRendersNoKnownBackground()
{
    KeyboardFactoryDefault factory(dataDir(), QStringLiteral("en"));
    std::unique_ptr<FNWVirtualKeyboard> keyboard(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    keyboard->resize(700, 400);
    keyboard->show();
    QVERIFY(QTest::qWaitForWindowExposed(keyboard.get()));
    // The cache key identifies a pixmap's content, so equal keys before and after mean that the
    // same pixmap is used, not a new one that looks alike.
    QVector<qint64> first;
    for (FNWVirtualKey *key : keyboard->keys())
        first.append(key->getBackground().cacheKey());
    // Going to another size and back makes the keys ask for backgrounds of a size they have had
    // before.
    keyboard->resize(900, 500);
    keyboard->resize(700, 400);
    QCoreApplication::processEvents();
    QVector<qint64> again;
    for (FNWVirtualKey *key : keyboard->keys())
        again.append(key->getBackground().cacheKey());
    QCOMPARE(again, first);
}

void tst_FNWVirtualKeyboard::fallbackToEnglish()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(dataDir() + QStringLiteral("/keyboard_en.xml"), dir.filePath(QStringLiteral("keyboard_en.xml"))));
    // The folder holds only the English file, so loading German fails first and the fallback is
    // then announced and used.
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("de"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: Cannot read file .*keyboard_de.xml")));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Loading fallback: \"%1/keyboard_en.xml\"").arg(dir.path())));
    std::unique_ptr<FNWVirtualKeyboard> keyboard(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupCompact));
    QCOMPARE(keyboard->pages()->count(), 2);
    // The compact style keeps just 2 pixels at the top, where PopupAbove reserves 46.
    QCOMPARE(keyboard->margins(), QMargins(0, 2, 0, 2));
    QCOMPARE(keyNamed(*keyboard, QStringLiteral("DELETE"))->text(), QStringLiteral("<-"));
}

void tst_FNWVirtualKeyboard::missingLayoutsGiveEmptyKeyboards()
{
    QTemporaryDir dir;
    KeyboardFactoryDefault factory(dir.path(), QStringLiteral("en"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: Cannot read file ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Loading fallback: ")));
    // The language is already English, so the fallback tries the same missing file again and a
    // second read error follows.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: Cannot read file ")));
    QTest::ignoreMessage(QtDebugMsg, "Error loading default keyboard!");
    std::unique_ptr<FNWVirtualKeyboard> keyboard(factory.createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    // The caller gets an empty keyboard rather than nullptr, and its margins are set as usual.
    QCOMPARE(keyboard->pages()->count(), 0);
    QCOMPARE(keyboard->margins(), QMargins(0, 46, 0, 2));
    // The numeric keypad has no fallback, so a single read error is followed by the final message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: Cannot read file ")));
    QTest::ignoreMessage(QtDebugMsg, "Error loading default numpad keyboard!");
    std::unique_ptr<FNWVirtualKeyboard> numpad(factory.createNumericKeypad());
    QCOMPARE(numpad->pages()->count(), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: Cannot read file ")));
    // Unlike the other two, this call returns nullptr if its file cannot be read.
    QVERIFY(!factory.createAsciiKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    // Carries out pending deleteLater() requests now, while the factory still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FNWVirtualKeyboard::folderNameIsFilledOnce()
{
    QTemporaryDir parent;
    // The folder name contains %2, which looks like a place marker of QString::arg(). If the path
    // were filled in one step after another, a later step would replace that part of the name and
    // the file would not be found.
    const QString folder = parent.filePath(QStringLiteral("lay%2out"));
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"keyboard_numpad.xml", "keyboard_ascii.xml"})
        QVERIFY(QFile::copy(dataDir() + QLatin1Char('/') + QLatin1String(name), folder + QLatin1Char('/') + QLatin1String(name)));
    // There is no file for the language xx, but these two layouts do not depend on the language.
    KeyboardFactoryDefault factory(folder, QStringLiteral("xx"));
    std::unique_ptr<FNWVirtualKeyboard> numpad(factory.createNumericKeypad());
    QCOMPARE(numpad->pages()->count(), 1);
    QCOMPARE(numpad->margins(), QMargins());
    std::unique_ptr<FNWVirtualKeyboard> ascii(factory.createAsciiKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove));
    QVERIFY(ascii);
    // The key preview is off here although the PopupAbove style was requested.
    QVERIFY(!ascii->isKeyPreviewEnabled());
}

KESSA_TEST_MAIN(tst_FNWVirtualKeyboard)
#include "tst_fnwvirtualkeyboard.moc"
