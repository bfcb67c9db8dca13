#ifndef FNUSERMANAGEMENT_H
#define FNUSERMANAGEMENT_H

#include "fngrouprecord.h"
#include "fnuserrecord.h"
#include "qdfenwacore_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QSqlQuery;

// The users and groups of a device in one SQLite file: users with salted password
// hashes and a challenge-and-response login, groups with a PIN code, and the
// membership of users in groups. Every operation runs on the calling thread.
class QD_FENWACORE_EXPORT FNUserManagement : public QObject
{
    Q_OBJECT

public:
    FNUserManagement(QObject *parent, const QString &path);
    ~FNUserManagement() override;

    // A stored PIN code above this is a PIN of a group that needs no login.
    static quint32 maxPinCode();

    bool createDatabase();
    bool vacuumDatabase();

    bool getUid(const QString &name, quint32 &uid);
    bool getGid(const QString &name, quint32 &gid);

    bool userAdd(const QString &name, const QString &description);
    bool userSetPassword(const QString &name, const QString &hashedPassword);
    // Hashes the password with the user's salt1 and stores it; a password with a
    // character outside Latin-1 is refused, as it would hash like others.
    bool userChangePassword(const QString &name, const QString &password);
    bool userDelete(const QString &name);
    bool getCredentials(const QString &name, QString &salt1, QString &salt2);
    bool getUser(quint32 uid, FNUserRecord &record);
    QList<FNUserRecord> userList();
    bool authenticate(quint32 uid, const QString &response);
    bool authenticate(const QString &name, const QString &response);
    bool loginUser(const QString &name, const QString &response);
    bool userUpdateSalt2(quint32 uid);

    bool groupAdd(const QString &name, const QString &description, quint32 pincode);
    bool groupDelete(const QString &name);
    bool getGroup(quint32 gid, FNGroupRecord &record);
    QList<FNGroupRecord> groupList();
    bool groupSetDescription(const QString &name, const QString &description);
    bool groupSetPinCode(const QString &name, quint32 pincode, bool loginRequired, bool replacePin);
    bool groupSetLoginRequired(const QString &name, bool loginRequired);

    bool groupUserAdd(const QString &group, const QString &user);
    bool groupUserDelete(const QString &group, const QString &user);
    bool groupContainsUser(const QString &group, const QString &user);
    QList<FNUserRecord> groupContainsUsersList(const QString &group);
    QList<FNUserRecord> groupContainsNotUsersList(const QString &group);
    QList<FNGroupRecord> getUserGroupList(quint32 uid);
    QList<FNGroupRecord> userGroupList(const QString &name);
    bool loginGroup(quint32 pincode, QStringList &names);

private:
    QSqlQuery prepare(const QString &statement) const;
    bool execute(QSqlQuery &query) const;
    bool findLink(const QString &group, const QString &user, quint32 &gid, quint32 &uid, bool &linked);
    QList<FNUserRecord> usersOf(QSqlQuery &query);
    static FNGroupRecord groupFromRow(const QSqlQuery &query);
    static FNUserRecord userFromRow(const QSqlQuery &query);

    // Holds the connection, so QtSql stays out of this header.
    class PrivateData;
    std::unique_ptr<PrivateData> d_data;
    QString m_path;
    QByteArray m_key1;
    QByteArray m_key2;
};

#endif // FNUSERMANAGEMENT_H
