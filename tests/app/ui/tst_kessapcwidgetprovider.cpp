#include "kessapcwidgetprovider.h"

#include "kessapcsettingsdialog.h"

#include "kessatest.h"
#include "temporarysettings.h"

#include <memory>

class tst_KessaPCWidgetProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsDialogIsNewEachTime();
};

void tst_KessaPCWidgetProvider::settingsDialogIsNewEachTime()
{
    TemporarySettings settings;
    KessaPCWidgetProvider provider(nullptr, nullptr);
    std::unique_ptr<QDialog> first(provider.createSettingsDialog(nullptr));
    std::unique_ptr<QDialog> second(provider.createSettingsDialog(nullptr));
    QVERIFY(qobject_cast<KessaPCSettings *>(first.get()));
    QVERIFY(qobject_cast<KessaPCSettings *>(second.get()));
    QVERIFY(first != second);
    QVERIFY(!first->parent());
}

KESSA_TEST_MAIN(tst_KessaPCWidgetProvider)
#include "tst_kessapcwidgetprovider.moc"
