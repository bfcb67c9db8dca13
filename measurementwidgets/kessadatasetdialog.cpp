#include "kessadatasetdialog.h"
#include "kessawidgetslog.h"

#include "kessafileiconprovider.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QListView>
#include <QTreeView>

namespace {

// True for a folder on a local drive. Network paths never count.
bool isOnLocalDrive(const QString &path)
{
#ifdef Q_OS_WIN
    return path.contains(QLatin1Char(':'));
#else
    return QDir::isAbsolutePath(path);
#endif
}

// Owns the dialog's icon provider. The dialog's file-system model asks the provider
// for icons from its own thread, so the provider must outlive that model: the owner
// is a child of the dialog placed after the model, and children go in order.
// When the dialog makes its widgets only later (a native dialog switched off after
// construction), the provider is handed to the new model when the dialog is shown.
class IconProviderOwner : public QObject
{
public:
    explicit IconProviderOwner(QFileDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        dialog->setIconProvider(&m_provider);
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show
            && m_dialog->iconProvider() != &m_provider) {
            setParent(nullptr);
            setParent(m_dialog);
            m_dialog->setIconProvider(&m_provider);
        }
        return false;
    }

private:
    QFileDialog *m_dialog;
    KessaFileIconProvider m_provider;
};

} // namespace

KessaDataSetDialog::KessaDataSetDialog(QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(parent, flags)
{
    init();
}

KessaDataSetDialog::KessaDataSetDialog(QWidget *parent, const QString &caption,
                                       const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    init();
}

KessaDataSetDialog::~KessaDataSetDialog() = default;

void KessaDataSetDialog::init()
{
    connect(this, &QFileDialog::directoryEntered, this, &KessaDataSetDialog::slotDirectoryEntered);
    connect(this, &QFileDialog::fileSelected, this, &KessaDataSetDialog::slotFileSelected);

    new IconProviderOwner(this);

    if (QListView *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QTreeView *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void KessaDataSetDialog::slotDirectoryEntered(const QString &path)
{
    // A folder with sub-folders is browsed on; one without is a data set.
    if (path.isEmpty())
        return;
    const QDir folder(path);
    if (!folder.entryList(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot).isEmpty())
        return;
    if (!isOnLocalDrive(path))
        return;

    selectFile(path + QLatin1Char('/'));
    // done() rather than accept(): accept() would check the typed name again.
    done(QDialog::Accepted);
}

void KessaDataSetDialog::slotFileSelected(const QString &path)
{
    qCDebug(lcKessaWidgets) << "File selected: " << path;
}
