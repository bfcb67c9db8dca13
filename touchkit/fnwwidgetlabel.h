/*
 * Declares a thin widget around a generated form, exposing just the title.
 */
#ifndef FNWWIDGETLABEL_H
#define FNWWIDGETLABEL_H

#include "qdfenwawidgets_export.h"

#include <QWidget>

#include <memory>

namespace Ui {
class FNWWidgetLabel;
}

// A shadowed title line shown above other widgets.
class QD_FENWAWIDGETS_EXPORT FNWWidgetLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

public:
    explicit FNWWidgetLabel(QWidget *parent = nullptr);
    // Defined in the source file, where the form class is complete, as the unique_ptr requires.
    ~FNWWidgetLabel() override;

    QString getTitle() const;
    void setTitle(const QString &title);

private:
    std::unique_ptr<Ui::FNWWidgetLabel> m_ui;
};

#endif // FNWWIDGETLABEL_H
