#ifndef KESSAPCIMPORTSETTINGS_H
#define KESSAPCIMPORTSETTINGS_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class KessaPCImportSettings;
}

// Settings page for the import folder: imports, downloads and uploads use it.
class KessaPCImportSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KessaPCImportSettings(QWidget *parent = nullptr);
    ~KessaPCImportSettings() override;

Q_SIGNALS:
    void needsSaving();

public Q_SLOTS:
    void save();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void changeImportFolder();

private:
    QString loadImportDir() const;
    void loadSettings();
    bool setImportFolder(const QString &path);
    // Runs one folder dialog; true when the choice is done (chosen or cancelled).
    bool chooseFolder();

    std::unique_ptr<Ui::KessaPCImportSettings> m_ui;
    QString m_importDir;
};

#endif // KESSAPCIMPORTSETTINGS_H
