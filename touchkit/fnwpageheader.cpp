/*
 * Runs the header strip: the constructor builds the form and styles the labels, and most setters
 * pass their value to one child. The application buttons are the part with logic of its own.
 * addButton() appends a frame to both m_buttons and the form's button layout, and
 * clearButtonList() takes it out of both, so the two have to change together.
 */
#include "fnwpageheader.h"

#include "fnwstyle.h"
#include "fnwtouchkitlogging_p.h"
#include "ui_fnwpageheader.h"

#include <QStackedWidget>

namespace {
const int kMaxAppButtons = 5;
} // namespace

FNWPageHeader::FNWPageHeader(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWPageHeader)
{
    m_ui->setupUi(this);
    // Stays hidden until setActionButton2() gives it something to show.
    m_ui->actionButton2->hide();
    styleLabels();
}

FNWPageHeader::~FNWPageHeader() = default;

void FNWPageHeader::styleLabels()
{
    // Fonts and palettes are changed as local copies and only take effect once set back on the
    // label.
    FNWStyle style;
    QFont titleFont = m_ui->lblTitle->font();
    titleFont.setPointSize(18);
    m_ui->lblTitle->setFont(titleFont);
    QPalette pal = m_ui->lblTitle->palette();
    style.setLabelColor(pal, FNWStyle::Magenta);
    m_ui->lblTitle->setPalette(pal);

    QFont subtitleFont = m_ui->lblSubtitle->font();
    subtitleFont.setPointSize(10);
    m_ui->lblSubtitle->setFont(subtitleFont);
    // Reloaded from the subtitle, so that nothing of the title's palette carries over.
    pal = m_ui->lblSubtitle->palette();
    style.setLabelColor(pal, FNWStyle::LightBlue);
    m_ui->lblSubtitle->setPalette(pal);
}

void FNWPageHeader::setTitle(const QString &title) { m_ui->lblTitle->setText(title); }
void FNWPageHeader::setSubtitle(const QString &subtitle) { m_ui->lblSubtitle->setText(subtitle); }
QString FNWPageHeader::getTitle() const { return m_ui->lblTitle->text(); }
QString FNWPageHeader::getSubTitle() const { return m_ui->lblSubtitle->text(); }
QLabel *FNWPageHeader::getTitleWidget() const { return m_ui->lblTitle; }
QLabel *FNWPageHeader::getSubtitleWidget() const { return m_ui->lblSubtitle; }

void FNWPageHeader::setActionButton(QStackedWidget *widget)
{
    m_ui->actionButton->setWidget(widget);
}

void FNWPageHeader::enableActionButton(bool enable) { m_ui->actionButton->setEnabled(enable); }

void FNWPageHeader::setActionButton2(QWidget *widget)
{
    m_ui->actionButton2->setWidget(widget);
    m_ui->actionButton2->show();
}

void FNWPageHeader::enableActionButton2(bool enable) { m_ui->actionButton2->setEnabled(enable); }
void FNWPageHeader::setNrOfPages(int pages) { m_ui->pageIndicator->setNrPages(pages); }
int FNWPageHeader::getNrOfPages() const { return m_ui->pageIndicator->getNrPages(); }
void FNWPageHeader::setCurrentPage(int page) { m_ui->pageIndicator->setCurrentPage(page); }
void FNWPageHeader::showPageIndicator(bool show) { m_ui->pageIndicator->setVisible(show); }

void FNWPageHeader::addButton(QWidget *widget)
{
    // At the limit the widget passed in is left untouched and stays with the caller.
    if (m_buttons.size() >= kMaxAppButtons) {
        qCWarning(lcTouchKit, "FNWPageHeader: Maximum number of supported app buttons reached!");
        return;
    }
    // The header is the Qt parent and so owns the frame; m_buttons only keeps track of it.
    auto *button = new FNWPageHeaderButton(this);
    // A null widget gives an empty frame, which setNrOfButtons() relies on.
    if (widget)
        button->setWidget(widget);
    m_buttons.append(button);
    m_ui->btnLayout->addWidget(button);
}

// Deliberately nothing: clearButtonList is the operation that removes the buttons.
void FNWPageHeader::removeAllButtons()
{
}

void FNWPageHeader::setNrOfButtons(int count)
{
    // Asking for the present number changes nothing, so frames that are already filled keep their
    // widgets.
    if (count < 0 || count == m_buttons.size())
        return;
    // Any other number starts afresh: going from 3 to 4 deletes the three frames with their
    // contents and adds four empty ones.
    clearButtonList();
    // The limit in addButton() still holds: a count of 7 gives five buttons and two warnings.
    for (int i = 0; i < count; ++i)
        addButton(nullptr);
}

void FNWPageHeader::clearButtonList()
{
    for (FNWPageHeaderButton *button : qAsConst(m_buttons)) {
        m_ui->btnLayout->removeWidget(button);
        // Widgets placed in the frame are its children and are deleted with it, so pointers to
        // them must not be used afterwards.
        delete button;
    }
    // Until this line the list holds pointers to deleted frames.
    m_buttons.clear();
}

void FNWPageHeader::enableButton(int index, bool enabled)
{
    // Indexes start at 0 in the order of adding; others are ignored.
    if (index < 0 || index >= m_buttons.size())
        return;
    m_buttons.at(index)->setEnabled(enabled);
}
