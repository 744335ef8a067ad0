#pragma once

#include <QString>

// Turns the remembered password into the text stored under "SIFRE" and back:
// 8-bit codes are packed into 6-bit symbols of a 64-character alphabet, most
// significant bits first, without filler symbols. This only keeps the
// password from being read at a glance; the file holding it is what must be
// protected (see RememberedLogin).
//
// The packing is defined for codes 0..255. A password is therefore encoded
// as its UTF-8 bytes: ASCII passwords encode exactly as the packing says, and
// Turkish letters such as "ş" or "İ" survive. Decoded bytes that are not
// valid UTF-8 (text stored by older installations, or a damaged value) are
// taken as character codes 0..255 one by one.
class PasswordCodec
{
public:
    static QString encode(const QString &password);
    // Stops at the first character outside the alphabet; trailing bits that
    // do not make a whole byte are dropped.
    static QString decode(const QString &stored);

    // Symbol i of the packing; no blanks, quotes, "=", ";" or brackets, so
    // the text survives an INI file unchanged.
    static QStringView alphabet();
};
