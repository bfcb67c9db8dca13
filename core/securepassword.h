#ifndef SECUREPASSWORD_H
#define SECUREPASSWORD_H

#include "qdfenwacore_export.h"

#include <QByteArray>
#include <QString>

// Salted password hashes (SHA-512) for the user database.
class QD_FENWACORE_EXPORT SecurePassword
{
public:
    // SHA-512 over first followed by second, 64 bytes.
    static QByteArray generate(const QByteArray &first, const QByteArray &second);
    // 128 lowercase hexadecimal digits of the hash of password and salt (Latin-1).
    static QString generateHashedPasswordHex(const QString &password, const QString &salt);
    // The login response: the hashed-password text of the hash with salt1, with salt2.
    static QString generateHashedPasswordHex(const QString &password, const QString &salt1, const QString &salt2);
    // True when every character of the text has its own 8-bit (Latin-1) form; the
    // others would all hash as "?".
    static bool hasEightBitForm(const QString &text);
};

#endif // SECUREPASSWORD_H
