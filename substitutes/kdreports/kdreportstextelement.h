#ifndef KDREPORTSTEXTELEMENT_H
#define KDREPORTSTEXTELEMENT_H

#include "kdreportselement.h"

#include <QFont>
#include <QString>

namespace KDReports {

// A run of text in one font; a tab moves it to the paragraph's next tab position.
class KDREPORTS_EXPORT TextElement : public Element
{
public:
    explicit TextElement(const QString &text = QString());
    ~TextElement() override;

    void setPointSize(qreal size);
    QFont font() const;
    void setFont(const QFont &font);

private:
    std::unique_ptr<Element> clone() const override;
    void build(Builder &builder) const override;

    QString m_text;
    QFont m_font;
};

} // namespace KDReports

#endif // KDREPORTSTEXTELEMENT_H
