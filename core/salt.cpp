/*
 * Gives byte strings of fixed length: random ones, a digest of the data, or a digest that also
 * depends on a key. No state is kept between calls, so the same data and key give the same bytes
 * again.
 */
#include "salt.h"

#include <cryptopp/hmac.h>
#include <cryptopp/osrng.h>
#include <cryptopp/sha.h>

namespace {

const int kRandomSize = 32;

const CryptoPP::byte *bytes(const QByteArray &data)
{
    return reinterpret_cast<const CryptoPP::byte *>(data.constData());
}

} // namespace

QByteArray Salt::generate()
{
    CryptoPP::AutoSeededRandomPool pool(false, kRandomSize);
    QByteArray random(kRandomSize, '\0');
    pool.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(random.data()), random.size());
    return random;
}

QByteArray Salt::generate(const QByteArray &data)
{
    // Sized in full beforehand, because CalculateDigest writes through the raw pointer and cannot
    // grow the array.
    QByteArray digest(CryptoPP::SHA1::DIGESTSIZE, '\0');
    CryptoPP::SHA1().CalculateDigest(reinterpret_cast<CryptoPP::byte *>(digest.data()), bytes(data), data.size());
    return digest;
}

QByteArray Salt::generate(const QByteArray &data, const QByteArray &key)
{
    CryptoPP::HMAC<CryptoPP::SHA1> hmac(bytes(key), key.size());
    QByteArray tag(CryptoPP::HMAC<CryptoPP::SHA1>::DIGESTSIZE, '\0');
    hmac.CalculateDigest(reinterpret_cast<CryptoPP::byte *>(tag.data()), bytes(data), data.size());
    return tag;
}
