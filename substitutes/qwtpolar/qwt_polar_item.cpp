/*
 * Keeps the state common to plot items and ties an item to its plot. attach() stores the plot
 * pointer and has the plot's attachItem() update the item list, so both sides change together. A
 * setter compares first and calls itemChanged() for a real change, which counts the revision up
 * and lets the plot refresh itself.
 */
#include "qwt_polar_item.h"

#include "qwt_polar_plot.h"

class QwtPolarItem::PrivateData
{
public:
    QwtPolarPlot *plot = nullptr;
    bool isVisible = true;
    QwtPolarItem::ItemAttributes attributes;
    double z = 0.0;
    QwtText title;
    quint64 revision = 0;
};

QwtPolarItem::QwtPolarItem(const QwtText &title)
    : d_data(new PrivateData)
{
    d_data->title = title;
}

QwtPolarItem::~QwtPolarItem()
{
    // Must come before the delete, as attach() reads d_data. It takes the item out of the plot's
    // list; if detachItems() has done so already, the plot is null and this returns at once.
    attach(nullptr);
    delete d_data;
}

void QwtPolarItem::attach(QwtPolarPlot *plot)
{
    if (plot == d_data->plot)
        return;

    if (d_data->plot)
        d_data->plot->attachItem(this, false);

    d_data->plot = plot;

    if (d_data->plot)
        d_data->plot->attachItem(this, true);
}

void QwtPolarItem::detach()
{
    attach(nullptr);
}

QwtPolarPlot *QwtPolarItem::plot() const
{
    return d_data->plot;
}

void QwtPolarItem::setTitle(const QString &title)
{
    setTitle(QwtText(title));
}

void QwtPolarItem::setTitle(const QwtText &title)
{
    if (d_data->title != title) {
        d_data->title = title;
        itemChanged();
    }
}

const QwtText &QwtPolarItem::title() const
{
    return d_data->title;
}

void QwtPolarItem::setItemAttribute(ItemAttribute attribute, bool on)
{
    if (testItemAttribute(attribute) != on) {
        d_data->attributes.setFlag(attribute, on);
        itemChanged();
    }
}

bool QwtPolarItem::testItemAttribute(ItemAttribute attribute) const
{
    return d_data->attributes.testFlag(attribute);
}

void QwtPolarItem::setZ(double z)
{
    if (d_data->z != z) {
        // The plot keeps its items sorted by z: re-insert at the new place.
        QwtPolarPlot *plot = d_data->plot;
        // The item leaves the list under its old z, because attachItem() finds the place by binary
        // search and needs the items still listed to be in order.
        if (plot)
            plot->attachItem(this, false);
        d_data->z = z;
        if (plot)
            plot->attachItem(this, true);
        itemChanged();
    }
}

double QwtPolarItem::z() const
{
    return d_data->z;
}

void QwtPolarItem::show()
{
    setVisible(true);
}

void QwtPolarItem::hide()
{
    setVisible(false);
}

void QwtPolarItem::setVisible(bool on)
{
    if (on != d_data->isVisible) {
        d_data->isVisible = on;
        itemChanged();
    }
}

bool QwtPolarItem::isVisible() const
{
    return d_data->isVisible;
}

void QwtPolarItem::itemChanged()
{
    // Counts without a plot too. layerKey() writes this number, so a change to a visible grid in
    // the layer gives a different key.
    ++d_data->revision;
    if (d_data->plot)
        d_data->plot->autoRefresh();
}

quint64 QwtPolarItem::revision() const
{
    return d_data->revision;
}

int QwtPolarItem::rtti() const
{
    return Rtti_PolarItem;
}

QwtInterval QwtPolarItem::boundingInterval(int) const
{
    return QwtInterval();
}

void QwtPolarItem::updateScaleDiv(const QwtScaleDiv &, const QwtScaleDiv &, const QwtInterval &)
{
}

int QwtPolarItem::marginHint() const
{
    return 0;
}
