/*
 * Hashes two byte strings as one stream and builds hexadecimal texts from the digest.
 */
#include "securepassword.h"

#include <cryptopp/sha.h>

QByteArray SecurePassword::generate(const QByteArray &first, const QByteArray &second)
{
    CryptoPP::SHA512 hash;
    // Two updates give the digest of the joined bytes without making a joined copy.
    hash.Update(reinterpret_cast<const CryptoPP::byte *>(first.constData()), first.size());
    hash.Update(reinterpret_cast<const CryptoPP::byte *>(second.constData()), second.size());
    QByteArray digest(CryptoPP::SHA512::DIGESTSIZE, '\0');
    hash.Final(reinterpret_cast<CryptoPP::byte *>(digest.data()));
    return digest;
}

QString SecurePassword::generateHashedPasswordHex(const QString &password, const QString &salt)
{
    return QString::fromLatin1(generate(password.toLatin1(), salt.toLatin1()).toHex());
}

QString SecurePassword::generateHashedPasswordHex(const QString &password, const QString &salt1,
                                                  const QString &salt2)
{
    // The inner call's 128 digits are hashed as text, not as the 64 raw bytes they stand for.
    return generateHashedPasswordHex(generateHashedPasswordHex(password, salt1), salt2);
}

bool SecurePassword::hasEightBitForm(const QString &text)
{
    // U+00FF passes and U+0100 does not; an empty text gives true.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
