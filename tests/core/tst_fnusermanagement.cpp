/*
 * Checks FNUserManagement, which keeps users, groups and their links in an SQLite file and logs
 * users in by challenge and response. A case calls open() to create the manager on a database in
 * its own temporary folder; setPassword() and response() then play the client, which fetches the
 * salts and sends hashes. Results are checked through the manager's own calls and, where the
 * stored form matters, with column(), which reads the file directly. Log entries land in a
 * database next to the test program that outlives a single case, so cleanup() removes it.
 */
#include "fnusermanagement.h"
#include "logger.h"
#include "messagecapture.h"
#include "securepassword.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A separate name is needed because addDatabase() replaces an existing connection of the same
// name, which could hit the one of the manager under test.
const QString kReaderConnection = QStringLiteral("tst_fnusermanagement");

QString logPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/log.db");
}

// The first column of every row of a statement, read through the test's own connection.
QStringList column(const QString &path, const QString &statement)
{
    QStringList result;
    {
        // The connection and the query live in an inner block because removeDatabase() needs them
        // gone; otherwise Qt warns that the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kReaderConnection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            // A failed statement yields no rows, so an error looks like an empty table to the
            // caller.
            query.exec(statement);
            while (query.next())
                result << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(kReaderConnection);
    return result;
}

// A salt is 40 lower-case hexadecimal digits, which is 20 bytes; upper case does not pass.
bool isSalt(const QString &text)
{
    return QRegularExpression("^[0-9a-f]{40}$").match(text).hasMatch();
}

QStringList names(const QList<FNUserRecord> &users)
{
    QStringList result;
    for (const FNUserRecord &user : users)
        result << user.name;
    return result;
}

} // namespace

class tst_FNUserManagement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void freshPathCreatesTheDatabase();
    void failedOpenIsLogged();
    void unknownNamesGetStableSubstituteSalts();
    void challengeLogin();
    void wrongResponseKeepsSalt2();
    void userAddUpdatesAnExistingUser();
    void pinCodeEncoding();
    void pinCodeAboveTheLimitIsRefused_data();
    void pinCodeAboveTheLimitIsRefused();
    void passwordOutsideLatin1IsRefused_data();
    void passwordOutsideLatin1IsRefused();
    void nameOutsideLatin1IsRefused();
    void loginGroupCountsOnlyItsOwnFinds();
    void unknownGroupDiagnostics();
    void membership();
    void namesAreBoundNotSpliced();

private:
    // Valid after init(), which creates the folder. The file itself does not exist until open() is
    // called.
    QString dbPath() const { return m_dir->filePath("users.db"); }
    FNUserManagement *open();
    bool setPassword(const QString &name, const QString &password);
    QString response(const QString &name, const QString &password);
    QString storedSalt2(const QString &name) const;

    // Declared before m_users, so that the manager is destroyed first and lets go of the database
    // before its folder is deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Null until open() is called, so setPassword() and response() must not be used earlier.
    std::unique_ptr<FNUserManagement> m_users;
};

// Does not open a database, so a case can choose another path or attach a MessageCapture first.
void tst_FNUserManagement::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// The order matters: the manager goes before the folder that holds its database, and the logger
// before its file is deleted. A remaining log.db would add old entries to the exact lists that
// later cases compare.
void tst_FNUserManagement::cleanup()
{
    m_users.reset();
    m_dir.reset();
    Logger::destroy();
    QFile::remove(logPath());
}

// Also used to reopen the same file within a case, which keeps the stored data but gives a new
// manager. Pointers from an earlier call are then dangling.
FNUserManagement *tst_FNUserManagement::open()
{
    // Destroys the old manager first. The next line alone would create the new one before deleting
    // the old, and both would have the file open for a moment.
    m_users.reset();
    m_users.reset(new FNUserManagement(nullptr, dbPath()));
    return m_users.get();
}

// Hashes on the client side with salt1 alone, the form that is stored; the plain password does not
// reach the manager.
bool tst_FNUserManagement::setPassword(const QString &name, const QString &password)
{
    QString salt1;
    QString salt2;
    m_users->getCredentials(name, salt1, salt2);
    return m_users->userSetPassword(name, SecurePassword::generateHashedPasswordHex(password, salt1));
}

// Builds the login answer from the password and both salts as they are now. A successful login
// changes salt2, so a new answer has to be made for the next one. If the salts are refused, the
// answer is an empty string.
QString tst_FNUserManagement::response(const QString &name, const QString &password)
{
    QString salt1;
    QString salt2;
    if (!m_users->getCredentials(name, salt1, salt2))
        return QString();
    return SecurePassword::generateHashedPasswordHex(password, salt1, salt2);
}

// Reads the file and not the manager, so looking at the salt cannot influence it. The name is put
// into the statement as it is, which suits plain names such as "alice"; an unknown name gives an
// empty string.
QString tst_FNUserManagement::storedSalt2(const QString &name) const
{
    return column(dbPath(), QString("SELECT salt2 FROM users WHERE name='%1'").arg(name)).value(0);
}

void tst_FNUserManagement::freshPathCreatesTheDatabase()
{
    open();
    // The filter leaves out the entries SQLite makes for itself, such as automatic indexes, and
    // the sorting makes the list independent of the order of creation.
    QCOMPARE(column(dbPath(), "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name"),
             QStringList({"cr_group_user", "groups", "link", "ucode", "users"}));
    // The User flags repeat the owner's for the file's owner.
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // Without the User flags, read and write for the owner must be the whole set: group and others
    // get no access to the password hashes.
    QCOMPARE(QFile::permissions(dbPath()) & ~user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Sorting by rowid gives the entries in the order they were written.
    const QString entries = "SELECT type || ' ' || subject || ' ' || message FROM logdata ORDER BY rowid";
    const QStringList logged{"40 UserManagement Database does not exist, creating it",
                             "40 UserManagement Database successful created"};
    QCOMPARE(column(logPath(), entries), logged);

    // An existing file: no schema statement, nothing logged.
    MessageCapture capture;
    open();
    QCOMPARE(column(logPath(), entries), logged);
    // Creating the tables a second time would show up here as a failed statement.
    for (const QString &text : capture.texts())
        QVERIFY2(!text.startsWith("ERROR"), qPrintable(text));
}

void tst_FNUserManagement::failedOpenIsLogged()
{
    MessageCapture capture;
    // SQLite creates a missing file but no missing folders, so this open fails. The object is a
    // local one, as open() works with the normal path.
    FNUserManagement users(nullptr, m_dir->filePath("missing/folder/users.db"));
    const QStringList logged =
        column(logPath(), "SELECT type || ' ' || subject || ' ' || message FROM logdata ORDER BY rowid");
    // The failed open and the attempt to create the database are logged, but no successful
    // creation follows.
    QCOMPARE(logged.size(), 2);
    QVERIFY2(logged.at(0).startsWith("10 UserManagement Open of database failed: "), qPrintable(logged.at(0)));
    QCOMPARE(logged.at(1), QString("40 UserManagement Database does not exist, creating it"));
    // The object stays usable as far as the connection goes: every statement fails.
    QVERIFY(!users.userAdd("alice", ""));
    QVERIFY(users.userList().isEmpty());
    // userAdd() and userList() account for two errors; the lower bound leaves room for schema
    // statements that failed in the constructor.
    QVERIFY(capture.texts().filter("ERROR: executing query: ").size() >= 2);
}

// An unknown name gets salts of the normal form and the result true, so the reply does not show
// whether the user exists. Changing salts would give it away on a second try, so they stay the
// same for one name and differ between names.
void tst_FNUserManagement::unknownNamesGetStableSubstituteSalts()
{
    open();
    QString salt1;
    QString salt2;
    QVERIFY(m_users->getCredentials("nobody", salt1, salt2));
    QVERIFY2(isSalt(salt1) && isSalt(salt2), qPrintable(salt1 + " " + salt2));
    QVERIFY(salt1 != salt2);
    QString again1;
    QString again2;
    QVERIFY(m_users->getCredentials("nobody", again1, again2));
    QCOMPARE(again1, salt1);
    QCOMPARE(again2, salt2);
    QVERIFY(m_users->getCredentials("somebody", again1, again2));
    QVERIFY(again1 != salt1);

    // The substitutes hold for the lifetime of one manager: a new one on the same file gives other
    // values for the same name.
    open();
    QVERIFY(m_users->getCredentials("nobody", again1, again2));
    QVERIFY(again1 != salt1);
    QVERIFY(again2 != salt2);
}

void tst_FNUserManagement::challengeLogin()
{
    open();
    QVERIFY(m_users->userAdd("alice", "Operator"));
    QString salt1;
    QString salt2;
    QVERIFY(m_users->getCredentials("alice", salt1, salt2));
    QVERIFY(isSalt(salt1) && isSalt(salt2));
    // A new user has no usable password.
    QVERIFY(!m_users->loginUser("alice", response("alice", "secret")));
    QVERIFY(!m_users->loginUser("alice", response("alice", "")));

    QVERIFY(setPassword("alice", "secret"));
    // Computed once and reused below, to show which calls leave it valid and which use it up.
    const QString answer = response("alice", "secret");
    // authenticate keeps salt2: the same response works again.
    QVERIFY(m_users->authenticate("alice", answer));
    QVERIFY(m_users->authenticate("alice", answer));
    quint32 uid = 0;
    QVERIFY(m_users->getUid("alice", uid));
    QVERIFY(m_users->authenticate(uid, answer));

    QVERIFY(m_users->loginUser("alice", answer));
    // The login before replaced salt2, so the old answer no longer matches. The next line fetches
    // the new salt2 and gets in again.
    QVERIFY2(!m_users->loginUser("alice", answer), "a replayed response must fail");
    QVERIFY(m_users->loginUser("alice", response("alice", "secret")));
    // There is no user "bob"; an answer made for another user does not help.
    QVERIFY(!m_users->authenticate("bob", answer));
    QVERIFY(!m_users->loginUser("bob", answer));
}

// A failed login must not change salt2. Otherwise a wrong try under somebody's name would spoil
// the answer that the real user has already computed.
void tst_FNUserManagement::wrongResponseKeepsSalt2()
{
    open();
    QVERIFY(m_users->userAdd("alice", "Operator"));
    QVERIFY(setPassword("alice", "secret"));
    const QString before = storedSalt2("alice");
    const QString answer = response("alice", "secret");

    QVERIFY(!m_users->loginUser("alice", response("alice", "wrong")));
    QVERIFY(!m_users->loginUser("alice", QString()));
    // Changes just the last of the 128 digits, to "1" if it was "0" and to "0" otherwise, so an
    // almost complete match is refused too.
    QVERIFY(!m_users->loginUser("alice", answer.left(127) + (answer.endsWith('0') ? "1" : "0")));
    QCOMPARE(storedSalt2("alice"), before);
    // The answer from before the three failures still works, and this success is what changes
    // salt2.
    QVERIFY(m_users->loginUser("alice", answer));
    QVERIFY(storedSalt2("alice") != before);
}

// Adding an existing name reports success and changes the description alone. The user id, the
// password and both salts stay, so the user can still log in.
void tst_FNUserManagement::userAddUpdatesAnExistingUser()
{
    open();
    QVERIFY(m_users->userAdd("alice", "first"));
    FNUserRecord before;
    quint32 uid = 0;
    QVERIFY(m_users->getUid("alice", uid));
    QVERIFY(m_users->getUser(uid, before));
    QVERIFY(m_users->userAdd("alice", "second"));
    FNUserRecord after;
    QVERIFY(m_users->getUser(uid, after));
    QCOMPARE(after.description, QString("second"));
    QCOMPARE(after.password, before.password);
    QCOMPARE(after.salt1, before.salt1);
    QCOMPARE(after.salt2, before.salt2);
    // The stored value has the full length of a hash although no password was set.
    QCOMPARE(QRegularExpression("^[0-9a-f]{128}$").match(after.password).hasMatch(), true);
    QCOMPARE(m_users->userList().size(), 1);
    // With a single user in the table the next id is unknown, which gives false.
    QVERIFY(!m_users->getUser(uid + 1, after));
}

// One column holds both the PIN and the login flag: 10,000,000 is added when no login is required.
// So 1234 is stored as 1234 or as 10001234, and the records read back show 1234 and the flag
// separately.
void tst_FNUserManagement::pinCodeEncoding()
{
    open();
    QVERIFY(m_users->groupAdd("service", "Service staff", 1234));
    quint32 gid = 0;
    QVERIFY(m_users->getGid("service", gid));
    FNGroupRecord group;
    QVERIFY(m_users->getGroup(gid, group));
    QCOMPARE(group.pincode, 1234u);
    QVERIFY(group.loginRequired);

    QVERIFY(m_users->groupSetLoginRequired("service", false));
    QCOMPARE(column(dbPath(), "SELECT pincode FROM groups"), QStringList("10001234"));
    QVERIFY(m_users->getGroup(gid, group));
    QCOMPARE(group.pincode, 1234u);
    QVERIFY(!group.loginRequired);
    QCOMPARE(m_users->groupList().size(), 1);
    QCOMPARE(m_users->groupList().at(0).pincode, 1234u);
    QVERIFY(!m_users->groupList().at(0).loginRequired);

    QStringList found;
    // loginGroup() compares with the stored form: for a group without required login, 1234 finds
    // nothing and 10001234 does.
    QVERIFY(!m_users->loginGroup(1234, found));
    QVERIFY(found.isEmpty());
    QVERIFY(m_users->loginGroup(10001234, found));
    QCOMPARE(found, QStringList("service"));

    QVERIFY(m_users->groupSetLoginRequired("service", true));
    QCOMPARE(column(dbPath(), "SELECT pincode FROM groups"), QStringList("1234"));
    // Sets PIN and flag in one call: 42 without required login is stored as 10000042.
    QVERIFY(m_users->groupSetPinCode("service", 42, false, true));
    QCOMPARE(column(dbPath(), "SELECT pincode FROM groups"), QStringList("10000042"));
    QVERIFY(m_users->groupSetDescription("service", "Field service"));
    QVERIFY(m_users->getGroup(gid, group));
    QCOMPARE(group.description, QString("Field service"));
}

// The limit is the largest PIN below the offset of 10,000,000. One more would read back as PIN 0
// without required login, and 10001234 as 1234.
void tst_FNUserManagement::pinCodeAboveTheLimitIsRefused_data()
{
    QTest::addColumn<quint32>("pin");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << 0u << true;
    QTest::newRow("limit") << 9999999u << true;
    QTest::newRow("limit + 1") << 10000000u << false;
    QTest::newRow("encoded form") << 10001234u << false;
    // Adding the offset to this value overflows 32 bits: 4294967295 + 10000000 wraps round to
    // 9999999.
    QTest::newRow("largest") << 4294967295u << false;
}

// Above 9,999,999 a PIN used to wrap or read back as the other encoding.
void tst_FNUserManagement::pinCodeAboveTheLimitIsRefused()
{
    QFETCH(quint32, pin);
    QFETCH(bool, accepted);
    QCOMPARE(FNUserManagement::maxPinCode(), 9999999u);
    open();
    MessageCapture capture;
    QCOMPARE(m_users->groupAdd("added", "", pin), accepted);
    // An accepted PIN is stored as the plain number because a new group requires a login; a
    // refused one must leave no row behind.
    QCOMPARE(column(dbPath(), "SELECT pincode FROM groups WHERE name='added'"),
             accepted ? QStringList(QString::number(pin)) : QStringList());

    QVERIFY(m_users->groupAdd("admins", "", 1234));
    // Tries both stored forms. A refused PIN leaves the group as it was added, with 1234 and a
    // required login, in both rounds.
    for (const bool loginRequired : {true, false}) {
        QCOMPARE(m_users->groupSetPinCode("admins", pin, loginRequired, true), accepted);
        FNGroupRecord group;
        // Looks for the group by name, since an accepted PIN has put "added" into the list as
        // well.
        for (const FNGroupRecord &record : m_users->groupList()) {
            if (record.name == "admins")
                group = record;
        }
        QCOMPARE(group.pincode, accepted ? pin : 1234u);
        QCOMPARE(group.loginRequired, accepted ? loginRequired : true);
        if (!accepted)
            QVERIFY(capture.texts().join('\n').contains("PIN code above 9999999"));
    }
}

// The two texts of a row become equal once characters outside Latin-1 turn into "?": "10€" and
// "10₤" would both be "10?".
void tst_FNUserManagement::passwordOutsideLatin1IsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("lookalike");
    QTest::newRow("Japanese") << QString::fromUtf8("日本語") << QString::fromUtf8("中文字");
    QTest::newRow("euro sign") << QString::fromUtf8("10€") << QString::fromUtf8("10₤");
    QTest::newRow("one character") << QString::fromUtf8("pässwörd Ω") << QString::fromUtf8("pässwörd ?");
}

// Every character outside Latin-1 used to hash as "?", so "日本語" let "中文字" in.
void tst_FNUserManagement::passwordOutsideLatin1IsRefused()
{
    QFETCH(QString, password);
    QFETCH(QString, lookalike);
    open();
    QVERIFY(m_users->userAdd("alice", ""));
    FNUserRecord before = m_users->userList().value(0);
    MessageCapture capture;
    // Takes the plain password and hashes it in the manager, unlike setPassword() above, so the
    // refusal has to happen in this call.
    QVERIFY(!m_users->userChangePassword("alice", password));
    QVERIFY(capture.texts().join('\n').contains("outside Latin-1"));
    QCOMPARE(m_users->userList().value(0).password, before.password);
    // The old password stays in force, so neither the refused text nor its lookalike opens the
    // account.
    QVERIFY(!m_users->loginUser("alice", response("alice", password)));
    QVERIFY(!m_users->loginUser("alice", response("alice", lookalike)));

    // A password in Latin-1 is hashed in its 8-bit form as always.
    const QString latin1 = QString::fromUtf8("pässwörd");
    QVERIFY(m_users->userChangePassword("alice", latin1));
    QString salt1;
    QString salt2;
    QVERIFY(m_users->getCredentials("alice", salt1, salt2));
    // The stored hash equals the one a client makes with salt1, so both ways of setting a password
    // lead to the same login.
    QCOMPARE(m_users->userList().value(0).password, SecurePassword::generateHashedPasswordHex(latin1, salt1));
    // The letters ä and ö belong to Latin-1 and must not be hashed as question marks.
    QVERIFY(!m_users->loginUser("alice", response("alice", "p?ssw?rd")));
    QVERIFY(m_users->loginUser("alice", response("alice", latin1)));
    QVERIFY(!m_users->userChangePassword("nobody", latin1));
}

// A name outside Latin-1 would share its salts with other names: it is refused
// when a user is added, and gets no substitute salts when it is tried.
void tst_FNUserManagement::nameOutsideLatin1IsRefused()
{
    open();
    MessageCapture capture;
    QVERIFY(!m_users->userAdd(QString::fromUtf8("日本語"), "first"));
    QVERIFY(capture.texts().join('\n').contains("outside Latin-1"));
    QVERIFY(m_users->userList().isEmpty());
    // The marker values show that a refused call leaves its output parameters alone.
    QString salt1 = "untouched";
    QString salt2 = "untouched";
    QVERIFY(!m_users->getCredentials(QString::fromUtf8("日本語"), salt1, salt2));
    QCOMPARE(salt1, QString("untouched"));
    QCOMPARE(salt2, QString("untouched"));
    // "Jörg" fits into Latin-1 and is not added until below, so these are substitute salts.
    QVERIFY(m_users->getCredentials(QString::fromUtf8("Jörg"), salt1, salt2));
    QVERIFY(isSalt(salt1) && isSalt(salt2));
    QVERIFY(m_users->userAdd(QString::fromUtf8("Jörg"), ""));
    QCOMPARE(names(m_users->userList()), QStringList(QString::fromUtf8("Jörg")));
}

void tst_FNUserManagement::loginGroupCountsOnlyItsOwnFinds()
{
    open();
    QVERIFY(m_users->groupAdd("service", "", 1234));
    QVERIFY(m_users->groupAdd("admin", "", 1234));
    // A wrong PIN is no login, even with names already in the list.
    QStringList names{"earlier"};
    QVERIFY(!m_users->loginGroup(9999, names));
    QCOMPARE(names, QStringList("earlier"));
    // Two groups share this PIN, and both are appended behind the name already in the list.
    // Sorting makes the comparison independent of the row order.
    QVERIFY(m_users->loginGroup(1234, names));
    names.sort();
    QCOMPARE(names, QStringList({"admin", "earlier", "service"}));
}

void tst_FNUserManagement::unknownGroupDiagnostics()
{
    open();
    MessageCapture capture;
    QVERIFY(!m_users->groupSetLoginRequired("nope", false));
    QVERIFY(!m_users->groupSetDescription("nope", "text"));
    QVERIFY(!m_users->groupSetPinCode("nope", 1, true, true));
    // The first message speaks of the PIN because changing the login flag means reading the stored
    // PIN and encoding it again. The quotes round the name are added by qDebug().
    QCOMPARE(capture.texts(QtDebugMsg), QStringList({"Unable to find pincode of group \"nope\"",
                                                      "ERROR: groupSetDescription, unknown group \"nope\"",
                                                      "ERROR: groupSetPinCode, unknown group \"nope\""}));
    QVERIFY(!m_users->groupDelete("nope"));
    QVERIFY(m_users->groupContainsUsersList("nope").isEmpty());
    QVERIFY(m_users->userGroupList("nobody").isEmpty());
}

void tst_FNUserManagement::membership()
{
    open();
    QVERIFY(m_users->userAdd("alice", ""));
    QVERIFY(m_users->userAdd("bob", ""));
    QVERIFY(m_users->groupAdd("service", "", 1));
    QVERIFY(m_users->groupAdd("admin", "", 2));
    QVERIFY(m_users->groupUserAdd("service", "alice"));
    // Adding the same link twice reports success but stores no second row.
    QVERIFY(m_users->groupUserAdd("service", "alice"));
    QVERIFY(m_users->groupUserAdd("admin", "alice"));
    QVERIFY(m_users->groupUserAdd("admin", "bob"));
    QVERIFY(!m_users->groupUserAdd("service", "carol"));
    // The three rows are service/alice, admin/alice and admin/bob; the unknown "carol" was
    // refused.
    QCOMPARE(column(dbPath(), "SELECT count(*) FROM cr_group_user"), QStringList("3"));

    QVERIFY(m_users->groupContainsUser("service", "alice"));
    QVERIFY(!m_users->groupContainsUser("service", "bob"));
    QCOMPARE(names(m_users->groupContainsUsersList("service")), QStringList("alice"));
    QCOMPARE(names(m_users->groupContainsNotUsersList("service")), QStringList("bob"));
    QCOMPARE(m_users->userGroupList("alice").size(), 2);
    // Removing a link that does not exist reports false, while the existing one in the next line
    // is removed.
    QVERIFY(!m_users->groupUserDelete("service", "bob"));
    QVERIFY(m_users->groupUserDelete("admin", "bob"));
    QVERIFY(!m_users->groupContainsUser("admin", "bob"));

    QVERIFY(m_users->groupDelete("service"));
    // Two links were left after bob was taken out of "admin". Deleting "service" takes its link
    // along and leaves admin/alice, which goes when alice is deleted.
    QCOMPARE(column(dbPath(), "SELECT count(*) FROM cr_group_user"), QStringList("1"));
    QVERIFY(m_users->userDelete("alice"));
    QCOMPARE(column(dbPath(), "SELECT count(*) FROM cr_group_user"), QStringList("0"));
    QCOMPARE(names(m_users->userList()), QStringList("bob"));
    QVERIFY(m_users->vacuumDatabase());
}

void tst_FNUserManagement::namesAreBoundNotSpliced()
{
    open();
    // Holds both kinds of quotes and a complete statement, so a name pasted into the SQL text
    // would end its string early.
    const QString name = "o'brien\"; DROP TABLE users;--";
    QVERIFY(m_users->userAdd(name, "it's"));
    quint32 uid = 0;
    QVERIFY(m_users->getUid(name, uid));
    FNUserRecord record;
    QVERIFY(m_users->getUser(uid, record));
    QCOMPARE(record.name, name);
    QCOMPARE(record.description, QString("it's"));
    // "o" is what would remain of the name if it were cut at the apostrophe.
    QVERIFY(!m_users->getUid("o", uid));
}

// Creates a QCoreApplication without a GUI, which applicationDirPath() in logPath() needs.
QTEST_GUILESS_MAIN(tst_FNUserManagement)
#include "tst_fnusermanagement.moc"
