#ifndef KESSAPOLARPLOTFRAME_H
#define KESSAPOLARPLOTFRAME_H

#include <QFrame>

#include <memory>

namespace Ui {
class KessaPolarPlotFrame;
}

// Page of the Radial tab: the polar plot above its summary table, in a vertical splitter.
class KessaPolarPlotFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KessaPolarPlotFrame(QWidget *parent = nullptr);
    ~KessaPolarPlotFrame() override;

    // Appends the widget below the ones added before.
    void addWidget(QWidget *widget);

private:
    std::unique_ptr<Ui::KessaPolarPlotFrame> m_ui;
};

#endif // KESSAPOLARPLOTFRAME_H
