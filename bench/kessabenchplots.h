#ifndef KESSABENCHPLOTS_H
#define KESSABENCHPLOTS_H

// Cases 4 and 5: a replot of the linear and of the polar measurement plot with
// ten bar curves into an offscreen 1600 x 900 image, against drawing the very
// polygons the bar curves produce with one QPainter::drawPolyline per curve
// into the same image.
class KessaBenchPlots
{
public:
    static bool linear(int rounds);
    static bool polar(int rounds);
};

#endif // KESSABENCHPLOTS_H
