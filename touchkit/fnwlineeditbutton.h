#ifndef FNWLINEEDITBUTTON_H
#define FNWLINEEDITBUTTON_H

#include "fnwbutton.h"

#include <memory>

namespace Ui {
class FNWLineEditButton;
}

// A non-editable field that is a button: the field image as background and
// the text in a label inside adjustable margins.
class QD_FENWAWIDGETS_EXPORT FNWLineEditButton : public FNWButton
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int layoutLeft READ layoutLeft WRITE setLayoutLeft)
    Q_PROPERTY(int layoutTop READ layoutTop WRITE setLayoutTop)
    Q_PROPERTY(int layoutRight READ layoutRight WRITE setLayoutRight)
    Q_PROPERTY(int layoutBottom READ layoutBottom WRITE setLayoutBottom)

public:
    explicit FNWLineEditButton(QWidget *parent = nullptr);
    ~FNWLineEditButton() override;

    void setBackground(const QPixmap &pixmap) override;

    // The label's text: the button's own text stays empty, so nothing is painted twice.
    QString text() const;
    void setText(const QString &text);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    int layoutLeft() const;
    void setLayoutLeft(int margin);
    int layoutTop() const;
    void setLayoutTop(int margin);
    int layoutRight() const;
    void setLayoutRight(int margin);
    int layoutBottom() const;
    void setLayoutBottom(int margin);

private:
    std::unique_ptr<Ui::FNWLineEditButton> m_ui;
    bool m_readOnly = false;
    bool m_modified = false;
};

#endif // FNWLINEEDITBUTTON_H
