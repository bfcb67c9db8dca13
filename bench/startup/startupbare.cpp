// The start-up case's reference: a bare Qt program that shows a QMainWindow,
// maximised like the program's, with the menus the program's probe wrote
// (the file named by the first argument).
#include "kessabenchfirstframe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    KessaBenchFirstFrame::install();
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc < 2 || !KessaBenchFirstFrame::buildMenus(QString::fromLocal8Bit(argv[1]), window))
        return 1;
    window.showMaximized();
    return app.exec();
}
