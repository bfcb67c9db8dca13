#ifndef KESSAPLOTCLIPBOARDCOPIER_H
#define KESSAPLOTCLIPBOARDCOPIER_H

#include <QObject>

class QWidget;

// Puts a picture of one plot widget on the clipboard.
class KessaPlotClipboardCopier : public QObject
{
    Q_OBJECT

public:
    KessaPlotClipboardCopier();
    explicit KessaPlotClipboardCopier(QWidget *widget);
    ~KessaPlotClipboardCopier() override;

    void setWidget(QWidget *widget);

public Q_SLOTS:
    void trigger();

private:
    QWidget *m_widget = nullptr; // not owned
};

#endif // KESSAPLOTCLIPBOARDCOPIER_H
