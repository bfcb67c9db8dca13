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

bool nonNegativeInt(const QDomElement &element, const QString &name, int *value)
{
    bool ok = false;
    const int parsed = element.attribute(name).toInt(&ok);
    if (!element.hasAttribute(name) || !ok || parsed < 0)
        return false;
    *value = parsed;
    return true;
}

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
    const double pixels = base * size + width;
    // Clamped before truncation, which would overflow for huge values.
    return static_cast<int>(std::min(std::max(pixels, 0.0), double(kMaxKeyWidth)));
}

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

QKeyEvent *keyPress(int code, const QString &text)
{
    return new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text, false, 1);
}
} // namespace

FNWVirtualKeyboard::FNWVirtualKeyboard(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget(this))
    , m_longPressTimer(new QTimer(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &FNWVirtualKeyboard::slotDisplayAlternatives);
}

FNWVirtualKeyboard::~FNWVirtualKeyboard() = default;

void FNWVirtualKeyboard::setFactory(FNWVirtualKeyFactoryIntf *factory)
{
    if (!factory)
        return;
    m_factory = factory;
    for (int i = 0; i < kAlternateKeyCount; ++i) {
        FNWVirtualKey *key = factory->createAlternateKey();
        key->setParent(this);
        key->hide();
        m_alternateKeys.push_back(key);
    }
    m_previewKey = factory->createPopupKey();
    if (m_previewKey) {
        m_previewKey->setParent(this);
        m_previewKey->hide();
    }
    m_alternatesBackground = factory->createPopupKeysBackground();
    m_alternatesBackground->setParent(this);
    m_alternatesBackground->hide();
    m_alternatesRow = new QWidget(this);
    m_alternatesRow->hide();
    m_alternatesLayout = new QHBoxLayout(m_alternatesRow);
    m_alternatesLayout->setContentsMargins(kAlternatesMargin, kAlternatesMargin, kAlternatesMargin, kAlternatesMargin);
    m_alternatesLayout->setSpacing(kAlternatesSpacing);
    m_pressMapper = new QSignalMapper(this);
    m_releaseMapper = new QSignalMapper(this);
    m_alternatesMapper = new QSignalMapper(this);
    for (int i = 0; i < kAlternateKeyCount; ++i) {
        m_alternatesMapper->setMapping(m_alternateKeys[i], i);
        connect(m_alternateKeys[i], &QAbstractButton::clicked, m_alternatesMapper, qOverload<>(&QSignalMapper::map));
    }
    connect(m_alternatesMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::slotSendAlternativeChar);
}

bool FNWVirtualKeyboard::load(const QString &fileName)
{
    if (!m_factory) {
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
    if (root.tagName() != QLatin1String("keyboard")) {
        qCDebug(lcTouchKit) << "Error: Not a keyboard file";
        return false;
    }
    setPopupSwitches(root);
    const int spacing = m_factory->vSpacing();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        int id = 0;
        if (child.tagName() != QLatin1String("layout") || !nonNegativeInt(child, QStringLiteral("id"), &id))
            continue;
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setSpacing(spacing);
        pageLayout->setContentsMargins(m_margins);
        parseLayout(pageLayout, child);
        m_pages->insertWidget(id, page);
    }
    adjustSize();
    connectKeys();
    return true;
}

void FNWVirtualKeyboard::setPopupSwitches(const QDomElement &keyboard)
{
    int popup = 1;
    if (!nonNegativeInt(keyboard, QStringLiteral("popup"), &popup))
        popup = 1;
    m_keyPreview = popup == 1 || popup >= 3;
    m_alternates = popup != 0;
}

void FNWVirtualKeyboard::parseLayout(QVBoxLayout *layout, const QDomElement &element)
{
    const int spacing = m_factory->hSpacing();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("row")) {
            auto *row = new QHBoxLayout;
            row->setSpacing(spacing);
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
    if (!ok || size <= 0.0)
        size = 1.0;
    double width = finiteNumber(element, QStringLiteral("width"), &ok);
    if (!ok)
        width = 0.0;
    if (element.hasAttribute(QStringLiteral("alternate")))
        key->setAlternateKeys(element.attribute(QStringLiteral("alternate")));
    int layoutId = 0;
    if (nonNegativeInt(element, QStringLiteral("layout"), &layoutId)) {
        key->setType(FNWVirtualKey::LayoutKey);
        key->setLayoutId(layoutId);
    }
    key->setMinimumWidth(minimumKeyWidth(key->minimumWidth(), size, width));
}

void FNWVirtualKeyboard::addSpace(QHBoxLayout *layout, const QString &name)
{
    const auto found = std::find_if(m_keys.cbegin(), m_keys.cend(),
                                    [&name](const FNWVirtualKey *key) { return key->name() == name; });
    if (found != m_keys.cend())
        layout->addSpacing((*found)->width() + m_factory->hSpacing());
}

QString FNWVirtualKeyboard::decodeValue(const QString &value)
{
    QString decoded = value;
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    decoded.replace(QLatin1String("&apos;"), QLatin1String("'"));
    decoded.replace(QLatin1String("&quot;"), QLatin1String("\""));
    decoded.replace(QLatin1String("&lt;"), QLatin1String("<"));
    decoded.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return decoded;
}

FNWVirtualKey *FNWVirtualKeyboard::createButton(const QString &value)
{
    FNWVirtualKey *key = m_factory->createKey(value);
    key->setParent(this);
    key->setType(typeOf(value));
    m_keys.push_back(key);
    return key;
}

void FNWVirtualKeyboard::connectKeys()
{
    for (int i = 0; i < int(m_keys.size()); ++i) {
        m_pressMapper->setMapping(m_keys[i], i);
        connect(m_keys[i], &QAbstractButton::pressed, m_pressMapper, qOverload<>(&QSignalMapper::map));
        m_releaseMapper->setMapping(m_keys[i], i);
        connect(m_keys[i], &QAbstractButton::released, m_releaseMapper, qOverload<>(&QSignalMapper::map));
    }
    connect(m_pressMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::buttonPressed, Qt::UniqueConnection);
    connect(m_releaseMapper, &QSignalMapper::mappedInt, this, &FNWVirtualKeyboard::buttonReleased, Qt::UniqueConnection);
}

void FNWVirtualKeyboard::setPopupParent(QWidget *parent)
{
    if (!parent || !m_alternatesRow)
        return;
    if (m_previewKey)
        m_previewKey->setParent(parent);
    m_alternatesBackground->setParent(parent);
    m_alternatesRow->setParent(parent);
}

void FNWVirtualKeyboard::switchButtonCaps(t_caps caps)
{
    for (FNWVirtualKey *key : m_keys) {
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
    m_pages->setCurrentIndex(0);
    m_caps = CapsOff;
    switchButtonCaps(m_caps);
    QTimer::singleShot(kReleaseLookDelayMs, this, &FNWVirtualKeyboard::slotUpdateLastPressedButton);
}

void FNWVirtualKeyboard::slotUpdateLastPressedButton()
{
    if (m_lastPressed >= 0 && m_lastPressed < int(m_keys.size()))
        m_factory->changeKeyStylesheet(m_keys[m_lastPressed], false);
}

void FNWVirtualKeyboard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    hidePreview();
    hideAlternates();
}

void FNWVirtualKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_factory)
        return;
    for (FNWVirtualKey *key : m_keys)
        m_factory->changeKeyStylesheet(key, false);
    for (FNWVirtualKey *key : m_alternateKeys)
        m_factory->changeKeyStylesheet(key, false);
}

void FNWVirtualKeyboard::buttonPressed(int index)
{
    hideAlternates();
    m_lastPressed = index;
    FNWVirtualKey *key = m_keys.at(index);
    m_factory->changeKeyStylesheet(key, true);
    if (key->type() != FNWVirtualKey::CharacterKey)
        return;
    if (m_previewKey && m_keyPreview && !showsSecretInput())
        showPreview(key);
    if (key->hasAlternateKeys() && m_alternates)
        m_longPressTimer->start();
}

// A magnified key would show a password or PIN character by character.
bool FNWVirtualKeyboard::showsSecretInput() const
{
    const auto *lineEdit = qobject_cast<const QLineEdit *>(m_focusWidget);
    return lineEdit && lineEdit->echoMode() != QLineEdit::Normal;
}

QPoint FNWVirtualKeyboard::keyPosition(FNWVirtualKey *key) const
{
    return key->mapTo(this, QPoint(0, 0));
}

int FNWVirtualKeyboard::popupY(FNWVirtualKey *key, int popupHeight) const
{
    const int keyY = keyPosition(key).y();
    int y = this->y() + keyY - popupHeight - kPopupGap;
    if (m_popupStyle == FNWVirtualKeyboardFactoryIntf::PopupCompact && y < this->y())
        y = this->y() + keyY + key->height() + kPopupGap;
    return y;
}

void FNWVirtualKeyboard::showPreview(FNWVirtualKey *key)
{
    m_previewKey->setText(key->text());
    const int x = this->x() + keyPosition(key).x() + (key->width() - m_previewKey->width()) / 2;
    m_previewKey->move(x, popupY(key, m_previewKey->height()));
    m_previewKey->show();
    m_previewKey->raise();
}

void FNWVirtualKeyboard::buttonReleased(int index)
{
    m_longPressTimer->stop();
    if (m_alternatesRow->isHidden())
        sendKey(index);
    m_factory->changeKeyStylesheet(m_keys.at(index), false);
    hidePreview();
}

void FNWVirtualKeyboard::sendKey(int index)
{
    if (!m_alternatesRow->isHidden()) {
        hidePreview();
        return;
    }
    FNWVirtualKey *key = m_keys.at(index);
    std::unique_ptr<QKeyEvent> event;
    switch (key->type()) {
    case FNWVirtualKey::CapsKey:
        m_caps = t_caps((m_caps + 1) % 3);
        switchButtonCaps(m_caps);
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
        if (key->layoutId() >= 0)
            m_pages->setCurrentIndex(key->layoutId());
        break;
    case FNWVirtualKey::CharacterKey:
        event.reset(keyPress(key->key().unicode(), QString(key->key())));
        break;
    }
    if (event) {
        if (m_focusWidget)
            QCoreApplication::postEvent(m_focusWidget, event.release());
        if (key->type() == FNWVirtualKey::EnterKey)
            emit sigKey_enter();
        if (m_caps == CapsSingle) {
            m_caps = CapsOff;
            switchButtonCaps(m_caps);
        }
    }
    hidePreview();
}

void FNWVirtualKeyboard::slotDisplayAlternatives()
{
    hidePreview();
    if (m_lastPressed < 0 || m_lastPressed >= int(m_keys.size()))
        return;
    FNWVirtualKey *key = m_keys[m_lastPressed];
    // The pool holds ten keys; further characters are not offered.
    const QString characters = key->alternateKeys().left(kAlternateKeyCount);
    for (FNWVirtualKey *poolKey : m_alternateKeys) {
        m_alternatesLayout->removeWidget(poolKey);
        poolKey->hide();
    }
    for (int i = 0; i < characters.size(); ++i) {
        FNWVirtualKey *poolKey = m_alternateKeys[i];
        poolKey->setText(QString(characters.at(i)));
        poolKey->setKey(characters.at(i));
        m_alternatesLayout->addWidget(poolKey);
        poolKey->show();
    }
    m_alternatesRow->adjustSize();
    m_alternatesBackground->resize(m_alternatesRow->size());
    int x = keyPosition(key).x() + this->x();
    const int y = popupY(key, m_alternatesBackground->height());
    if (x + m_alternatesRow->width() >= this->x() + width())
        x = this->x() + width() - m_alternatesRow->width();
    m_alternatesBackground->move(x, y);
    m_alternatesBackground->show();
    m_alternatesBackground->raise();
    m_alternatesRow->move(x, y);
    m_alternatesRow->show();
    m_alternatesRow->raise();
}

void FNWVirtualKeyboard::slotSendAlternativeChar(int index)
{
    const QChar character = m_alternateKeys.at(index)->key();
    if (m_focusWidget)
        QCoreApplication::postEvent(m_focusWidget, keyPress(character.unicode(), QString(character)));
    hideAlternates();
}

void FNWVirtualKeyboard::hideAlternates()
{
    if (m_alternatesBackground)
        m_alternatesBackground->hide();
    if (m_alternatesRow)
        m_alternatesRow->hide();
}

void FNWVirtualKeyboard::hidePreview()
{
    if (m_previewKey)
        m_previewKey->hide();
}
