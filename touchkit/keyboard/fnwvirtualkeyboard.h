/*
 * Declares a widget that gets its keys from a layout file and their look from a key factory.
 * KeyboardFactoryDefault shows the order of calls: setFactory() first, then popup style and
 * margins, and load() last. Layout parsing, caps state, long-press alternates and the key preview
 * are private matters, and their data sits behind d_data. Users of the header therefore need
 * forward declarations, not the key or XML headers.
 */
#ifndef FNWVIRTUALKEYBOARD_H
#define FNWVIRTUALKEYBOARD_H

#include "fnwvirtualkeyboardfactoryintf.h"
#include "qdfenwawidgets_export.h"

#include <QMargins>
#include <QWidget>

#include <vector>

class FNWVirtualKey;
class FNWVirtualKeyFactoryIntf;
class QBoxLayout;
class QDomElement;
class QHBoxLayout;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

// On-screen keyboard built from a layout file; posts key presses to its focus widget.
class QD_FENWAWIDGETS_EXPORT FNWVirtualKeyboard : public QWidget
{
    Q_OBJECT

public:
    enum t_caps {
        CapsOff = 0,
        CapsSingle = 1,
        CapsLock = 2
    };
    // Registers the names with Qt's meta-object system, so qDebug() and QMetaEnum can turn the
    // values into text.
    Q_ENUM(t_caps)

    static const int kAlternateKeyCount = 10;

    explicit FNWVirtualKeyboard(QWidget *parent = nullptr);
    ~FNWVirtualKeyboard() override;

    // The interface has a protected destructor, so the keyboard cannot delete the factory through
    // this pointer.
    void setFactory(FNWVirtualKeyFactoryIntf *factory);
    // False means the layout was not loaded; KeyboardFactoryDefault::createKeyboard() then calls
    // load() again on the same object with another file.
    bool load(const QString &fileName);
    void setFocusWidget(QWidget *widget);
    // Hides the non-virtual QWidget::focusWidget(), so a call through a QWidget pointer gets Qt's
    // own answer instead.
    QWidget *focusWidget() const;
    void setMargins(const QMargins &margins);
    QMargins margins() const;
    void setPopupStyle(FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle style);
    FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle popupStyle() const;
    void setPopupParent(QWidget *parent);

    void switchButtonCaps(t_caps caps);

    // Read access for the owner and for checks of a loaded layout.
    const std::vector<FNWVirtualKey *> &keys() const;
    const std::vector<FNWVirtualKey *> &alternateKeys() const;
    QStackedWidget *pages() const;
    FNWVirtualKey *previewKey() const;
    QWidget *alternatesRow() const;
    QWidget *alternatesBackground() const;
    QTimer *longPressTimer() const;
    t_caps caps() const;
    bool isKeyPreviewEnabled() const;
    bool isAlternatesEnabled() const;

    static QString decodeValue(const QString &value);

Q_SIGNALS:
    void sigKey_enter();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void sendKey(int index);
    void buttonPressed(int index);
    void buttonReleased(int index);
    void slotDisplayAlternatives();
    void slotSendAlternativeChar(int index);
    void slotUpdateLastPressedButton();

private:
    void setPopupSwitches(const QDomElement &keyboard);
    void parseLayout(QVBoxLayout *layout, const QDomElement &element);
    void parseRow(QHBoxLayout *layout, const QDomElement &element);
    void configureKey(FNWVirtualKey *key, const QDomElement &element);
    void addSpace(QHBoxLayout *layout, const QString &name);
    FNWVirtualKey *createButton(const QString &value);
    void connectKeys();
    bool showsSecretInput() const;
    void showPreview(FNWVirtualKey *key);
    int popupY(FNWVirtualKey *key, int popupHeight) const;
    void hideAlternates();
    void hidePreview();
    QPoint keyPosition(FNWVirtualKey *key) const;

    // Only declared here, so its fields can change without recompiling the users of this header.
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWVIRTUALKEYBOARD_H
