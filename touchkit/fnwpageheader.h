/*
 * Declares a header that is both a painted page background and an implementation of
 * FNWPageHeaderInterface. Pages can drive it through the interface, while the extra members give
 * direct access to labels, button count and single buttons. Texts and page numbers live in the
 * form's children; the class itself tracks only the application buttons.
 */
#ifndef FNWPAGEHEADER_H
#define FNWPAGEHEADER_H

#include "fnwpagebackground.h"
#include "fnwpageheaderinterface.h"

#include <QList>

#include <memory>

class FNWPageHeaderButton;
class QLabel;

namespace Ui {
class FNWPageHeader;
}

// The strip at the top of a touch page: action buttons, title with page
// indicator and subtitle, and up to five application buttons.
class QD_FENWAWIDGETS_EXPORT FNWPageHeader : public FNWPageBackground, public FNWPageHeaderInterface
{
    Q_OBJECT
    Q_INTERFACES(FNWPageHeaderInterface)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(QString subTitle READ getSubTitle WRITE setSubtitle)
    Q_PROPERTY(int pages READ getNrOfPages WRITE setNrOfPages)
    Q_PROPERTY(int buttons READ getNrOfButtons WRITE setNrOfButtons)

public:
    explicit FNWPageHeader(QWidget *parent = nullptr);
    ~FNWPageHeader() override;

    void setActionButton(QStackedWidget *widget) override;
    void enableActionButton(bool enable) override;
    void setActionButton2(QWidget *widget) override;
    void enableActionButton2(bool enable) override;
    // Adds a frame holding the widget, which then belongs to that frame.
    void addButton(QWidget *widget) override;
    void removeAllButtons() override;
    void setCurrentPage(int page) override;
    void setNrOfPages(int pages) override;

    QString getTitle() const;
    QString getSubTitle() const;
    // The live label, for styling beyond what the header sets itself; it remains owned by the
    // widget tree.
    QLabel *getTitleWidget() const;
    QLabel *getSubtitleWidget() const;
    int getNrOfPages() const;
    void showPageIndicator(bool show);
    int getNrOfButtons() const { return m_buttons.size(); }
    // Makes empty frames, dropping existing ones if the number differs.
    void setNrOfButtons(int count);
    // Deletes the frames together with the widgets inside them.
    void clearButtonList();
    void enableButton(int index, bool enabled);

public Q_SLOTS:
    void setTitle(const QString &title) override;
    void setSubtitle(const QString &subtitle) override;

private:
    void styleLabels();

    std::unique_ptr<Ui::FNWPageHeader> m_ui;
    // In display order and without ownership; its size is the number of buttons reported.
    QList<FNWPageHeaderButton *> m_buttons;
};

#endif // FNWPAGEHEADER_H
