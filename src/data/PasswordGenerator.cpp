/*
 * Draws each character on its own from the 32-symbol alphabet with libsodium's
 * randombytes_uniform, which gives every symbol equal odds. A length of zero gives an empty text.
 */
#include "PasswordGenerator.h"

#include "SodiumLibrary.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

QStringView PasswordGenerator::alphabet()
{
    return u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
}

QString PasswordGenerator::generate(int length)
{
    SodiumLibrary::ensureReady();
    const QStringView symbols = alphabet();
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i)
        password += symbols.at(randombytes_uniform(static_cast<uint32_t>(symbols.size())));
    return password;
}
