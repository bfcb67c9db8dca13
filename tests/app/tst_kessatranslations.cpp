#include "kessatest.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry
{
    QString translation;
    bool finished = false;
};

// "context|source|comment" of every message of a .ts file.
using Entries = QHash<QString, Entry>;

QString keyOf(const QString &context, const QString &source, const QString &comment)
{
    return context + QLatin1Char('|') + source + QLatin1Char('|') + comment;
}

// Reads a .ts file; a translation counts as finished when it is neither marked
// unfinished, obsolete nor vanished and is not empty (all forms of a plural).
bool readTs(const QString &path, Entries *entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                entry = Entry();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                entry.finished = type.isEmpty();
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                entry.finished = entry.finished && !entry.translation.isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries->insert(keyOf(context, source, comment), entry);
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

QString translationFile(const QString &language)
{
    return QStringLiteral(KESSA_SOURCE_ROOT "/app/translations/kessa14-pc_%1.ts").arg(language);
}

} // namespace

// Every text of the program's sources, as lupdate finds it, has a finished German entry
// and its English one; the texts that stay English on purpose are not translated.
class tst_KessaTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void englishOnPurposeStaysEnglish_data();
    void englishOnPurposeStaysEnglish();

private:
    Entries m_sources;
};

void tst_KessaTranslations::initTestCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("sources.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-no-obsolete")};
    // The folders whose texts the program shows; the touch kit's Dutch pages are not among them.
    for (const char *folder : {"app", "measurement", "measurementwidgets", "plotkit", "polarkit", "substitutes"})
        arguments << QStringLiteral(KESSA_SOURCE_ROOT "/") + QLatin1String(folder);
    arguments << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KESSA_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString error;
    QVERIFY2(readTs(ts, &m_sources, &error), qPrintable(error));
    // The program has a few hundred texts; an empty scan would prove nothing.
    QVERIFY(m_sources.size() > 100);
}

void tst_KessaTranslations::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("English") << QStringLiteral("en");
}

void tst_KessaTranslations::everySourceTextIsTranslated()
{
    QFETCH(QString, language);
    Entries translated;
    QString error;
    QVERIFY2(readTs(translationFile(language), &translated, &error), qPrintable(error));
    QStringList missing;
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        const Entry entry = translated.value(it.key());
        if (!entry.finished)
            missing << it.key();
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no finished entry in kessa14-pc_%1.ts for:\n")
                                               .arg(language)
                                           + missing.join(QLatin1Char('\n'))));
}

void tst_KessaTranslations::englishOnPurposeStaysEnglish_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // The question after creating a measurement, the machine types of that dialog and
    // the About form's version line read the same in every language.
    QTest::newRow("new-measurement question")
        << QStringLiteral("KessaPCCreateNewMeasurementDialog")
        << QStringLiteral("New measurement created, do you want to open the new measurement?.");
    QTest::newRow("Commutator") << QStringLiteral("KessaPCCreateNewMeasurementDialog") << QStringLiteral("Commutator");
    QTest::newRow("Slip Ring") << QStringLiteral("KessaPCCreateNewMeasurementDialog") << QStringLiteral("Slip Ring");
    QTest::newRow("version") << QStringLiteral("KessaPCAbout") << QStringLiteral("Version: %1 (%2)");
}

void tst_KessaTranslations::englishOnPurposeStaysEnglish()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    Entries german;
    QString error;
    QVERIFY2(readTs(translationFile(QStringLiteral("de")), &german, &error), qPrintable(error));
    // Made translatable after all, or carried in the file: German reads it in English.
    const QString key = keyOf(context, source, QString());
    if (m_sources.contains(key) || german.contains(key))
        QCOMPARE(german.value(key).translation, source);
}

KESSA_TEST_MAIN(tst_KessaTranslations)
#include "tst_kessatranslations.moc"
