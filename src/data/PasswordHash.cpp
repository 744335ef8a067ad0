/*
 * hash encodes the password as UTF-8 and has libsodium build an argon2id string that carries its
 * own salt and limits. verify turns away any stored text without the argon2id prefix before
 * libsodium is called, so an older plain value never matches.
 */
#include "PasswordHash.h"

#include "SetupError.h"
#include "SodiumLibrary.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

QString PasswordHash::hash(const QString &password)
{
    SodiumLibrary::ensureReady();
    const QByteArray utf8 = password.toUtf8();
    // libsodium writes a NUL-terminated ASCII string into this buffer, and fromLatin1 reads it up
    // to that NUL.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw SetupError(u"Şifre özeti hesaplanamadı (bellek yetersiz)."_s);
    }
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    if (!isHash(stored))
        return false;
    SodiumLibrary::ensureReady();
    const QByteArray utf8 = password.toUtf8();
    // The stored hash is ASCII, so Latin-1 gives the same bytes that libsodium wrote.
    const QByteArray hashText = stored.toLatin1();
    return crypto_pwhash_str_verify(hashText.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

bool PasswordHash::isHash(const QString &stored)
{
    // Only the argon2id prefix counts, so a hash of any other algorithm is treated as a non-hash.
    return stored.startsWith("$argon2id$"_L1);
}
