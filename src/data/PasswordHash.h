#pragma once

#include <QString>

// One-way storage form of user passwords: an argon2id hash string
// ("$argon2id$v=19$m=...") with its own salt and cost parameters, made with
// libsodium's interactive limits.
class PasswordHash
{
public:
    // Throws SetupError when the hash cannot be computed (out of memory).
    static QString hash(const QString &password);

    // True when `stored` is a hash made from `password`. A stored text that
    // is not a hash never matches.
    static bool verify(const QString &password, const QString &stored);

    static bool isHash(const QString &stored);
};
