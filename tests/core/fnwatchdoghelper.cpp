// Runs a watchdog with short periods and blocks its event loop for a while:
//   fnwatchdoghelper <name> <trigger ms> <check ms> <block ms> <run ms after the block>
#include "fnapplicationwatchdog.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    FNApplicationWatchdog watchdog(args.at(1), args.at(2).toInt(), args.at(3).toInt());
    watchdog.start();
    const int block = args.at(4).toInt();
    const int runAfter = args.at(5).toInt();
    // Let the first check find the file, then stop serving the event loop.
    QTimer::singleShot(args.at(3).toInt() + 50, &app, [block] { QThread::msleep(block); });
    QTimer::singleShot(args.at(3).toInt() + 50 + runAfter, &app, &QCoreApplication::quit);
    return app.exec();
}
