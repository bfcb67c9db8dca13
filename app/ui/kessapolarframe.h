#ifndef KESSAPOLARFRAME_H
#define KESSAPOLARFRAME_H

#include <QFrame>

class QBoxLayout;
class QSplitter;

// A splitter with widgets added below it; part of the program's frame set, not placed
// by the main window.
class KessaPolarFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KessaPolarFrame(QWidget *parent = nullptr);

    // Appends the widget to the layout, below the splitter.
    void addWidget(QWidget *widget);

private:
    QBoxLayout *m_layout;
    QSplitter *m_splitter;
};

#endif // KESSAPOLARFRAME_H
