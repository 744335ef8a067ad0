#pragma once

#include <QString>

// Random passwords for accounts the program sets up itself, drawn from the
// system's secure random source. The alphabet leaves out characters that are
// easily mistaken for each other (0/O, 1/l/I) and letters that Caps Lock or a
// Turkish keyboard would change.
class PasswordGenerator
{
public:
    static QString generate(int length);
    static QStringView alphabet();
};
