#ifndef KESSAPCLANGUAGESETTINGS_H
#define KESSAPCLANGUAGESETTINGS_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class KessaLanguageManager;

namespace Ui {
class KessaPCLanguageSettings;
}

// Settings page for the program's language. A language is installed only at start-up,
// so saving a new one offers to restart the program.
class KessaPCLanguageSettings : public QWidget
{
    Q_OBJECT

public:
    // Starts a detached program with arguments; true when it started.
    using ProcessStarter = std::function<bool(const QString &program, const QStringList &arguments)>;

    explicit KessaPCLanguageSettings(QWidget *parent = nullptr);
    ~KessaPCLanguageSettings() override;

    // Replaces how the restart starts the new instance (tests); an empty one restores
    // QProcess::startDetached.
    static void setProcessStarter(ProcessStarter starter);

Q_SIGNALS:
    void needsSaving();

public Q_SLOTS:
    void save();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void languageChanged(int index);

private:
    void loadSettings();
    void fillLanguages();
    void restart();

    static ProcessStarter s_starter;

    std::unique_ptr<Ui::KessaPCLanguageSettings> m_ui;
    QString m_selectedLocale;
    KessaLanguageManager *m_languageManager;
};

#endif // KESSAPCLANGUAGESETTINGS_H
