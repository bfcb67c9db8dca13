#ifndef KESSAPCUNITSETTINGS_H
#define KESSAPCUNITSETTINGS_H

#include <QWidget>

#include <memory>

namespace Ui {
class KessaPCUnitSettings;
}

// Settings page for the unit system the program starts with. Saving also switches
// the running program to it at once.
class KessaPCUnitSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KessaPCUnitSettings(QWidget *parent = nullptr);
    ~KessaPCUnitSettings() override;

Q_SIGNALS:
    void needsSaving();

public Q_SLOTS:
    void save();
    void onEmpericalToggled(bool toggled);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadSettings();
    void showSettings();

    std::unique_ptr<Ui::KessaPCUnitSettings> m_ui;
    bool m_imperial = false;
};

#endif // KESSAPCUNITSETTINGS_H
