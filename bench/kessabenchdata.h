#ifndef KESSABENCHDATA_H
#define KESSABENCHDATA_H

#include <QString>

// Case 6: the data side. A data set loading the reading case's folder against
// the reader in a loop, a reload of the unchanged folder against listing it
// alike, the shape curve zoomed, panned and rotated against the polyline of
// the points each view shows, the same moved with the mouse against a plain
// curve, and its replot of an unchanged view.
class KessaBenchData
{
public:
    // Returns whether the goals hold.
    static bool run(const QString &workFolder, int files, int rounds);
    // The shape curve as the user moves it, at 98,544 and 998,544 points.
    static bool shape(int rounds);

private:
    static bool loading(const QString &folder, const QStringList &paths, int rounds);
    static bool shapeReplot(int rounds);
    static bool shapeSequence(int samples, int rounds);
    // The same curve moved with the mouse on the program's plot, against a
    // plain curve on an identical plot.
    static bool shapeMouse(int samples, double thickness, int rounds);
};

#endif // KESSABENCHDATA_H
