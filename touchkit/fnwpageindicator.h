/*
 * Declares a page indicator whose page count is the length of m_dots, with the current page kept
 * beside it as an index. Dots are held as FNWRadioButton, which paints a second image while it is
 * checked.
 */
#ifndef FNWPAGEINDICATOR_H
#define FNWPAGEINDICATOR_H

#include "qdfenwawidgets_export.h"

#include <QList>
#include <QWidget>

#include <memory>

class FNWRadioButton;
class QButtonGroup;
class QHBoxLayout;

// A row of disabled dots, one per page, of which the current one is filled.
class QD_FENWAWIDGETS_EXPORT FNWPageIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ getCurrentPage WRITE setCurrentPage)
    Q_PROPERTY(int pages READ getNrPages WRITE setNrPages)

public:
    explicit FNWPageIndicator(QWidget *parent = nullptr);
    // Defined in the source file because deleting the QButtonGroup held by the unique_ptr needs
    // its complete type, which is only forward declared here.
    ~FNWPageIndicator() override;

    int getCurrentPage() const { return m_currentPage; }
    int getNrPages() const { return m_dots.size(); }
    void setNrPages(int count);

public Q_SLOTS:
    void setCurrentPage(int index);

private:
    void removeDots();

    QHBoxLayout *m_layout;
    std::unique_ptr<QButtonGroup> m_group;
    int m_currentPage = 0;
    QList<FNWRadioButton *> m_dots;
};

#endif // FNWPAGEINDICATOR_H
