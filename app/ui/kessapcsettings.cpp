/*
 * Keeps the settings pages in a stack, offers them through a list of icons and saves them all
 * together. A page reports an edit through needsSaving(), which marks the dialog as changed and
 * enables Save. doSave() emits save() to all pages and then checks whether the settings could be
 * written. List entries and pages are matched by position alone.
 */
#include "kessapcsettings.h"

#include "kessapcimportsettings.h"
#include "kessapclanguagesettings.h"
#include "kessapcunitsettings.h"

#include <kessapcmessagebox.h>

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QSize kIconSize(96, 84);
const int kListWidth = 128;
// Serves both as the gap around the list's entries, which fitPageListToItems() counts in, and as
// the gap above the buttons.
const int kSpacing = 12;
} // namespace

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaPCSettings::KessaPCSettings(QWidget *parent)
    : QDialog(parent)
    , m_pageList(new QListWidget(this))
    , m_pageStack(new QStackedWidget(this))
    , m_saveButton(new QPushButton(tr("Save"), this))
{
    initResources();
    setWindowIcon(QIcon(QStringLiteral(":/kessa14pc/graphics/icons/gear_64.png")));
    setWindowModality(Qt::ApplicationModal);
    m_pageList->setViewMode(QListView::IconMode);
    m_pageList->setIconSize(kIconSize);
    // In icon mode the user could otherwise drag the entries about.
    m_pageList->setMovement(QListView::Static);
    m_pageList->setMaximumWidth(kListWidth);
    m_pageList->setSpacing(kSpacing);

    // The order must match that of the addListItem() calls below: row 0 import, row 1 units, row 2
    // language.
    addPage<KessaPCImportSettings>();
    addPage<KessaPCUnitSettings>();
    addPage<KessaPCLanguageSettings>();

    auto *closeButton = new QPushButton(tr("Close"), this);
    m_saveButton->setEnabled(false);

    addListItem(QStringLiteral(":/kessa14pc/graphics/icons/folder_64.png"), tr("Import folder"));
    addListItem(QStringLiteral(":/kessa14pc/graphics/icons/graph_big.png"), tr("Units"));
    addListItem(QStringLiteral(":/kessa14pc/graphics/icons/world_64.png"), tr("Language"));
    fitPageListToItems();
    // Connected before row 0 is chosen, so that the first choice also goes through changePage().
    connect(m_pageList, &QListWidget::currentItemChanged, this, &KessaPCSettings::changePage);
    m_pageList->setCurrentRow(0);

    connect(closeButton, &QPushButton::clicked, this, &KessaPCSettings::doClose);
    connect(m_saveButton, &QPushButton::clicked, this, &KessaPCSettings::doSave);
    setUpLayout(closeButton);
    setWindowTitle(tr("Settings"));
}

KessaPCSettings::~KessaPCSettings() = default;

template <typename Page>
void KessaPCSettings::addPage()
{
    // Created without a parent; the stack takes ownership when the page is added.
    auto *page = new Page(nullptr);
    connect(page, &Page::needsSaving, this, &KessaPCSettings::needsSaving, Qt::DirectConnection);
    // A direct connection runs the page's save() inside the emit. doSave() relies on this, as it
    // reads the outcome right afterwards.
    connect(this, &KessaPCSettings::save, page, &Page::save, Qt::DirectConnection);
    m_pageStack->addWidget(page);
}

void KessaPCSettings::addListItem(const QString &icon, const QString &caption)
{
    auto *item = new QListWidgetItem(QIcon(icon), caption, m_pageList);
    item->setTextAlignment(Qt::AlignHCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// The pages are shorter than their three entries, and a layout may give the list
// less than its width: it would scroll and hide the last page's entry below its edge.
// At its full width the entries need no sideways scrolling.
void KessaPCSettings::fitPageListToItems()
{
    // Needs the entries, icon size and spacing to be set already. With a frame of 1 and three
    // entries 100 high, the sum is 2 + 12 + 3 * 112 = 350.
    int height = 2 * m_pageList->frameWidth() + kSpacing;
    for (int row = 0; row < m_pageList->count(); ++row)
        height += m_pageList->sizeHintForIndex(m_pageList->model()->index(row, 0)).height() + kSpacing;
    // The minimum width equals the maximum set in the constructor, which fixes the list's width.
    m_pageList->setMinimumSize(kListWidth, height);
    m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KessaPCSettings::setUpLayout(QPushButton *closeButton)
{
    // Extra width goes to the page stack, extra height to the stretch above the buttons.
    auto *pages = new QHBoxLayout;
    pages->addWidget(m_pageList, 0);
    pages->addWidget(m_pageStack, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(closeButton);
    auto *main = new QVBoxLayout;
    main->addLayout(pages);
    main->addStretch(1);
    main->addSpacing(kSpacing);
    main->addLayout(buttons);
    setLayout(main);
}

void KessaPCSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

void KessaPCSettings::selectSettingsPage(int page)
{
    m_pageStack->setCurrentIndex(page);
}

void KessaPCSettings::doClose()
{
    // Without unsaved changes there is no question. If saving fails, its warning comes first, and
    // the dialog then closes as it does after either answer.
    if (m_changed) {
        if (kessaMessageBox(QMessageBox::Question, tr("Save changes?"), tr("Do you want to save the changes you made?"),
                            QMessageBox::Yes | QMessageBox::No, this)
            == QMessageBox::Yes)
            doSave();
    }
    close();
}

void KessaPCSettings::doSave()
{
    // Held over the pages' saves, so that what they could not write stays unsaved in
    // it (the pages' own settings objects come and go), and its sync tries it again.
    QSettings settings;
    Q_EMIT save();
    // Writes what is still pending and updates the status, so the status has to be read after it.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        kessaMessageBox(QMessageBox::Warning, tr("Settings not saved"),
                        tr("The settings could not be saved to \"%1\".")
                            .arg(QDir::toNativeSeparators(settings.fileName())),
                        QMessageBox::Ok, this);
        // Leaves the changed mark and the enabled Save button as they are, so the user can try
        // again.
        return;
    }
    m_changed = false;
    m_saveButton->setEnabled(false);
}

void KessaPCSettings::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // The list reports a null current entry when it loses its selection; the previous entry's row
    // then keeps the page where it was.
    m_pageStack->setCurrentIndex(m_pageList->row(current ? current : previous));
}

void KessaPCSettings::needsSaving()
{
    // Cleared again only by a doSave() that meets no access error.
    m_changed = true;
    m_saveButton->setEnabled(true);
}
