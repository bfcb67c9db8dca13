/*
 * Shows the totals as text and manages the rows of items beneath them. Both total setters and the
 * metering status store their input and then call updateUI(), which rewrites all three labels from
 * the stored values. The consumption row also keeps a "+" label between neighbouring items, so
 * adding and removing there must keep items and separators alternating.
 */
#include "fnwcurrentstatusdetails.h"

#include "fnwcurrentstatusdetailsitem.h"
#include "fnwutils.h"
#include "ui_fnwcurrentstatusdetails.h"

#include <QHBoxLayout>

FNWCurrentStatusDetails::FNWCurrentStatusDetails(QWidget *parent)
    : FNWLabeledButton(parent)
    , m_ui(new Ui::FNWCurrentStatusDetails)
{
    m_ui->setupUi(this);
    QPalette palette = m_ui->line->palette();
    // White at alpha 26 of 255, about 10 percent opaque, makes a faint dividing line.
    palette.setBrush(QPalette::WindowText, QBrush(QColor(255, 255, 255, 26), Qt::SolidPattern));
    m_ui->line->setPalette(palette);
    m_consumptionLayout = createItemLayout(m_ui->widgetConsumption);
    m_productionLayout = createItemLayout(m_ui->widgetProduction);
    m_totalsLayout = createItemLayout(m_ui->widgetTotals);
    m_ui->lblConsumptionValue->setAlignment(Qt::AlignCenter);
    // Taps go through to the tile's button.
    m_ui->widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateUI();
}

FNWCurrentStatusDetails::~FNWCurrentStatusDetails() = default;

void FNWCurrentStatusDetails::addConsumptionItem(FNWCurrentStatusDetailsItem *item)
{
    // The first item gets no "+" before it; with three items the layout holds item, +, item, +,
    // item at 0 to 4.
    if (m_consumptionLayout->count() > 0) {
        auto *separator = new FNWTextLabel(m_ui->widgetConsumption);
        separator->setText(QStringLiteral("+"));
        separator->setShadow(true);
        m_consumptionLayout->addWidget(separator);
    }
    m_consumptionLayout->addWidget(item);
    m_consumptionItems.append(item);
    // An item taken out earlier was hidden then; it comes back visible.
    if (m_takenOut.removeAll(item) > 0)
        item->show();
}

void FNWCurrentStatusDetails::addProductionItem(FNWCurrentStatusDetailsItem *item)
{
    m_productionLayout->addWidget(item);
}

void FNWCurrentStatusDetails::addTotalsItem(FNWCurrentStatusDetailsItem *item)
{
    m_totalsLayout->addWidget(item);
}

void FNWCurrentStatusDetails::deleteConsumptionItem(FNWCurrentStatusDetailsItem *item)
{
    // Once off this list the item no longer follows setMeteringStatus().
    m_consumptionItems.removeAll(item);
    const int index = m_consumptionLayout->indexOf(item);
    if (index < 0)
        return;
    m_consumptionLayout->removeWidget(item);
    // Out of the layout it would stay painted at its old place, over its neighbours.
    item->hide();
    // Remembered so that addConsumptionItem() knows to show it again; the QPointer turns null if
    // the owner deletes the item meanwhile.
    m_takenOut.append(item);
    // Taking out the item at 2 removes the "+" before it, at 1. Taking out the first item removes
    // the "+" that followed it, which has moved up to 0 because the item has already left the
    // layout.
    if (index > 0)
        removeSeparatorAt(index - 1);
    else
        removeSeparatorAt(0);
}

void FNWCurrentStatusDetails::setMeteringStatus(bool ok)
{
    // Passes the status to the consumption items only; production items keep showing their values.
    m_meteringStatus = ok;
    for (FNWCurrentStatusDetailsItem *item : qAsConst(m_consumptionItems))
        item->setValid(ok);
    updateUI();
}

void FNWCurrentStatusDetails::updateUI()
{
    if (m_meteringStatus) {
        m_ui->lblConsumptionValue->setText(FNWUtils::wattToStringAutoScale(m_totalConsumption));
        // Grid power is what production doesn't cover: 500 W used and 1200 W produced gives -700
        // W. It depends on consumption, so without metering it is unknown too.
        m_ui->lblPowerGridValue->setText(
            FNWUtils::wattToStringAutoScale(m_totalConsumption - m_totalProduction));
    } else {
        m_ui->lblConsumptionValue->setText(QStringLiteral("?"));
        m_ui->lblPowerGridValue->setText(QStringLiteral("?"));
    }
    m_ui->lblProductionValue->setText(FNWUtils::wattToStringAutoScale(m_totalProduction));
}

void FNWCurrentStatusDetails::setTotalConsumptionValue(double watt)
{
    // Stored even while metering is off, so the latest total appears as soon as the status is good
    // again.
    m_totalConsumption = watt;
    updateUI();
}

void FNWCurrentStatusDetails::setTotalProductionValue(double watt)
{
    m_totalProduction = watt;
    updateUI();
}

QHBoxLayout *FNWCurrentStatusDetails::createItemLayout(QWidget *container)
{
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return layout;
}

void FNWCurrentStatusDetails::removeSeparatorAt(int index)
{
    QLayoutItem *entry = m_consumptionLayout->itemAt(index);
    // The cast makes sure that only a "+" label is deleted, never an item. After the last item has
    // gone there is no entry at 0 and nothing happens.
    auto *separator = entry ? qobject_cast<FNWTextLabel *>(entry->widget()) : nullptr;
    if (!separator)
        return;
    m_consumptionLayout->removeWidget(separator);
    delete separator;
}
