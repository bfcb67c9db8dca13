/*
 * Gives an image widget the usual settings of a text label as properties, so that forms can set
 * them; the values live in an inner label reached through the owned form object.
 */
#ifndef FNWLABEL_H
#define FNWLABEL_H

#include "fnwpixmap.h"

#include <memory>

namespace Ui {
class FNWLabel;
}

// A centred, shadowed text on an image.
class QD_FENWAWIDGETS_EXPORT FNWLabel : public FNWPixmap
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ getAlignment WRITE setAlignment)
    Q_PROPERTY(int indent READ getIndent WRITE setIndent)
    Q_PROPERTY(int margin READ getMargin WRITE setMargin)
    Q_PROPERTY(Qt::TextFormat textFormat READ getTextFormat WRITE setTextFormat)
    Q_PROPERTY(bool enableShadow READ getShadow WRITE setShadow)

public:
    explicit FNWLabel(QWidget *parent = nullptr);
    // Defined in the source file, where the form class is complete, as unique_ptr needs it to be
    // for deletion.
    ~FNWLabel() override;

    QSize sizeHint() const override;

    QString getText() const;
    void setText(const QString &text);
    Qt::Alignment getAlignment() const;
    void setAlignment(Qt::Alignment alignment);
    int getIndent() const;
    void setIndent(int indent);
    int getMargin() const;
    void setMargin(int margin);
    Qt::TextFormat getTextFormat() const;
    void setTextFormat(Qt::TextFormat format);
    // The property for this pair is called enableShadow, so forms and setProperty() have to use
    // that name.
    bool getShadow() const;
    void setShadow(bool shadow);

private:
    std::unique_ptr<Ui::FNWLabel> m_ui;
};

#endif // FNWLABEL_H
