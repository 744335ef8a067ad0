#pragma once

#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

// The company databases in a local database folder that no FIRMA_TANIM row
// names: companies the registry lost, when an older "FIRMA.FDB" was put back
// over one that knew them, while their files stayed in the folder.
class UnregisteredCompanyDatabases
{
public:
    // The base names (what DATA_YOL would hold) of the folder's ".Fdb" files,
    // in any letter case, that no row of the registry names (compared without
    // regard to case, as the file names are) and that open as company
    // databases. The registry, the template under "Bos_Data", a file that
    // does not open and one of another kind are left out; a copy kept by a
    // restore ("…_eski_…") is a company's data as it was, and is listed
    // when it is a company database. Throws fb::Error when the registry
    // cannot be read.
    static QStringList find(fb::Transaction &registry, const QString &folder, const QString &user,
                            const QString &password);
};
