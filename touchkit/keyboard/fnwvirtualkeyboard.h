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
class QSignalMapper;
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
    Q_ENUM(t_caps)

    static const int kAlternateKeyCount = 10;

    explicit FNWVirtualKeyboard(QWidget *parent = nullptr);
    ~FNWVirtualKeyboard() override;

    void setFactory(FNWVirtualKeyFactoryIntf *factory);
    bool load(const QString &fileName);
    void setFocusWidget(QWidget *widget) { m_focusWidget = widget; }
    QWidget *focusWidget() const { return m_focusWidget; }
    void setMargins(const QMargins &margins) { m_margins = margins; }
    QMargins margins() const { return m_margins; }
    void setPopupStyle(FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle style) { m_popupStyle = style; }
    FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle popupStyle() const { return m_popupStyle; }
    void setPopupParent(QWidget *parent);

    void switchButtonCaps(t_caps caps);

    // Read access for the owner and for checks of a loaded layout.
    const std::vector<FNWVirtualKey *> &keys() const { return m_keys; }
    const std::vector<FNWVirtualKey *> &alternateKeys() const { return m_alternateKeys; }
    QStackedWidget *pages() const { return m_pages; }
    FNWVirtualKey *previewKey() const { return m_previewKey; }
    QWidget *alternatesRow() const { return m_alternatesRow; }
    QWidget *alternatesBackground() const { return m_alternatesBackground; }
    QTimer *longPressTimer() const { return m_longPressTimer; }
    t_caps caps() const { return m_caps; }
    bool isKeyPreviewEnabled() const { return m_keyPreview; }
    bool isAlternatesEnabled() const { return m_alternates; }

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

    QWidget *m_focusWidget = nullptr;
    QStackedWidget *m_pages = nullptr;
    QMargins m_margins;
    QSignalMapper *m_pressMapper = nullptr;
    QSignalMapper *m_releaseMapper = nullptr;
    QSignalMapper *m_alternatesMapper = nullptr;
    FNWVirtualKeyFactoryIntf *m_factory = nullptr;
    bool m_keyPreview = true;
    bool m_alternates = true;
    FNWVirtualKey *m_previewKey = nullptr;
    std::vector<FNWVirtualKey *> m_keys;
    QTimer *m_longPressTimer = nullptr;
    int m_lastPressed = 0;
    t_caps m_caps = CapsOff;
    QWidget *m_alternatesRow = nullptr;
    QHBoxLayout *m_alternatesLayout = nullptr;
    QWidget *m_alternatesBackground = nullptr;
    std::vector<FNWVirtualKey *> m_alternateKeys;
    FNWVirtualKeyboardFactoryIntf::KeyboardPopupStyle m_popupStyle = FNWVirtualKeyboardFactoryIntf::PopupAbove;
};

#endif // FNWVIRTUALKEYBOARD_H
