#include "fnwhistogrambutton.h"

#include "fnwbutton.h"
#include "fnwhistogram.h"
#include "fnwpixmapcache.h"
#include "fnwwidgetlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

class Ui_FNWHistogramButton
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    FNWWidgetLabel *title = nullptr;
    FNWButton *button = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("FNWHistogramButton"));
        form->resize(322, 175);
        form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(2);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        title = new FNWWidgetLabel(form);
        title->setObjectName(QStringLiteral("title"));
        QFont font(QStringLiteral("Cabin"));
        font.setPointSize(12);
        title->setFont(font);
        verticalLayout->addWidget(title);
        button = new FNWButton(form);
        button->setObjectName(QStringLiteral("button"));
        QPixmap on;
        FNWPixmapCache::load(on, QStringLiteral(":/fnw/graphics/main/buttons/btn_rect_med.png"));
        QPixmap off;
        FNWPixmapCache::load(off,
                             QStringLiteral(":/fnw/graphics/main/buttons/btn_rect_med_disabled.png"));
        button->setBackground(on);
        button->setBackgroundOff(off);
        verticalLayout->addWidget(button);
        form->setWindowTitle(QStringLiteral("Form"));
    }
};

FNWHistogramButton::FNWHistogramButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWHistogramButton)
{
    m_ui->setupUi(this);
    connect(m_ui->button, &QAbstractButton::clicked, this, &FNWHistogramButton::clicked);
    m_buttonLayout = new QHBoxLayout(m_ui->button);
    m_buttonLayout->setSpacing(0);
    m_buttonLayout->setContentsMargins(10, 10, 10, 10);
}

FNWHistogramButton::~FNWHistogramButton() = default;

void FNWHistogramButton::setHistogram(FNWHistogram *histogram)
{
    m_buttonLayout->addWidget(histogram);
}

QString FNWHistogramButton::getTitle() const
{
    return m_ui->title->getTitle();
}

void FNWHistogramButton::setTitle(const QString &title)
{
    m_ui->title->setTitle(title);
}
