/*
 * Builds a keyboard from an XML file and turns taps into key events posted to a focus widget. Call
 * setFactory() first, then load(), then setPopupParent(). Signal mappers translate each button
 * into its index in the key list. A press shows a preview and may start the long-press timer; the
 * release sends the key, unless the timer has opened the row of alternatives, whose keys then send
 * on their own click. Caps state, last pressed key and popups are shared by these steps through
 * PrivateData.
 */
#include "fnwvirtualkeyboard.h"

#include "fnwtouchkitlogging_p.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyfactoryintf.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const int kLongPressMs = 750;
const int kReleaseLookDelayMs = 50;
const int kPopupGap = 5;
const int kAlternatesMargin = 5;
const int kAlternatesSpacing = 1;
// Layout stretch factors are summed in int; a bound keeps any file's sum in range.
const int kMaxStretch = 0xFFFF;
// Wider than any screen; a pressed key paints a background of its own size, so an
// unbounded width from a file would ask for gigabytes.
const int kMaxKeyWidth = 8192;

// Leaves *value untouched on failure, so a caller's default survives. A missing attribute, "abc"
// and "-1" all fail, while "0" passes.
bool nonNegativeInt(const QDomElement &element, const QString &name, int *value)
{
    bool ok = false;
    const int parsed = element.attribute(name).toInt(&ok);
    if (!element.hasAttribute(name) || !ok || parsed < 0)
        return false;
    *value = parsed;
    return true;
}

// Unreadable or negative values give 0 and large ones are capped: "-3" becomes 0 and "70000"
// becomes 65535.
int stretchValue(const QDomElement &element)
{
    bool ok = false;
    const int value = element.attribute(QStringLiteral("value")).toInt(&ok);
    return ok ? std::min(std::max(value, 0), kMaxStretch) : 0;
}

double finiteNumber(const QDomElement &element, const QString &name, bool *ok)
{
    const double value = element.attribute(name).toDouble(ok);
    *ok = *ok && element.hasAttribute(name) && std::isfinite(value);
    return value;
}

int minimumKeyWidth(int base, double size, double width)
{
    // The base is scaled and the extra width added: 40 * 1.5 + 10 gives 70 pixels. A width of -100
    // with base 40 and size 1 gives -60, which is raised to 0.
    const double pixels = base * size + width;
    // Clamped before truncation, which would overflow for huge values.
    return static_cast<int>(std::min(std::max(pixels, 0.0), double(kMaxKeyWidth)));
}

// Matches exact upper-case names; everything else is a character key. LayoutKey is not found here
// but set in configureKey() from an attribute.
FNWVirtualKey::Type typeOf(const QString &value)
{
    if (value == QLatin1String("CAPS"))
        return FNWVirtualKey::CapsKey;
    if (value == QLatin1String("DELETE"))
        return FNWVirtualKey::DeleteKey;
    if (value == QLatin1String("ENTER"))
        return FNWVirtualKey::EnterKey;
    if (value == QLatin1String("SPACE"))
        return FNWVirtualKey::SpaceKey;
    return FNWVirtualKey::CharacterKey;
}

// The caller owns the returned event until it is handed to postEvent(), which takes it over.
QKeyEvent *keyPress(int code, const QString &text)
{
    return new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text, false, 1);
}
} // namespace

// Holds plain pointers. The widgets, timer and mappers belong to their Qt parents, so deleting
// this object frees none of them.
class FNWVirtualKeyboard::PrivateData
{
public:
    QWidget *focusWidget = nullptr;
    QStackedWidget *pages = nullptr;
    QMargins margins;
    QSignalMapper *pressMapper = nullptr;
    QSignalMapper *releaseMapper = nullptr;
    QSignalMapper *alternatesMapper = nullptr;
    FNWVirtualKeyFactoryIntf *factory = nullptr;
    bool keyPreview = true;
    bool alternates = true;
    FNWVirtualKey *previewKey = nullptr;
    // In the order of the file, across all layouts. The mappers and lastPressed refer to positions
    // in this list.
    std::vector<FNWVirtualKey *> keys;
    QTimer *longPressTimer = nullptr;
    // Starts at 0 although no key exists yet, so it must be checked against the list size before
    // use.
    int lastPressed = 0;
    t_caps caps = CapsOff;
    QWidget *alternatesRow = nullptr;
    QHBoxLayout *alternatesLayout = nullptr;
    QWidget *alternatesBackground = nullptr;
    // A fixed pool of reused buttons; each long press gives them new characters.
    std::vector<FNWVirtualKey *> alternateKeys;
    FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle popupStyle = FNWVirtualKeyboardFactoryIntf::PopupAbove;
};

FNWVirtualKeyboard::FNWVirtualKeyboard(QWidget *parent)
    : QWidget(parent)
    , d_data(new PrivateData)
{
    d_data->pages = new QStackedWidget(this);
    d_data->longPressTimer = new QTimer(this);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d_data->pages);
    // Fires once per hold, so holding a key longer does not open the row again.
    d_data->longPressTimer->setSingleShot(true);
    d_data->longPressTimer->setInterval(kLongPressMs);
    connect(d_data->longPressTimer, &QTimer::timeout, this, &FNWVirtualKeyboard::slotDisplayAlternatives);
}

FNWVirtualKeyboard::~FNWVirtualKeyboard()
{
    delete d_data;
}

void FNWVirtualKeyboard::setFocusWidget(QWidget *widget)
{
    // Not owned. The widget must stay alive while it is set, because key events are posted to it
    // and its echo mode is read on each press.
    d_data->focusWidget = widget;
}

QWidget *FNWVirtualKeyboard::focusWidget() const
{
    return d_data->focusWidget;
}

void FNWVirtualKeyboard::setMargins(const QMargins &margins)
{
    // Read by load() while it builds the pages, so set the margins first; pages already built keep
    // theirs.
    d_data->margins = margins;
}

QMargins FNWVirtualKeyboard::margins() const
{
    return d_data->margins;
}

void FNWVirtualKeyboard::setPopupStyle(FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle style)
{
    d_data->popupStyle = style;
}

FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle FNWVirtualKeyboard::popupStyle() const
{
    return d_data->popupStyle;
}

const std::vector<FNWVirtualKey *> &FNWVirtualKeyboard::keys() const
{
    return d_data->keys;
}

const std::vector<FNWVirtualKey *> &FNWVirtualKeyboard::alternateKeys() const
{
    return d_data->alternateKeys;
}

QStackedWidget *FNWVirtualKeyboard::pages() const
{
    return d_data->pages;
}

FNWVirtualKey *FNWVirtualKeyboard::previewKey() const
{
    return d_data->previewKey;
}

QWidget *FNWVirtualKeyboard::alternatesRow() const
{
    return d_data->alternatesRow;
}

QWidget *FNWVirtualKeyboard::alternatesBackground() const
{
    return d_data->alternatesBackground;
}

QTimer *FNWVirtualKeyboard::longPressTimer() const
{
    return d_data->longPressTimer;
}

FNWVirtualKeyboard::t_caps FNWVirtualKeyboard::caps() const
{
    return d_data->caps;
}

bool FNWVirtualKeyboard::isKeyPreviewEnabled() const
{
    return d_data->keyPreview;
}

bool FNWVirtualKeyboard::isAlternatesEnabled() const
{
    return d_data->alternates;
}

void FNWVirtualKeyboard::setFactory(FNWVirtualKeyFactoryIntf *factory)
{
    // A null factory is ignored and the keyboard stays without one, which makes load() fail.
    if (!factory)
        return;
    d_data->factory = factory;
    for (int i = 0; i < kAlternateKeyCount; ++i) {
        FNWVirtualKey *key = factory->createAlternateKey();
        // The keyboard becomes the owner; setPopupParent() later moves the row and its background
        // elsewhere.
        key->setParent(this);
        key->hide();
        d_data->alternateKeys.push_back(key);
    }
    d_data->previewKey = factory->createPopupKey();
    // The factory may supply no preview key, and the preview is then simply never shown.
    if (d_data->previewKey) {
        d_data->previewKey->setParent(this);
        d_data->previewKey->hide();
    }
    // Unlike the preview key this is used unchecked, so the factory must return a widget.
    d_data->alternatesBackground = factory->createPopupKeysBackground();
    d_data->alternatesBackground->setParent(this);
    d_data->alternatesBackground->hide();
    d_data->alternatesRow = new QWidget(this);
    d_data->alternatesRow->hide();
    d_data->alternatesLayout = new QHBoxLayout(d_data->alternatesRow);
    d_data->alternatesLayout->setContentsMargins(kAlternatesMargin, kAlternatesMargin, kAlternatesMargin, kAlternatesMargin);
    d_data->alternatesLayout->setSpacing(kAlternatesSpacing);
    d_data->pressMapper = new QSignalMapper(this);
    d_data->releaseMapper = new QSignalMapper(this);
    d_data->alternatesMapper = new QSignalMapper(this);
    for (int i = 0; i < kAlternateKeyCount; ++i) {
        // The mapped number is the position in the pool, which slotSendAlternativeChar() uses to
        // find the character.
        d_data->alternatesMapper->setMapping(d_data->alternateKeys[i], i);
        connect(d_data->alternateKeys[i], &QAbstractButton::clicked, d_data->alternatesMapper, qOverload<>(&QSignalMapper::map));
    }
    connect(d_data->alternatesMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::slotSendAlternativeChar);
}

bool FNWVirtualKeyboard::load(const QString &fileName)
{
    // Keys, spacings and key styles come from the factory, and the mappers used by connectKeys()
    // are created in setFactory().
    if (!d_data->factory) {
        qCWarning(lcTouchKit) << "FNWVirtualKeyboard::load called without a key factory";
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcTouchKit) << "Error: Cannot read file " << fileName << ": " << file.errorString();
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &message, &line, &column)) {
        qCDebug(lcTouchKit) << "Error: Parse error at line " << line << ", " << "column " << column << ": " << message;
        return false;
    }
    const QDomElement root = document.documentElement();
    // Nothing has been changed up to here, so a file that is missing, malformed or of another kind
    // leaves the keyboard as it was.
    if (root.tagName() != QLatin1String("keyboard")) {
        qCDebug(lcTouchKit) << "Error: Not a keyboard file";
        return false;
    }
    setPopupSwitches(root);
    const int spacing = d_data->factory->vSpacing();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        int id = 0;
        // Other elements, and layouts without a usable id, are skipped without failing the load.
        if (child.tagName() != QLatin1String("layout") || !nonNegativeInt(child, QStringLiteral("id"), &id))
            continue;
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setSpacing(spacing);
        pageLayout->setContentsMargins(d_data->margins);
        parseLayout(pageLayout, child);
        // The id serves as the page position, and layout keys later pass the same number to
        // setCurrentIndex(). List the ids upwards from 0 without gaps to keep both in step.
        d_data->pages->insertWidget(id, page);
    }
    adjustSize();
    // Runs after all layouts are parsed, so the indexes cover the complete key list.
    connectKeys();
    return true;
}

void FNWVirtualKeyboard::setPopupSwitches(const QDomElement &keyboard)
{
    int popup = 1;
    if (!nonNegativeInt(keyboard, QStringLiteral("popup"), &popup))
        popup = 1;
    // 0 turns both popups off, 1 turns both on, 2 leaves only the alternatives, and 3 or more
    // turns both on again. A missing or invalid attribute counts as 1.
    d_data->keyPreview = popup == 1 || popup >= 3;
    d_data->alternates = popup != 0;
}

void FNWVirtualKeyboard::parseLayout(QVBoxLayout *layout, const QDomElement &element)
{
    const int spacing = d_data->factory->hSpacing();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("row")) {
            auto *row = new QHBoxLayout;
            row->setSpacing(spacing);
            // Rows take no stretch, so spare height goes to the stretch elements between them.
            layout->addLayout(row, 0);
            parseRow(row, child);
        } else if (child.tagName() == QLatin1String("stretch")) {
            layout->addStretch(stretchValue(child));
        }
    }
}

void FNWVirtualKeyboard::parseRow(QHBoxLayout *layout, const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // A key without a value attribute is left out, since its value supplies both name and
        // type.
        if (tag == QLatin1String("key") && child.hasAttribute(QStringLiteral("value"))) {
            FNWVirtualKey *key = createButton(decodeValue(child.attribute(QStringLiteral("value"))));
            configureKey(key, child);
            layout->addWidget(key, 0);
        } else if (tag == QLatin1String("stretch")) {
            layout->addStretch(stretchValue(child));
        } else if (tag == QLatin1String("space")) {
            addSpace(layout, child.attribute(QStringLiteral("key")));
        }
    }
}

void FNWVirtualKeyboard::configureKey(FNWVirtualKey *key, const QDomElement &element)
{
    bool ok = false;
    double size = finiteNumber(element, QStringLiteral("size"), &ok);
    // A missing, zero or negative size falls back to the normal size of 1.
    if (!ok || size <= 0.0)
        size = 1.0;
    // May be negative to make a key narrower; minimumKeyWidth() stops at 0.
    double width = finiteNumber(element, QStringLiteral("width"), &ok);
    if (!ok)
        width = 0.0;
    if (element.hasAttribute(QStringLiteral("alternate")))
        key->setAlternateKeys(element.attribute(QStringLiteral("alternate")));
    int layoutId = 0;
    if (nonNegativeInt(element, QStringLiteral("layout"), &layoutId)) {
        // Replaces the type that createButton() derived from the value, so a layout attribute wins
        // even on a key named "SPACE".
        key->setType(FNWVirtualKey::LayoutKey);
        key->setLayoutId(layoutId);
    }
    // The minimum width set by the factory is the base, so size 2 asks for twice that width.
    key->setMinimumWidth(minimumKeyWidth(key->minimumWidth(), size, width));
}

void FNWVirtualKeyboard::addSpace(QHBoxLayout *layout, const QString &name)
{
    // Searches the keys created so far, earlier layouts included, so the named key must come
    // before the gap in the file. An unknown name adds no gap.
    const auto found = std::find_if(d_data->keys.cbegin(), d_data->keys.cend(),
                                    [&name](const FNWVirtualKey *key) { return key->name() == name; });
    // Stands in for a key and the spacing beside it: a width of 60 with spacing 4 gives 64.
    if (found != d_data->keys.cend())
        layout->addSpacing((*found)->width() + d_data->factory->hSpacing());
}

QString FNWVirtualKeyboard::decodeValue(const QString &value)
{
    QString decoded = value;
    // The XML parser has already resolved one level of escapes; this resolves a second. An
    // attribute written as "&amp;lt;" arrives as "&lt;" and becomes "<". The ampersand goes first,
    // so an escape that it completes is resolved by the lines below.
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    decoded.replace(QLatin1String("&apos;"), QLatin1String("'"));
    decoded.replace(QLatin1String("&quot;"), QLatin1String("\""));
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"));
    decoded.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return decoded;
}

FNWVirtualKey *FNWVirtualKeyboard::createButton(const QString &value)
{
    FNWVirtualKey *key = d_data->factory->createKey(value);
    key->setParent(this);
    key->setType(typeOf(value));
    // Its position here becomes the key's index in connectKeys().
    d_data->keys.push_back(key);
    return key;
}

void FNWVirtualKeyboard::connectKeys()
{
    // Press and release carry the position in the list, so the order of the keys must not change
    // after this.
    for (int i = 0; i < int(d_data->keys.size()); ++i) {
        d_data->pressMapper->setMapping(d_data->keys[i], i);
        connect(d_data->keys[i], &QAbstractButton::pressed, d_data->pressMapper, qOverload<>(&QSignalMapper::map));
        d_data->releaseMapper->setMapping(d_data->keys[i], i);
        connect(d_data->keys[i], &QAbstractButton::released, d_data->releaseMapper, qOverload<>(&QSignalMapper::map));
    }
    connect(d_data->pressMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::buttonPressed, Qt::UniqueConnection);
    connect(d_data->releaseMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::buttonReleased, Qt::UniqueConnection);
}

void FNWVirtualKeyboard::setPopupParent(QWidget *parent)
{
    // Without a factory there are no popups to move.
    if (!parent || !d_data->alternatesRow)
        return;
    if (d_data->previewKey)
        d_data->previewKey->setParent(parent);
    // As children of the keyboard the popups would be clipped at its edge. Their positions add the
    // keyboard's own x and y, so the new parent must be the widget that contains the keyboard.
    d_data->alternatesBackground->setParent(parent);
    d_data->alternatesRow->setParent(parent);
}

void FNWVirtualKeyboard::switchButtonCaps(t_caps caps)
{
    // Covers the keys of all layouts, not just the visible one, so a layout switch keeps the caps
    // state.
    for (FNWVirtualKey *key : d_data->keys) {
        if (caps == CapsSingle)
            key->toUpperSingle();
        else if (caps == CapsLock)
            key->toUpper();
        else
            key->toLower();
    }
}

void FNWVirtualKeyboard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show starts on the first layout in lower case, whatever state the previous user left.
    d_data->pages->setCurrentIndex(0);
    d_data->caps = CapsOff;
    switchButtonCaps(d_data->caps);
    // Takes the pressed look off the last key shortly after the show.
    QTimer::singleShot(kReleaseLookDelayMs, this, &FNWVirtualKeyboard::slotUpdateLastPressedButton);
}

void FNWVirtualKeyboard::slotUpdateLastPressedButton()
{
    // The list is empty before load(), while lastPressed is already 0.
    if (d_data->lastPressed >= 0 && d_data->lastPressed < int(d_data->keys.size()))
        d_data->factory->changeKeyStylesheet(d_data->keys[d_data->lastPressed], false);
}

void FNWVirtualKeyboard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // After setPopupParent() the popups are no longer children of the keyboard and would stay on
    // screen without these calls.
    hidePreview();
    hideAlternates();
}

void FNWVirtualKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before setFactory(), when there is nothing to style.
    if (!d_data->factory)
        return;
    for (FNWVirtualKey *key : d_data->keys)
        d_data->factory->changeKeyStylesheet(key, false);
    for (FNWVirtualKey *key : d_data->alternateKeys)
        d_data->factory->changeKeyStylesheet(key, false);
}

void FNWVirtualKeyboard::buttonPressed(int index)
{
    // An open row must close first, because buttonReleased() sends nothing while it is showing. A
    // tap on a normal key thus closes the row and still types.
    hideAlternates();
    d_data->lastPressed = index;
    FNWVirtualKey *key = d_data->keys.at(index);
    d_data->factory->changeKeyStylesheet(key, true);
    // Special keys get the pressed look but neither a preview nor alternatives.
    if (key->type() != FNWVirtualKey::CharacterKey)
        return;
    if (d_data->previewKey && d_data->keyPreview && !showsSecretInput())
        showPreview(key);
    if (key->hasAlternateKeys() && d_data->alternates)
        d_data->longPressTimer->start();
}

// A magnified key would show a password or PIN character by character.
bool FNWVirtualKeyboard::showsSecretInput() const
{
    // Anything that is not a QLineEdit, such as a multi-line text area, counts as readable. For a
    // line edit, each echo mode except Normal counts as secret.
    const auto *lineEdit = qobject_cast<const QLineEdit *>(d_data->focusWidget);
    return lineEdit && lineEdit->echoMode() != QLineEdit::Normal;
}

QPoint FNWVirtualKeyboard::keyPosition(FNWVirtualKey *key) const
{
    // Measured from the keyboard's corner, because the key's own position is relative to its page.
    return key->mapTo(this, QPoint(0, 0));
}

int FNWVirtualKeyboard::popupY(FNWVirtualKey *key, int popupHeight) const
{
    const int keyY = keyPosition(key).y();
    // With the keyboard at y 300, a key at 60, a popup 80 high and a gap of 5, the popup lands at
    // 275.
    int y = this->y() + keyY - popupHeight - kPopupGap;
    // In compact style a popup must not rise above the keyboard. The 275 from such a case lies
    // above 300, so a key 50 high moves the popup below itself, to 300 + 60 + 50 + 5 = 415.
    if (d_data->popupStyle == FNWVirtualKeyboardFactoryIntf::PopupCompact && y < this->y())
        y = this->y() + keyY + key->height() + kPopupGap;
    return y;
}

void FNWVirtualKeyboard::showPreview(FNWVirtualKey *key)
{
    d_data->previewKey->setText(key->text());
    // Centres the preview on the key: a key 40 wide and a preview 60 wide shift it 10 pixels to
    // the left.
    const int x = this->x() + keyPosition(key).x() + (key->width() - d_data->previewKey->width()) / 2;
    d_data->previewKey->move(x, popupY(key, d_data->previewKey->height()));
    d_data->previewKey->show();
    d_data->previewKey->raise();
}

void FNWVirtualKeyboard::buttonReleased(int index)
{
    // A release before the timeout is a normal tap, so the row must not open afterwards.
    d_data->longPressTimer->stop();
    // An open row means that the long press has taken effect, and the base character must not be
    // typed as well.
    if (d_data->alternatesRow->isHidden())
        sendKey(index);
    d_data->factory->changeKeyStylesheet(d_data->keys.at(index), false);
    hidePreview();
}

void FNWVirtualKeyboard::sendKey(int index)
{
    if (!d_data->alternatesRow->isHidden()) {
        hidePreview();
        return;
    }
    FNWVirtualKey *key = d_data->keys.at(index);
    std::unique_ptr<QKeyEvent> event;
    switch (key->type()) {
    case FNWVirtualKey::CapsKey:
        // Steps through the three caps states and wraps from the last to the first.
        d_data->caps = t_caps((d_data->caps + 1) % 3);
        switchButtonCaps(d_data->caps);
        break;
    case FNWVirtualKey::DeleteKey:
        event.reset(keyPress(Qt::Key_Backspace, QString(QChar(0x0008))));
        break;
    case FNWVirtualKey::EnterKey:
        event.reset(keyPress(Qt::Key_Enter, QStringLiteral("\r\r")));
        break;
    case FNWVirtualKey::SpaceKey:
        event.reset(keyPress(Qt::Key_Space, QStringLiteral(" ")));
        break;
    case FNWVirtualKey::LayoutKey:
        // An id without a page leaves the current page in place.
        if (key->layoutId() >= 0)
            d_data->pages->setCurrentIndex(key->layoutId());
        break;
    case FNWVirtualKey::CharacterKey:
        // The Unicode value serves as key code and the character travels as text: "a" sends code
        // 97 with the text "a".
        event.reset(keyPress(key->key().unicode(), QString(key->key())));
        break;
    }
    // Caps and layout keys create no event, so they do not use up a single capital.
    if (event) {
        // postEvent() takes ownership, hence release(). Without a focus widget the unique_ptr
        // deletes the event.
        if (d_data->focusWidget)
            QCoreApplication::postEvent(d_data->focusWidget, event.release());
        // The posted event is still in the queue here, so directly connected listeners run before
        // the focus widget sees Enter.
        if (key->type() == FNWVirtualKey::EnterKey)
            Q_EMIT sigKey_enter();
        // A single capital lasts for one sent key, which includes space and delete.
        if (d_data->caps == CapsSingle) {
            d_data->caps = CapsOff;
            switchButtonCaps(d_data->caps);
        }
    }
    hidePreview();
}

void FNWVirtualKeyboard::slotDisplayAlternatives()
{
    // The row takes the preview's place above the same key.
    hidePreview();
    if (d_data->lastPressed < 0 || d_data->lastPressed >= int(d_data->keys.size()))
        return;
    FNWVirtualKey *key = d_data->keys[d_data->lastPressed];
    // The pool holds ten keys; further characters are not offered.
    const QString characters = key->alternateKeys().left(kAlternateKeyCount);
    // Empties the row first, since the previous key may have had more alternatives than this one.
    for (FNWVirtualKey *poolKey : d_data->alternateKeys) {
        d_data->alternatesLayout->removeWidget(poolKey);
        poolKey->hide();
    }
    for (int i = 0; i < characters.size(); ++i) {
        FNWVirtualKey *poolKey = d_data->alternateKeys[i];
        poolKey->setText(QString(characters.at(i)));
        poolKey->setKey(characters.at(i));
        d_data->alternatesLayout->addWidget(poolKey);
        // Must come before adjustSize(), because a layout leaves hidden widgets out of its size.
        poolKey->show();
    }
    d_data->alternatesRow->adjustSize();
    d_data->alternatesBackground->resize(d_data->alternatesRow->size());
    int x = keyPosition(key).x() + this->x();
    const int y = popupY(key, d_data->alternatesBackground->height());
    // Keeps the row inside the right edge: with the keyboard at x 0 and 800 wide, a row of 300
    // starting at 600 moves back to 500.
    if (x + d_data->alternatesRow->width() >= this->x() + width())
        x = this->x() + width() - d_data->alternatesRow->width();
    d_data->alternatesBackground->move(x, y);
    d_data->alternatesBackground->show();
    // Raised before the row, so that the keys end up on top of their background.
    d_data->alternatesBackground->raise();
    d_data->alternatesRow->move(x, y);
    d_data->alternatesRow->show();
    d_data->alternatesRow->raise();
}

void FNWVirtualKeyboard::slotSendAlternativeChar(int index)
{
    // The character was stored in the pool key when the row opened, already in the case of the key
    // held down.
    const QChar character = d_data->alternateKeys.at(index)->key();
    if (d_data->focusWidget)
        QCoreApplication::postEvent(d_data->focusWidget, keyPress(character.unicode(), QString(character)));
    hideAlternates();
}

void FNWVirtualKeyboard::hideAlternates()
{
    // The keyboard can be hidden before setFactory() has created the popups.
    if (d_data->alternatesBackground)
        d_data->alternatesBackground->hide();
    if (d_data->alternatesRow)
        d_data->alternatesRow->hide();
}

void FNWVirtualKeyboard::hidePreview()
{
    // Null before setFactory(), and also when the factory supplies no preview key.
    if (d_data->previewKey)
        d_data->previewKey->hide();
}
