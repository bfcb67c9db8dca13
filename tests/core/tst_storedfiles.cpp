// Files as the library wrote them before the XML value escape and the Latin-1
// checks (tests/data/core/stored): they read as they did then.
#include "fnsettingsmanager.h"
#include "fnsettingsmanagerxml.h"
#include "fnusermanagement.h"
#include "logger.h"
#include "securepassword.h"

#include "kessatest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Evaluated before main() has created the application object. The trailing slash lets file names
// be appended directly.
const QString kStored = kessaTestData(QStringLiteral("core/stored/"));

// The settings of the stored files, as text.
QMap<QString, QString> storedSettings()
{
    // Serves both as the expected content of the two settings files and as the input for
    // xmlWrittenAsBefore(), so an entry can't change without the stored files. The keys "a" and
    // "plain/empty" are left out because the INI and XML forms differ there. The last character of
    // "plain/unicode" lies beyond 16 bits and takes two QChars.
    return {
        {"Language", "de"},
        {"DefaultUnits", "1"},
        {"GraphLineThickness", "2.5"},
        {"ImportDir", QString::fromUtf8("C:\\Users\\Jörg\\Documents\\Tovrin")},
        {"plain/text", "Hello, world"},
        {"plain/markup", "a < b && c > d \"quoted\" 'single'"},
        {"plain/lines", "first line\nsecond line\n\tindented"},
        {"plain/padded", "  leading and trailing  "},
        {"plain/unicode", QString::fromUtf8("Grüße, 日本語, Ελληνικά, \xF0\x9F\x98\x80")},
        {"plain/latin1", QString::fromUtf8("äöüß ÄÖÜ ¡¿ ©®")},
        {"numbers/negative", "-42"},
        {"numbers/big", "1234567890123"},
        {"numbers/real", "0.1"},
        {"list/size", "2"},
        {"list/1/name", "first"},
        {"list/2/name", "second"},
        {"list/10/name", "tenth"},
        {"_under/_x", "underscore kept"},
        {"odd names/with space", "encoded key"},
        {"odd names/-dash", "dash"},
        {"odd names/a:colon", "colon"},
        {"odd names/Straße", "non-ascii key"},
        {"a/b", "child"},
    };
}

// Gives the test a copy it may write to, so that the stored file stays as it is. The copy lives as
// long as dir does.
QString copyOf(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::copy(kStored + name, path);
    // QFile::copy() takes the permissions along, so a copy from a read-only source tree would be
    // read-only too.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Returns each result row as one string with its columns joined by '|', or an empty list if the
// file can't be opened.
QStringList rows(const QString &path, const QString &statement)
{
    const QString connection = QStringLiteral("tst_storedfiles");
    QStringList result;
    {
        // The handle and the query end with this inner block, since the connection must be out of
        // use when removeDatabase() runs.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec(statement);
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields << query.value(i).toString();
                result << fields.join('|');
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

class tst_StoredFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void settings_data();
    void settings();
    void xmlWrittenAsBefore();
    void usersAndGroups();
    void eventLog();
};

// The logger's file lies beside the test program, not in a temporary folder, so it has to be
// removed by hand, after the logger has let go of it.
void tst_StoredFiles::cleanup()
{
    Logger::destroy();
    QFile::remove(QCoreApplication::applicationDirPath() + "/log.db");
}

void tst_StoredFiles::settings_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("ini") << "settings.ini";
    QTest::newRow("xml") << "settings.xml";
}

void tst_StoredFiles::settings()
{
    QFETCH(QString, file);
    // Declared before the manager and so destroyed after it: the folder is still there if the
    // manager writes when it goes.
    QTemporaryDir dir;
    const QString path = copyOf(dir, file);
    std::unique_ptr<FNSettingsManager> manager(file.endsWith(".xml")
                                                   ? new FNSettingsManagerXML(path, false)
                                                   : new FNSettingsManager(path, false));
    const QMap<QString, QString> expected = storedSettings();
    // This loop finds missing or changed values; the comparison of the key lists below finds keys
    // that shouldn't be there.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(manager->value(it.key()).toString(), it.value());
    QStringList keys = manager->allKeys();
    keys.removeAll("a");           // the INI form keeps the value that XML drops
    keys.removeAll("plain/empty"); // written empty; the XML form reads it as absent
    // The two formats may list their keys in different orders, and only the set of keys matters.
    keys.sort();
    QStringList expectedKeys = expected.keys();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
}

// The box reads these files with the same library: the writer must still make the same bytes.
void tst_StoredFiles::xmlWrittenAsBefore()
{
    // The map sorts by key, so the order of the inserts doesn't affect the bytes written.
    QSettings::SettingsMap map;
    const QMap<QString, QString> values = storedSettings();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        map.insert(it.key(), it.value());
    // The stored file was written with these two entries as well, so the writer has to meet them
    // again: a value whose key also has a child, and an empty value.
    map.insert("a", "shadowed by a/b");
    map.insert("plain/empty", "");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FNSettingsManagerXML::writeXmlFile(buffer, map);
    QFile stored(kStored + "settings.xml");
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Compares raw bytes, so a different indent, line end or escape fails even if it would read
    // back the same.
    QCOMPARE(buffer.data(), stored.readAll());
}

void tst_StoredFiles::usersAndGroups()
{
    QTemporaryDir dir;
    // Works on a copy because userChangePassword() below changes the database.
    FNUserManagement users(nullptr, copyOf(dir, "users.db"));
    // Logs in as a client does: fetch the user's two salts, hash the password with them, and hand
    // over only the hash. If getCredentials() fails, loginUser() isn't called.
    const auto login = [&users](const QString &name, const QString &password) {
        QString salt1;
        QString salt2;
        return users.getCredentials(name, salt1, salt2)
               && users.loginUser(name, SecurePassword::generateHashedPasswordHex(password, salt1, salt2));
    };
    QStringList names;
    for (const FNUserRecord &user : users.userList())
        names << user.name + "|" + user.description;
    QCOMPARE(names, QStringList({"admin|Administrator", QString::fromUtf8("Jörg|Latin-1 name"),
                                 "service|No password set yet",
                                 "tanaka|Stored with a password outside Latin-1"}));
    QVERIFY(login("admin", "secret"));
    QVERIFY(!login("admin", "Secret"));
    QVERIFY(login(QString::fromUtf8("Jörg"), QString::fromUtf8("pässwörd")));
    // The password has Latin-1 letters only, which are hashed as themselves, so the form with
    // question marks must not match.
    QVERIFY(!login(QString::fromUtf8("Jörg"), "p?ssw?rd"));
    QVERIFY(!login("service", ""));
    // Stored before passwords outside Latin-1 were refused: it still logs in, and,
    // until its password is set again, so does every password of its 8-bit form.
    QVERIFY(login("tanaka", QString::fromUtf8("日本語")));
    QVERIFY(login("tanaka", QString::fromUtf8("中文字")));
    QVERIFY(users.userChangePassword("tanaka", "neu"));
    QVERIFY(!login("tanaka", QString::fromUtf8("日本語")));
    QVERIFY(login("tanaka", "neu"));

    QStringList groups;
    // The first arg() call fills %1 and %2 in one pass, so a percent sign in a name can't disturb
    // the description. loginRequired comes out as 1 or 0.
    for (const FNGroupRecord &group : users.groupList())
        groups << QString("%1|%2|%3|%4").arg(group.name, group.description).arg(group.pincode).arg(group.loginRequired);
    // The groups aren't in alphabetical order, so the comparison also fixes the order in which
    // groupList() returns them.
    QCOMPARE(groups, QStringList({"admins|May change everything|1234|1", "operators|Measure|777|0",
                                  "guests|Look only|9999999|0"}));
    QVERIFY(users.groupContainsUser("admins", "admin"));
    QVERIFY(users.groupContainsUser("operators", QString::fromUtf8("Jörg")));
    QVERIFY(users.groupContainsUser("operators", "tanaka"));
    QVERIFY(!users.groupContainsUser("admins", "tanaka"));
    QStringList found;
    QVERIFY(users.loginGroup(1234, found));
    // 10000777 is the stored pincode 777 plus 10000000 and still has to find "operators". The call
    // adds to the list and keeps "admins" from the call before.
    QVERIFY(users.loginGroup(10000777, found));
    QCOMPARE(found, QStringList({"admins", "operators"}));
}

void tst_StoredFiles::eventLog()
{
    const QString path = QCoreApplication::applicationDirPath() + "/log.db";
    // QFile::copy() doesn't overwrite, so a file left by an earlier run would make the next line
    // fail.
    QFile::remove(path);
    QVERIFY(QFile::copy(kStored + "log.db", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QString select = "SELECT type, timestamp, subject, message FROM logdata ORDER BY rowid";
    const QStringList before = rows(path, select);
    QCOMPARE(before.size(), 6);
    // The stored file is in place before the first instance() call, so the logger opens it instead
    // of creating a new one.
    QVERIFY(Logger::instance()->warning("Stored", "appended"));
    // Ends the logger's use of the file before it is read again.
    Logger::destroy();
    const QStringList after = rows(path, select);
    QCOMPARE(after.mid(0, 6), before);
    QCOMPARE(after.size(), 7);
    // The timestamp between type and subject changes with each run, so only the two ends of the
    // row are checked.
    QVERIFY(after.last().startsWith("30|"));
    QVERIFY(after.last().endsWith("|Stored|appended"));
    // Comparing before with after can't show text that is misread both times; this fixed row can.
    QCOMPARE(before.at(4), QString::fromUtf8("20|1797362981|Fixture|Fehler: Größe 日本"));
}

QTEST_GUILESS_MAIN(tst_StoredFiles)
#include "tst_storedfiles.moc"
