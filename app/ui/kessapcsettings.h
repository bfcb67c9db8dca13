#ifndef KESSAPCSETTINGS_H
#define KESSAPCSETTINGS_H

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

// The "Settings" dialog: a column of page icons and the chosen page. Save stores every
// page; Close offers to save unsaved changes first. The pages keep their own settings.
class KessaPCSettings : public QDialog
{
    Q_OBJECT

public:
    explicit KessaPCSettings(QWidget *parent = nullptr);
    ~KessaPCSettings() override;

Q_SIGNALS:
    void save();

public Q_SLOTS:
    void selectSettingsPage(int page);
    void doClose();
    void doSave();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void needsSaving();

private:
    template <typename Page>
    void addPage();
    void addListItem(const QString &icon, const QString &caption);
    void fitPageListToItems();
    void setUpLayout(QPushButton *closeButton);

    QListWidget *m_pageList;
    QStackedWidget *m_pageStack;
    QPushButton *m_saveButton;
    bool m_changed = false;
};

#endif // KESSAPCSETTINGS_H
