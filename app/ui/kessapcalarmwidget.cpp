#include "kessapcalarmwidget.h"

#include "ui_kessapcalarmwidget.h"

#include <hierarchicalheaderview.h>
#include <kessavaluesclipboardcopier.h>

#include <QSortFilterProxyModel>

namespace {

const int kExtraColumnWidth = 20;

} // namespace

KessaPCAlarmWidget::KessaPCAlarmWidget(QAbstractItemModel *model, QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui_KessaPCAlarmWidget)
    , m_headerView(nullptr)
    , m_filterModel(new QSortFilterProxyModel)
{
    m_form->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    fillFilters();

    m_headerView = new HierarchicalHeaderView(Qt::Horizontal, m_form->tblAlarms);
    m_headerView->setHighlightSections(true);
    m_headerView->setSectionsClickable(true);
    m_form->tblAlarms->setHorizontalHeader(m_headerView);

    m_filterModel->setDynamicSortFilter(true);
    m_filterModel->setSourceModel(model);

    connect(m_form->cmbAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KessaPCAlarmWidget::updateFilter);
    connect(m_form->chkFloatWindow, &QCheckBox::toggled, this, &KessaPCAlarmWidget::floatWindow);
    connect(m_form->btnClose, &QPushButton::clicked, this, &QWidget::close);

    // The header view asks the filter for the header model; the filter passes
    // the root's Qt::UserRole on to the alarm model.
    m_form->tblAlarms->setModel(m_filterModel.get());
    connect(model, &QAbstractItemModel::layoutChanged, this, &KessaPCAlarmWidget::onModelChanged);

    m_copier.reset(new KessaValuesClipboardCopier(m_filterModel.get(), nullptr));
    connect(m_form->btnCopy, &QPushButton::clicked, m_copier.get(), &KessaValuesClipboardCopier::trigger);
}

// The table goes with the widget's children, after the filter it shows.
KessaPCAlarmWidget::~KessaPCAlarmWidget()
{
    m_form->tblAlarms->setModel(nullptr);
}

// Each filter text is a type name the alarm model writes into its type column.
void KessaPCAlarmWidget::fillFilters()
{
    m_filters = {
        {QString(), tr("All")},
        {tr("Overspeed"), tr("Overspeed")},
        {tr("Sensor Out-of-range"), tr("Sensor out of range")},
        {tr("MBTB"), tr("BTB")},
        {tr("High Mica"), tr("High Mica")},
    };
    for (const KessaAlarmFilterEntry &entry : qAsConst(m_filters))
        m_form->cmbAlarmType->addItem(entry.label);
}

// A hidden window is fitted once shown: every rotation, flip or selection
// change of the plotted measurements changes the model, and measuring each
// cell's text would cost those steps more than their own work.
void KessaPCAlarmWidget::onModelChanged()
{
    if (!isVisible()) {
        m_fitWhenShown = true;
        return;
    }
    fitColumns();
}

void KessaPCAlarmWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_fitWhenShown)
        fitColumns();
}

void KessaPCAlarmWidget::fitColumns()
{
    m_fitWhenShown = false;
    QTableView *table = m_form->tblAlarms;
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    for (int column = 0; column < m_filterModel->columnCount(); ++column)
        table->setColumnWidth(column, table->columnWidth(column) + kExtraColumnWidth);
}

// Column 0 is the first shown measurement's type column: the other
// measurements' alarms do not take part.
void KessaPCAlarmWidget::updateFilter(int index)
{
    m_filterModel->setFilterKeyColumn(0);
    m_filterModel->setFilterFixedString(m_filters.value(index).filterText);
}

// Changing the flags hides the window; the modality is set while it is hidden.
void KessaPCAlarmWidget::floatWindow(bool doFloat)
{
    if (doFloat) {
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        setWindowModality(Qt::NonModal);
    } else {
        setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
        setWindowModality(Qt::ApplicationModal);
    }
    show();
}
