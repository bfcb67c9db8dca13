#ifndef FNWPAGEHEADERBUTTON_H
#define FNWPAGEHEADERBUTTON_H

#include "fnwpagebackground.h"

#include <memory>

class QVBoxLayout;

namespace Ui {
class FNWPageHeaderButton;
}

// The square header frame into which a page places any widget.
class QD_FENWAWIDGETS_EXPORT FNWPageHeaderButton : public FNWPageBackground
{
    Q_OBJECT

public:
    explicit FNWPageHeaderButton(QWidget *parent = nullptr);
    ~FNWPageHeaderButton() override;

    void setWidget(QWidget *widget);

    // For buttons made afterwards; a null name keeps the kit's image, an empty one gives none.
    static void setDefaultBackgroundImage(const QString &name);

private:
    std::unique_ptr<Ui::FNWPageHeaderButton> m_ui;
    QVBoxLayout *m_layout;
    static QString s_defaultBackgroundImage;
};

#endif // FNWPAGEHEADERBUTTON_H
