// Keyboard layout loader: any file either leaves the keyboard empty or gives keys of
// the six known types; every key then takes one tap and every key with alternatives
// a long press.
#include "kessafuzzinput.h"

#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QApplication>
#include <QStackedWidget>

#include <memory>

namespace {

// Both are created once in LLVMFuzzerInitialize and then shared by every input.
KessaFuzzInput *s_input = nullptr;
KeyboardFactoryDefault *s_factory = nullptr;

void checkKeys(const FNWVirtualKeyboard &keyboard)
{
    for (const FNWVirtualKey *key : keyboard.keys()) {
        // Needs CharacterKey and LayoutKey to be the lowest and highest type.
        if (key->type() < FNWVirtualKey::CharacterKey || key->type() > FNWVirtualKey::LayoutKey)
            kessaFuzzFail("key of unknown type");
    }
}

// Plays a long press without waiting for a timer: press, show, release. The slots are found by
// name at run time, so the strings must follow a rename.
void openAlternatives(FNWVirtualKeyboard &keyboard, int index)
{
    QMetaObject::invokeMethod(&keyboard, "buttonPressed", Q_ARG(int, index));
    QMetaObject::invokeMethod(&keyboard, "slotDisplayAlternatives");
    int shown = 0;
    // isHidden asks the key itself; isVisible would also need a shown keyboard, and this target
    // never shows it.
    for (const FNWVirtualKey *poolKey : keyboard.alternateKeys())
        shown += poolKey->isHidden() ? 0 : 1;
    if (shown > FNWVirtualKeyboard::kAlternateKeyCount)
        kessaFuzzFail("more alternatives than the pool holds");
    QMetaObject::invokeMethod(&keyboard, "buttonReleased", Q_ARG(int, index));
}

void exercise(FNWVirtualKeyboard &keyboard)
{
    const int count = int(keyboard.keys().size());
    for (int i = 0; i < count; ++i)
        keyboard.keys()[i]->click();
    // The long presses start from whatever state the taps above left.
    for (int i = 0; i < count; ++i) {
        if (keyboard.keys()[i]->hasAlternateKeys())
            openAlternatives(keyboard, i);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kessaFuzzStart("keyboard layout");
    // Has to be set before the QApplication exists, since its constructor picks the platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the process: libFuzzer never returns from its loop.
    new QApplication(*argc, *argv);
    s_input = new KessaFuzzInput;
    s_factory = new KeyboardFactoryDefault(QStringLiteral("/nonexistent"), QStringLiteral("en"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    s_input->set(data, size);
    // A new keyboard for each input keeps the keys and state of one file out of the next run.
    auto keyboard = std::make_unique<FNWVirtualKeyboard>();
    keyboard->setFactory(s_factory);
    if (!keyboard->load(s_input->path())) {
        if (keyboard->pages()->count() != 0 || !keyboard->keys().empty())
            kessaFuzzFail("rejected file left pages or keys");
        return 0;
    }
    checkKeys(*keyboard);
    exercise(*keyboard);
    return 0;
}
