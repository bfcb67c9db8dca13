#ifndef KESSABENCHDATA_H
#define KESSABENCHDATA_H

#include <QString>

// Case 6: the data side. A data set loading the reading case's folder against
// the reader in a loop, a reload of the unchanged folder against listing it
// alike, and a shape-mode replot of a plotted measurement against the
// polylines of the same points.
class KessaBenchData
{
public:
    // Returns whether the goals hold.
    static bool run(const QString &workFolder, int files, int rounds);

private:
    static bool loading(const QString &folder, const QStringList &paths, int rounds);
    static bool shapeReplot(int rounds);
};

#endif // KESSABENCHDATA_H
