#ifndef FNWHISTOGRAMBUTTON_H
#define FNWHISTOGRAMBUTTON_H

#include "qdfenwawidgets_export.h"

#include <QWidget>

#include <memory>

class FNWHistogram;
class QHBoxLayout;
class Ui_FNWHistogramButton;

// Tile showing a histogram inside a large kit button, with a title above it.
class QD_FENWAWIDGETS_EXPORT FNWHistogramButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)

public:
    explicit FNWHistogramButton(QWidget *parent = nullptr);
    ~FNWHistogramButton() override;

    void setHistogram(FNWHistogram *histogram);
    QString getTitle() const;
    void setTitle(const QString &title);

Q_SIGNALS:
    void clicked();

private:
    std::unique_ptr<Ui_FNWHistogramButton> m_ui;
    QHBoxLayout *m_buttonLayout;
};

#endif // FNWHISTOGRAMBUTTON_H
