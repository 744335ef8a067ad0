#pragma once

#include <QString>

// Turns the remembered password into the text stored under "SIFRE" and back:
// 8-bit codes are packed into 6-bit symbols of a 64-character alphabet, most
// significant bits first, without filler symbols. This only keeps the
// password from being read at a glance; the file holding it is what must be
// protected (see RememberedLogin).
//
// The packing is defined for codes 0..255, one byte each. A password with a
// character beyond them (Turkish letters such as "ş" or "İ") is stored as
// its UTF-8 bytes behind a leading utf8Mark, a character outside the
// alphabet, so the two forms are never confused.
class PasswordCodec
{
public:
    static QString encode(const QString &password);
    // Stops at the first character outside the alphabet; trailing bits that
    // do not make a whole byte, and bytes that do not make a whole UTF-8
    // character, are dropped.
    static QString decode(const QString &stored);

    static constexpr QChar utf8Mark = u'~';

    // Symbol i of the packing; no blanks, quotes, "=", ";" or brackets, so
    // the text survives an INI file unchanged.
    static QStringView alphabet();
};
