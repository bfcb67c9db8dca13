/*
 * Keeps users, groups and memberships in one SQLite file and checks logins against it. A name is
 * usually turned into a row id by getUid or getGid first; statements then go through prepare and
 * execute. Login is a challenge and response: getCredentials hands out both salts, the stored
 * password is the hash made with salt1, and the expected response is that hash hashed again with
 * salt2. After a login, loginUser renews salt2, so the response it accepted no longer matches. The
 * connection name is fixed, so only one object should live at a time.
 */
#include "fnusermanagement.h"

#include "fncorelogging_p.h"
#include "logger.h"
#include "salt.h"
#include "securepassword.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cryptopp/misc.h>

namespace {

const QString kConnectionName = QStringLiteral("UserManagement");
const QString kSubject = QStringLiteral("UserManagement");
// The offset below is exactly one more than this, so PINs that need a login are stored as 0 to
// 9999999 and the others as 10000000 to 19999999. One column thus holds both facts without
// overlap.
const quint32 kMaxPinCode = 9999999;
// Added to the PIN of a group that needs no login.
const quint32 kNoLoginOffset = 10000000;

// Run from first to last, as each index needs its table. The schema does not make names or pairs
// of uid and gid unique, so userAdd, groupAdd and groupUserAdd look for an existing row before
// they insert. No foreign keys exist, so the delete methods remove links themselves.
const char *const kSchema[] = {
    "CREATE TABLE users(uid INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,password TEXT "
    "NOT NULL, salt1 TEXT NOT NULL, salt2 TEXT NOT NULL, CONSTRAINT uid_key UNIQUE(uid) ON CONFLICT REPLACE);",
    "CREATE INDEX ucode on users(name);",
    "CREATE TABLE groups(gid INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, pincode "
    "UNSIGNED INTEGER NOT NULL, CONSTRAINT gid_key UNIQUE(gid) ON CONFLICT REPLACE);",
    "CREATE TABLE cr_group_user(crid INTEGER PRIMARY KEY, uid INTEGER NOT NULL, gid INTEGER NOT NULL, "
    "CONSTRAINT crid_key UNIQUE(crid) ON CONFLICT REPLACE);",
    "CREATE INDEX link on cr_group_user(uid,gid);",
};

const QString kVacuum = QStringLiteral("VACUUM;");
const QString kSelectUid = QStringLiteral("SELECT uid from users where name=:name;");
const QString kSelectGid = QStringLiteral("SELECT gid from groups where name=:name;");
const QString kUpdateUserDescription = QStringLiteral("UPDATE users SET description=:description WHERE uid=:uid;");
const QString kInsertUser = QStringLiteral("INSERT INTO users (name,description,password,salt1,salt2) "
                                           "VALUES(:name,:description,:password,:salt1,:salt2);");
const QString kUpdatePassword = QStringLiteral("UPDATE users SET password=:password WHERE uid=:uid;");
const QString kDeleteUserLinks = QStringLiteral("DELETE FROM cr_group_user WHERE uid = :uid;");
const QString kDeleteUser = QStringLiteral("DELETE FROM users WHERE uid = :uid;");
const QString kSelectSalts = QStringLiteral("SELECT salt1, salt2 from users where uid=:uid;");
// userFromRow reads the columns of this statement and the next by position, so both must keep the
// same order.
const QString kSelectUser =
    QStringLiteral("SELECT uid, name, description, password, salt1, salt2 from users where uid=:uid;");
const QString kSelectUsers = QStringLiteral("SELECT uid, name, description, password, salt1, salt2 from users;");
const QString kSelectPassword = QStringLiteral("SELECT password, salt2 FROM users WHERE uid=:uid;");
const QString kUpdateSalt2 = QStringLiteral("UPDATE users SET salt2=:salt2 WHERE uid=:uid;");
const QString kUpdateGroup =
    QStringLiteral("UPDATE groups SET name=:name, description=:description, pincode=:pincode WHERE gid=:gid;");
const QString kInsertGroup =
    QStringLiteral("INSERT INTO groups (name, description, pincode) VALUES(:name, :description, :pincode);");
const QString kDeleteGroupLinks = QStringLiteral("DELETE FROM cr_group_user WHERE gid=:gid;");
const QString kDeleteGroup = QStringLiteral("DELETE FROM groups WHERE gid=:gid;");
const QString kSelectGroup = QStringLiteral("SELECT gid,name,description,pincode from groups where gid=:gid;");
const QString kSelectGroups = QStringLiteral("SELECT gid, name, description, pincode from groups;");
const QString kUpdateGroupDescription =
    QStringLiteral("UPDATE groups SET description=:description WHERE gid=:gid;");
const QString kUpdatePinCode = QStringLiteral("UPDATE groups SET pincode=:pincode WHERE gid=:gid;");
const QString kSelectLink = QStringLiteral("SELECT crid FROM cr_group_user WHERE uid=:uid AND gid=:gid;");
const QString kInsertLink = QStringLiteral("INSERT INTO cr_group_user (uid, gid) VALUES(:uid, :gid);");
const QString kDeleteLink = QStringLiteral("DELETE FROM cr_group_user WHERE gid=:gid AND uid=:uid;");
const QString kSelectMembership = QStringLiteral(
    "SELECT groups.gid from groups, users, cr_group_user where (users.name=:name AND groups.name=:group AND "
    "cr_group_user.uid=users.uid AND cr_group_user.gid=groups.gid);");
const QString kSelectMembers = QStringLiteral(
    "SELECT users.uid FROM users, cr_group_user, groups WHERE cr_group_user.gid = groups.gid AND "
    "cr_group_user.uid = users.uid AND groups.gid = :gid");
// The subquery collects the uids linked to the group and the outer query takes the rest, so users
// without any link are included.
const QString kSelectNonMembers = QStringLiteral(
    "SELECT DISTINCT users.uid FROM users WHERE users.uid NOT IN (SELECT users.uid FROM users, cr_group_user "
    "WHERE cr_group_user.uid = users.uid AND cr_group_user.gid = :gid) GROUP BY users.uid;");
const QString kSelectUserGroups = QStringLiteral(
    "SELECT groups.gid FROM users, cr_group_user, groups WHERE cr_group_user.gid = groups.gid AND "
    "cr_group_user.uid = users.uid AND users.uid = :uid");
// Compares the stored number, so 1234 finds a group stored as 1234 but not one stored as 10001234,
// which has the same PIN without a login.
const QString kSelectGroupsByPin = QStringLiteral("SELECT name FROM groups where pincode=:pincode;");

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Same answer as comparing character by character, in a time that does not tell
// how many leading characters matched.
bool sameResponse(const QString &expected, const QString &response)
{
    const QByteArray a = expected.toUtf8();
    const QByteArray b = response.toUtf8();
    // VerifyBufsEqual takes one length for both buffers, so different sizes must be turned away
    // first.
    if (a.size() != b.size())
        return false;
    return CryptoPP::VerifyBufsEqual(reinterpret_cast<const CryptoPP::byte *>(a.constData()),
                                     reinterpret_cast<const CryptoPP::byte *>(b.constData()), size_t(a.size()));
}

} // namespace

class FNUserManagement::PrivateData
{
public:
    QSqlDatabase database;
};

// Opens the file and creates the tables if it is new. A failed open is logged but does not stop
// construction; it shows later when the methods return false.
FNUserManagement::FNUserManagement(QObject *parent, const QString &path)
    : QObject(parent)
    , d_data(new PrivateData)
    , m_path(path)
{
    // Asked before open, because opening can create a missing file and the answer would then be
    // true.
    const bool existed = QFileInfo::exists(path);
    QSqlDatabase &database = d_data->database;
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    // Waits up to 2000 ms while another connection holds a lock, instead of failing at once. Qt
    // reads these options on opening, so they must be set before it.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000;"));
    database.setDatabaseName(path);
    if (!database.open()) {
        Logger::instance()->exception(kSubject, QString::asprintf("Open of database failed: %s (driver: %s)",
                                                                  qPrintable(database.lastError().databaseText()),
                                                                  qPrintable(database.lastError().driverText())));
    }
    if (!existed) {
        Logger::instance()->information(kSubject, QStringLiteral("Database does not exist, creating it"));
        createDatabase();
    }
    // The file holds password hashes and PINs, so only its owner may read or write it. This is
    // applied to an existing file too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Input for the substitute salts in getCredentials. Drawn once per object, since new values on
    // each call would give an unknown name changing salts and tell it apart from a real user.
    m_key1 = Salt::generate();
    m_key2 = Salt::generate();
}

FNUserManagement::~FNUserManagement()
{
    if (d_data->database.isOpen())
        d_data->database.close();
    // Frees the name, so a later object can open its own connection.
    d_data->database = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnectionName);
}

quint32 FNUserManagement::maxPinCode()
{
    return kMaxPinCode;
}

// The result of preparing is not checked here; a statement that could not be prepared fails later
// in execute. Callers bind their values in between.
QSqlQuery FNUserManagement::prepare(const QString &statement) const
{
    QSqlQuery query(d_data->database);
    query.prepare(statement);
    return query;
}

// Logs the statement with its placeholders, not the bound values. True means that the statement
// ran, not that it found or changed a row: an UPDATE for an unknown id also returns true.
bool FNUserManagement::execute(QSqlQuery &query) const
{
    if (query.exec())
        return true;
    qCDebug(lcCore, "ERROR: executing query: %s '%s'", qPrintable(query.lastError().text()),
            qPrintable(query.lastQuery()));
    return false;
}

// Stops at the first failing statement and leaves what ran before in place. If the users table
// already exists, the first statement fails and nothing changes.
bool FNUserManagement::createDatabase()
{
    for (const char *statement : kSchema) {
        QSqlQuery query = prepare(QString::fromLatin1(statement));
        if (!execute(query))
            return false;
    }
    Logger::instance()->information(kSubject, QStringLiteral("Database successful created"));
    return true;
}

bool FNUserManagement::vacuumDatabase()
{
    QSqlQuery query = prepare(kVacuum);
    return execute(query);
}

// Writes uid only on success. False stands for an unknown name as well as for a failed query, and
// getGid behaves the same for groups.
bool FNUserManagement::getUid(const QString &name, quint32 &uid)
{
    QSqlQuery query = prepare(kSelectUid);
    query.bindValue(QStringLiteral(":name"), name);
    if (!execute(query) || !query.next())
        return false;
    uid = query.value(0).toUInt();
    return true;
}

bool FNUserManagement::getGid(const QString &name, quint32 &gid)
{
    QSqlQuery query = prepare(kSelectGid);
    query.bindValue(QStringLiteral(":name"), name);
    if (!execute(query) || !query.next())
        return false;
    gid = query.value(0).toUInt();
    return true;
}

// For a name already present only the description changes; password and salts stay, so the user's
// login keeps working.
bool FNUserManagement::userAdd(const QString &name, const QString &description)
{
    quint32 uid = 0;
    if (getUid(name, uid)) {
        QSqlQuery query = prepare(kUpdateUserDescription);
        query.bindValue(QStringLiteral(":description"), description);
        query.bindValue(QStringLiteral(":uid"), uid);
        return execute(query);
    }
    // Names outside Latin-1 would share their salts' 8-bit form with others.
    if (!SecurePassword::hasEightBitForm(name)) {
        qCDebug(lcCore) << "ERROR: userAdd, name holds a character outside Latin-1:" << name;
        return false;
    }
    const QByteArray random = Salt::generate();
    const QByteArray name8Bit = name.toLatin1();
    const QString salt1 = hex(Salt::generate(name8Bit, random));
    // No usable password until userSetPassword stores one.
    const QString password = SecurePassword::generateHashedPasswordHex(hex(Salt::generate()), salt1);
    QSqlQuery query = prepare(kInsertUser);
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":description"), description);
    query.bindValue(QStringLiteral(":password"), password);
    query.bindValue(QStringLiteral(":salt1"), salt1);
    query.bindValue(QStringLiteral(":salt2"), hex(Salt::generate(random, name8Bit)));
    return execute(query);
}

// Stores the value as given. It must already be the hex hash of the password made with the user's
// salt1, because authenticate hashes the stored text only once more, with salt2.
bool FNUserManagement::userSetPassword(const QString &name, const QString &hashedPassword)
{
    quint32 uid = 0;
    if (!getUid(name, uid))
        return false;
    QSqlQuery query = prepare(kUpdatePassword);
    query.bindValue(QStringLiteral(":password"), hashedPassword);
    query.bindValue(QStringLiteral(":uid"), uid);
    return execute(query);
}

bool FNUserManagement::userChangePassword(const QString &name, const QString &password)
{
    if (!SecurePassword::hasEightBitForm(password)) {
        qCDebug(lcCore) << "ERROR: userChangePassword, password holds a character outside Latin-1, for user"
                        << name;
        return false;
    }
    quint32 uid = 0;
    // getCredentials also returns true for an unknown name, with substitute salts, so whether the
    // user exists has to be settled here.
    if (!getUid(name, uid))
        return false;
    QString salt1;
    QString salt2;
    if (!getCredentials(name, salt1, salt2))
        return false;
    return userSetPassword(name, SecurePassword::generateHashedPasswordHex(password, salt1));
}

bool FNUserManagement::userDelete(const QString &name)
{
    quint32 uid = 0;
    if (!getUid(name, uid))
        return false;
    // Links go first. In the other order a failure halfway would leave links to a dead uid, and
    // SQLite may give that number out again: with uids 1 to 7, deleting 7 lets the next user
    // become 7 and inherit those groups.
    QSqlQuery links = prepare(kDeleteUserLinks);
    links.bindValue(QStringLiteral(":uid"), uid);
    if (!execute(links))
        return false;
    QSqlQuery user = prepare(kDeleteUser);
    user.bindValue(QStringLiteral(":uid"), uid);
    return execute(user);
}

// Gives a client what it needs to compute its response. For a known user these are the stored
// salts, of which salt2 changes with each successful loginUser.
bool FNUserManagement::getCredentials(const QString &name, QString &salt1, QString &salt2)
{
    quint32 uid = 0;
    if (!getUid(name, uid)) {
        // Salts of the same form for unknown names, stable for this object, so the
        // answer does not tell whether a user exists. No user can be added under a
        // name outside Latin-1, and a substitute would collide with other names.
        if (!SecurePassword::hasEightBitForm(name)) {
            qCDebug(lcCore) << "ERROR: getCredentials, name holds a character outside Latin-1:" << name;
            return false;
        }
        const QByteArray name8Bit = name.toLatin1();
        salt1 = hex(Salt::generate(name8Bit, m_key1));
        salt2 = hex(Salt::generate(m_key2, name8Bit));
        return true;
    }
    QSqlQuery query = prepare(kSelectSalts);
    query.bindValue(QStringLiteral(":uid"), uid);
    if (!execute(query))
        return false;
    if (query.next()) {
        salt1 = query.value(0).toString();
        salt2 = query.value(1).toString();
    }
    return true;
}

FNUserRecord FNUserManagement::userFromRow(const QSqlQuery &query)
{
    FNUserRecord record;
    record.uid = query.value(0).toUInt();
    record.name = query.value(1).toString();
    record.description = query.value(2).toString();
    record.password = query.value(3).toString();
    record.salt1 = query.value(4).toString();
    record.salt2 = query.value(5).toString();
    return record;
}

bool FNUserManagement::getUser(quint32 uid, FNUserRecord &record)
{
    QSqlQuery query = prepare(kSelectUser);
    query.bindValue(QStringLiteral(":uid"), uid);
    if (!execute(query) || !query.next())
        return false;
    record = userFromRow(query);
    return true;
}

QList<FNUserRecord> FNUserManagement::userList()
{
    QList<FNUserRecord> users;
    QSqlQuery query = prepare(kSelectUsers);
    if (!execute(query))
        return users;
    while (query.next())
        users.append(userFromRow(query));
    return users;
}

// Repeats the client's last step: the stored hash is hashed with salt2 and compared with the
// response. Nothing is changed here; renewing salt2 is left to loginUser.
bool FNUserManagement::authenticate(quint32 uid, const QString &response)
{
    QSqlQuery query = prepare(kSelectPassword);
    query.bindValue(QStringLiteral(":uid"), uid);
    if (!execute(query) || !query.next())
        return false;
    const QString expected =
        SecurePassword::generateHashedPasswordHex(query.value(0).toString(), query.value(1).toString());
    return sameResponse(expected, response);
}

bool FNUserManagement::authenticate(const QString &name, const QString &response)
{
    quint32 uid = 0;
    return getUid(name, uid) && authenticate(uid, response);
}

bool FNUserManagement::loginUser(const QString &name, const QString &response)
{
    // A wrong response logs nobody in and keeps salt2.
    quint32 uid = 0;
    if (!getUid(name, uid) || !authenticate(uid, response))
        return false;
    // If the new salt2 cannot be stored, the login fails although the response was right, so
    // success always means that the old response has been used up.
    return userUpdateSalt2(uid);
}

bool FNUserManagement::userUpdateSalt2(quint32 uid)
{
    QSqlQuery query = prepare(kUpdateSalt2);
    query.bindValue(QStringLiteral(":salt2"), hex(Salt::generate(Salt::generate())));
    query.bindValue(QStringLiteral(":uid"), uid);
    return execute(query);
}

// Adds a group or, if the name exists, overwrites its description and PIN. The PIN is stored
// without the offset, so a group held as 10001234 and given PIN 1234 becomes 1234 and needs a
// login again.
bool FNUserManagement::groupAdd(const QString &name, const QString &description, quint32 pincode)
{
    if (pincode > kMaxPinCode) {
        qCDebug(lcCore) << "ERROR: groupAdd, PIN code above" << kMaxPinCode << "for group" << name;
        return false;
    }
    quint32 gid = 0;
    const bool exists = getGid(name, gid);
    QSqlQuery query = prepare(exists ? kUpdateGroup : kInsertGroup);
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":description"), description);
    query.bindValue(QStringLiteral(":pincode"), pincode);
    if (exists)
        query.bindValue(QStringLiteral(":gid"), gid);
    return execute(query);
}

bool FNUserManagement::groupDelete(const QString &name)
{
    quint32 gid = 0;
    if (!getGid(name, gid))
        return false;
    // Links first, as in userDelete: a gid can be given out again too, and old links would then
    // fill the new group.
    QSqlQuery links = prepare(kDeleteGroupLinks);
    links.bindValue(QStringLiteral(":gid"), gid);
    if (!execute(links))
        return false;
    QSqlQuery group = prepare(kDeleteGroup);
    group.bindValue(QStringLiteral(":gid"), gid);
    return execute(group);
}

FNGroupRecord FNUserManagement::groupFromRow(const QSqlQuery &query)
{
    FNGroupRecord record;
    record.gid = query.value(0).toUInt();
    record.name = query.value(1).toString();
    record.description = query.value(2).toString();
    // Undoes the encoding: 1234 is a PIN with login, while 10001234 lies above 9999999 and yields
    // PIN 1234 without login.
    const quint32 stored = query.value(3).toUInt();
    record.loginRequired = stored <= kMaxPinCode;
    record.pincode = record.loginRequired ? stored : stored - kNoLoginOffset;
    return record;
}

bool FNUserManagement::getGroup(quint32 gid, FNGroupRecord &record)
{
    QSqlQuery query = prepare(kSelectGroup);
    query.bindValue(QStringLiteral(":gid"), gid);
    if (!execute(query) || !query.next())
        return false;
    record = groupFromRow(query);
    return true;
}

QList<FNGroupRecord> FNUserManagement::groupList()
{
    QList<FNGroupRecord> groups;
    QSqlQuery query = prepare(kSelectGroups);
    if (!execute(query))
        return groups;
    while (query.next())
        groups.append(groupFromRow(query));
    return groups;
}

bool FNUserManagement::groupSetDescription(const QString &name, const QString &description)
{
    quint32 gid = 0;
    // An UPDATE that hits no row still succeeds, so an unknown name has to be caught here.
    if (!getGid(name, gid)) {
        qCDebug(lcCore) << "ERROR: groupSetDescription, unknown group" << name;
        return false;
    }
    QSqlQuery query = prepare(kUpdateGroupDescription);
    query.bindValue(QStringLiteral(":description"), description);
    query.bindValue(QStringLiteral(":gid"), gid);
    return execute(query);
}

// Sets PIN and login flag together, since they share one column. With replacePin false the pincode
// argument is ignored and the present PIN is kept, so only the flag changes.
bool FNUserManagement::groupSetPinCode(const QString &name, quint32 pincode, bool loginRequired, bool replacePin)
{
    // Above the limit the stored number would wrap or read as another encoding.
    if (replacePin && pincode > kMaxPinCode) {
        qCDebug(lcCore) << "ERROR: groupSetPinCode, PIN code above" << kMaxPinCode << "for group" << name;
        return false;
    }
    if (!replacePin) {
        bool found = false;
        // groupList returns decoded PINs. Using the stored number would add the offset twice and
        // turn 10001234 into 20001234, while the decoded 1234 goes back to 10001234.
        for (const FNGroupRecord &group : groupList()) {
            if (group.name == name) {
                pincode = group.pincode;
                found = true;
            }
        }
        if (!found) {
            qCDebug(lcCore) << "Unable to find pincode of group" << name;
            return false;
        }
    }
    quint32 gid = 0;
    if (!getGid(name, gid)) {
        qCDebug(lcCore) << "ERROR: groupSetPinCode, unknown group" << name;
        return false;
    }
    QSqlQuery query = prepare(kUpdatePinCode);
    query.bindValue(QStringLiteral(":pincode"), loginRequired ? pincode : pincode + kNoLoginOffset);
    query.bindValue(QStringLiteral(":gid"), gid);
    return execute(query);
}

bool FNUserManagement::groupSetLoginRequired(const QString &name, bool loginRequired)
{
    return groupSetPinCode(name, 0, loginRequired, false);
}

// The return value tells whether the lookup worked and linked tells its result, so callers can
// separate a missing membership from an unknown name or a failed query.
bool FNUserManagement::findLink(const QString &group, const QString &user, quint32 &gid, quint32 &uid,
                                bool &linked)
{
    if (!getUid(user, uid) || !getGid(group, gid))
        return false;
    QSqlQuery query = prepare(kSelectLink);
    query.bindValue(QStringLiteral(":uid"), uid);
    query.bindValue(QStringLiteral(":gid"), gid);
    if (!execute(query))
        return false;
    linked = query.next();
    return true;
}

bool FNUserManagement::groupUserAdd(const QString &group, const QString &user)
{
    quint32 gid = 0;
    quint32 uid = 0;
    bool linked = false;
    if (!findLink(group, user, gid, uid, linked))
        return false;
    // An existing membership counts as success, so repeated calls do not store the pair twice,
    // which the schema would allow.
    if (linked)
        return true;
    QSqlQuery query = prepare(kInsertLink);
    query.bindValue(QStringLiteral(":uid"), uid);
    query.bindValue(QStringLiteral(":gid"), gid);
    return execute(query);
}

bool FNUserManagement::groupUserDelete(const QString &group, const QString &user)
{
    quint32 gid = 0;
    quint32 uid = 0;
    bool linked = false;
    if (!findLink(group, user, gid, uid, linked))
        return false;
    // A DELETE that matches nothing would still succeed, so a missing membership is turned into
    // false here.
    if (!linked) {
        qCDebug(lcCore, "ERROR: executing query: %s '%s'", "no such membership", qPrintable(kSelectLink));
        return false;
    }
    QSqlQuery query = prepare(kDeleteLink);
    query.bindValue(QStringLiteral(":gid"), gid);
    query.bindValue(QStringLiteral(":uid"), uid);
    return execute(query);
}

// Joins the three tables by name in one query. False covers unknown names, no membership and a
// failed query alike.
bool FNUserManagement::groupContainsUser(const QString &group, const QString &user)
{
    QSqlQuery query = prepare(kSelectMembership);
    query.bindValue(QStringLiteral(":name"), user);
    query.bindValue(QStringLiteral(":group"), group);
    return execute(query) && query.next();
}

// Expects a bound query that has not run yet, with a uid in its first column. Each record is
// loaded through getUser by a query of its own, and a uid that cannot be read is left out.
QList<FNUserRecord> FNUserManagement::usersOf(QSqlQuery &query)
{
    QList<FNUserRecord> users;
    if (!execute(query))
        return users;
    while (query.next()) {
        FNUserRecord record;
        if (getUser(query.value(0).toUInt(), record))
            users.append(record);
    }
    return users;
}

QList<FNUserRecord> FNUserManagement::groupContainsUsersList(const QString &group)
{
    quint32 gid = 0;
    if (!getGid(group, gid))
        return QList<FNUserRecord>();
    QSqlQuery query = prepare(kSelectMembers);
    query.bindValue(QStringLiteral(":gid"), gid);
    return usersOf(query);
}

QList<FNUserRecord> FNUserManagement::groupContainsNotUsersList(const QString &group)
{
    quint32 gid = 0;
    // An unknown group gives an empty list, whereas an existing group without members gives all
    // users.
    if (!getGid(group, gid))
        return QList<FNUserRecord>();
    QSqlQuery query = prepare(kSelectNonMembers);
    query.bindValue(QStringLiteral(":gid"), gid);
    return usersOf(query);
}

// Works like usersOf, for groups: ids first, then each record through getGroup, which decodes the
// PIN.
QList<FNGroupRecord> FNUserManagement::getUserGroupList(quint32 uid)
{
    QList<FNGroupRecord> groups;
    QSqlQuery query = prepare(kSelectUserGroups);
    query.bindValue(QStringLiteral(":uid"), uid);
    if (!execute(query))
        return groups;
    while (query.next()) {
        FNGroupRecord record;
        if (getGroup(query.value(0).toUInt(), record))
            groups.append(record);
    }
    return groups;
}

QList<FNGroupRecord> FNUserManagement::userGroupList(const QString &name)
{
    quint32 uid = 0;
    if (!getUid(name, uid))
        return QList<FNGroupRecord>();
    return getUserGroupList(uid);
}

// The PIN alone selects, and groups may share one, so each matching name is appended. The list is
// not cleared, so earlier entries stay in front.
bool FNUserManagement::loginGroup(quint32 pincode, QStringList &names)
{
    QSqlQuery query = prepare(kSelectGroupsByPin);
    query.bindValue(QStringLiteral(":pincode"), pincode);
    if (!execute(query))
        return false;
    // True only when this PIN found a group, whatever the list held before.
    bool found = false;
    while (query.next()) {
        names.append(query.value(0).toString());
        found = true;
    }
    return found;
}
