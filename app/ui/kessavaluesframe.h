#ifndef KESSAVALUESFRAME_H
#define KESSAVALUESFRAME_H

#include <QFrame>

#include <memory>

namespace Ui {
class KessaValuesFrame;
}

// A framed column view; part of the program's frame set, not placed by the main window.
class KessaValuesFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KessaValuesFrame(QWidget *parent = nullptr);
    ~KessaValuesFrame() override;

private:
    std::unique_ptr<Ui::KessaValuesFrame> m_ui;
};

#endif // KESSAVALUESFRAME_H
