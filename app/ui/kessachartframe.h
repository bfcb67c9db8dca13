#ifndef KESSACHARTFRAME_H
#define KESSACHARTFRAME_H

#include <QFrame>

#include <memory>

namespace Ui {
class KessaChartFrame;
}

// Page of the Chart tab: the linear plot above its summary table, in a vertical splitter.
class KessaChartFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KessaChartFrame(QWidget *parent = nullptr);
    ~KessaChartFrame() override;

    // Appends the widget below the ones added before.
    void addWidget(QWidget *widget);

private:
    std::unique_ptr<Ui::KessaChartFrame> m_ui;
};

#endif // KESSACHARTFRAME_H
