/*
 * Builds keyboards from XML layouts in one folder and makes the keys for them. A new keyboard is
 * handed this factory, and for the full and ASCII kinds also a popup style and margins, before
 * load() reads its file. Key backgrounds are drawn once per size and state with a style sheet on a
 * temporary button, then cached as pixmaps and given to the keys.
 */
#include "keyboardfactorydefault.h"

#include "fnwtouchkitlogging_p.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"

#include <QLabel>
#include <QPushButton>

namespace {
const int kKeySize = 50;
const int kPopupKeySize = 40;
const int kSpacing = 10;
const char kReleasedSheet[] = "background-color:rgb(200, 200, 200);border: 2px solid #8f8f91;border-radius: 10px;";
const char kPressedSheet[] = "background-color:rgb(120, 120, 120);border: 2px solid #8f8f91;border-radius: 10px;";
} // namespace

// Lets QSize serve as a QHash key. It stays in the global namespace beside QSize, so
// argument-dependent lookup finds it from inside QHash.
inline uint qHash(const QSize &size, uint seed = 0)
{
    return ::qHash(qMakePair(size.width(), size.height()), seed);
}

KeyboardFactoryDefault::KeyboardFactoryDefault(const QString &layoutDirectory, const QString &language)
    : m_layoutDirectory(layoutDirectory)
    , m_language(language)
    , m_keyFont(QStringLiteral("Cabin"), 16)
    , m_keyboardMargins(0, 46, 0, 2)
{
}

KeyboardFactoryDefault::~KeyboardFactoryDefault() = default;

// Folder "/kb" and name "en" give "/kb/keyboard_en.xml". Whether the file exists shows later, when
// load() returns.
QString KeyboardFactoryDefault::layoutFile(const QString &name) const
{
    // One arg() call, so a "%2" inside the folder name is not filled again.
    return QStringLiteral("%1/keyboard_%2.xml").arg(m_layoutDirectory, name);
}

FNWVirtualKeyboard *KeyboardFactoryDefault::newKeyboard(KeyboardPopupStyle style)
{
    auto *keyboard = new FNWVirtualKeyboard;
    keyboard->setFactory(this);
    keyboard->setPopupStyle(style);
    QMargins margins = m_keyboardMargins;
    // PopupCompact makes the top margin as thin as the bottom one: left, top, right, bottom become
    // 0, 2, 0, 2 instead of 0, 46, 0, 2.
    if (style == PopupCompact)
        margins.setTop(m_keyboardMargins.bottom());
    keyboard->setMargins(margins);
    return keyboard;
}

// Does not return null: if the language file and the English fallback both fail, the caller still
// gets the keyboard object and the failure shows in the debug log alone. With "en" as the
// language, the same file is tried twice.
FNWVirtualKeyboard *KeyboardFactoryDefault::createKeyboard(KeyboardPopupStyle style)
{
    FNWVirtualKeyboard *keyboard = newKeyboard(style);
    if (keyboard->load(layoutFile(m_language)))
        return keyboard;
    const QString fallback = layoutFile(QStringLiteral("en"));
    qCDebug(lcTouchKit) << "Loading fallback:" << fallback;
    if (!keyboard->load(fallback))
        qCDebug(lcTouchKit) << "Error loading default keyboard!";
    return keyboard;
}

FNWVirtualKeyboard *KeyboardFactoryDefault::createNumericKeypad()
{
    // Skips newKeyboard(), so the pad keeps the popup style and margins a keyboard starts with.
    auto *keyboard = new FNWVirtualKeyboard;
    keyboard->setFactory(this);
    if (!keyboard->load(layoutFile(QStringLiteral("numpad"))))
        qCDebug(lcTouchKit) << "Error loading default numpad keyboard!";
    return keyboard;
}

FNWVirtualKeyboard *KeyboardFactoryDefault::createAsciiKeyboard(KeyboardPopupStyle style)
{
    FNWVirtualKeyboard *keyboard = newKeyboard(style);
    if (keyboard->load(layoutFile(QStringLiteral("ascii"))))
        return keyboard;
    // Unlike createKeyboard(), a failed load gives null here, so the caller can tell that there is
    // no ASCII layout. The unused widget is freed once the event loop runs.
    keyboard->deleteLater();
    return nullptr;
}

FNWVirtualKey *KeyboardFactoryDefault::createKey(const QString &value)
{
    auto *key = new FNWVirtualKey(value);
    // A tap must not take the focus away from the field being typed into.
    key->setFocusPolicy(Qt::NoFocus);
    // Changes the label only after the key was constructed with the value DELETE.
    if (value == QLatin1String("DELETE"))
        key->setText(QStringLiteral("<-"));
    changeKeyStylesheet(key, false);
    styleButton(key);
    key->setMinimumSize(kKeySize, kKeySize);
    key->setMaximumSize(kKeySize, kKeySize);
    return key;
}

FNWVirtualKey *KeyboardFactoryDefault::createAlternateKey()
{
    auto *key = new FNWVirtualKey;
    key->setFocusPolicy(Qt::NoFocus);
    key->setBackground(getBackground(key->size(), false));
    styleButton(key);
    key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    key->setMinimumSize(kPopupKeySize, kPopupKeySize);
    key->setMaximumSize(kPopupKeySize, kPopupKeySize);
    return key;
}

// Preview and alternate keys look the same: 40 pixels square, against 50 for a normal key.
FNWVirtualKey *KeyboardFactoryDefault::createPopupKey()
{
    return createAlternateKey();
}

QWidget *KeyboardFactoryDefault::createPopupKeysBackground()
{
    auto *background = new QLabel;
    background->setStyleSheet(QLatin1String(kReleasedSheet));
    return background;
}

void KeyboardFactoryDefault::changeKeyStylesheet(FNWVirtualKey *key, bool pressed)
{
    key->setBackground(getBackground(key->size(), pressed));
}

int KeyboardFactoryDefault::hSpacing() const
{
    return kSpacing;
}

int KeyboardFactoryDefault::vSpacing() const
{
    return kSpacing;
}

void KeyboardFactoryDefault::styleButton(FNWVirtualKey *key)
{
    QPalette palette = key->palette();
    m_style.setButtonColor(palette, FNWStyle::FNWColor(8));
    key->setPalette(palette);
    key->setFont(m_keyFont);
}

// The tables are keyed by size alone, so each state needs its own. A hit returns an implicitly
// shared pixmap, which is cheap to copy.
QPixmap KeyboardFactoryDefault::getBackground(QSize size, bool pressed)
{
    QHash<QSize, QPixmap> &cache = pressed ? m_pressedBackgrounds : m_releasedBackgrounds;
    const auto found = cache.constFind(size);
    if (found != cache.constEnd())
        return found.value();
    QPushButton button(QStringLiteral(" "));
    button.setMinimumSize(size);
    button.setMaximumSize(size);
    button.setStyleSheet(QLatin1String(pressed ? kPressedSheet : kReleasedSheet));
    QPixmap pixmap(size);
    // A new QPixmap has undefined content; without this fill the corners outside the rounded
    // border could show garbage.
    pixmap.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window colour out of those corners.
    button.render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    cache.insert(size, pixmap);
    return pixmap;
}
