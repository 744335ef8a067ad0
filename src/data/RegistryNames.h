#pragma once

#include <QString>
#include <QVariant>

namespace fb {
class Transaction;
}

// Company codes and user names pick one registry row at login, matched
// exactly and case-sensitively; a second row with the same text could never
// be reached. These tell whether a text is already taken by another row.
class RegistryNames
{
public:
    // Whether a FIRMA_TANIM row other than the one keyed `ownId` carries
    // `code`, compared as the login compares it. A null `ownId` counts every
    // row. Throws fb::Error.
    static bool companyCodeTaken(fb::Transaction &registry, const QString &code, const QVariant &ownId = {});
    // The same for KULLANICI_ADI of KULLANICI.
    static bool userNameTaken(fb::Transaction &registry, const QString &name, const QVariant &ownId = {});

private:
    static bool taken(fb::Transaction &registry, const QString &table, const QString &column, const QString &text,
                      const QVariant &ownId);
};
