/*
 * Shows the current page as one checked dot in a row. setNrPages() rebuilds the row and
 * setCurrentPage() checks a dot, so the number has to be set first.
 */
#include "fnwpageindicator.h"

#include "fnwradiobutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {
const int kMaxPages = 9;
} // namespace

FNWPageIndicator::FNWPageIndicator(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_group(new QButtonGroup)
{
    m_group->setExclusive(true);
    m_layout->setContentsMargins(3, 3, 3, 3);
    m_layout->setSpacing(3);
}

FNWPageIndicator::~FNWPageIndicator()
{
    removeDots();
}

void FNWPageIndicator::removeDots()
{
    for (FNWRadioButton *dot : qAsConst(m_dots)) {
        m_group->removeButton(dot);
        m_layout->removeWidget(dot);
        delete dot;
    }
    m_dots.clear();
}

// A single page needs no indicator, so fewer than two pages show no dot.
void FNWPageIndicator::setNrPages(int count)
{
    // A number outside 0 to 9 leaves the present dots as they are.
    if (count < 0 || count > kMaxPages)
        return;
    removeDots();
    if (count >= 2) {
        for (int i = 0; i < count; ++i) {
            auto *dot = new FNWRadioButton(this);
            // Display only: the user cannot click a disabled dot, but setChecked() still works on
            // it.
            dot->setEnabled(false);
            m_dots.append(dot);
            m_group->addButton(dot, i);
            m_layout->addWidget(dot);
        }
    }
    // The new dots start unchecked; with page 3 current, growing from 5 to 7 dots checks dot 3
    // again.
    setCurrentPage(m_currentPage);
}

void FNWPageIndicator::setCurrentPage(int index)
{
    if (index < 0 || index >= m_dots.size())
        return;
    m_currentPage = index;
    // The exclusive group unchecks the previous dot.
    m_dots.at(index)->setChecked(true);
}
