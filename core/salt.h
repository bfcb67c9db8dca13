#ifndef SALT_H
#define SALT_H

#include "qdfenwacore_export.h"

#include <QByteArray>

// Random values and salts for the user database.
class QD_FENWACORE_EXPORT Salt
{
public:
    // 32 random bytes from an automatically seeded pool.
    static QByteArray generate();
    // SHA-1 of data, 20 bytes.
    static QByteArray generate(const QByteArray &data);
    // HMAC-SHA1 over data with key as the key, 20 bytes.
    static QByteArray generate(const QByteArray &data, const QByteArray &key);
};

#endif // SALT_H
