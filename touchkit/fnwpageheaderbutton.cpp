/*
 * Provides a frame that stacks widgets in a margin-free vertical layout and can take its
 * background from a class-wide default.
 */
#include "fnwpageheaderbutton.h"

#include "fnwpixmapcache.h"
#include "ui_fnwpageheaderbutton.h"

#include <QVBoxLayout>

// Starts out null, which the constructor reads as no default set.
QString FNWPageHeaderButton::s_defaultBackgroundImage;

FNWPageHeaderButton::FNWPageHeaderButton(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWPageHeaderButton)
    , m_layout(nullptr)
{
    m_ui->setupUi(this);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (!s_defaultBackgroundImage.isNull()) {
        QPixmap pixmap;
        FNWPixmapCache::load(pixmap, s_defaultBackgroundImage);
        // Comes after setupUi(), so the default replaces a background set by the form.
        setBackground(pixmap);
    }
}

FNWPageHeaderButton::~FNWPageHeaderButton() = default;

void FNWPageHeaderButton::setWidget(QWidget *widget)
{
    // The layout makes the widget a child of this frame. A second call adds below the first widget
    // rather than replacing it.
    m_layout->addWidget(widget, 0, Qt::AlignHCenter);
}

void FNWPageHeaderButton::setDefaultBackgroundImage(const QString &name)
{
    s_defaultBackgroundImage = name;
}
