#pragma once

#include <QString>

class TFrm_DataModule_Firma;

// Whether a company code, user name and password let someone in, checked
// against the rows the registry holds right now. Users are not bound to
// companies: every user may open every company.
class LoginCheck
{
public:
    enum class Result {
        Ignored,       // unknown company code, empty user name or empty password
        UnknownUser,   // no user row with this name
        WrongPassword, // the first row with this name holds another password
        Accepted,      // Tbl_Firmalar stands on the company
    };

    // Reopens Tbl_Kullanicilar and Tbl_Firmalar, then matches the company code
    // and the user name exactly and case-sensitively; of several rows with
    // one user name only the first counts. A row whose password is still
    // stored in plain text is compared exactly and, when it matches, stored
    // hashed from then on (committed in IBTransaction).
    //
    // Throws fb::Error with the database client's text (the registry is not
    // open, for one) and SetupError when a password cannot be hashed.
    static Result run(TFrm_DataModule_Firma &registry, const QString &companyCode,
                      const QString &userName, const QString &password);

private:
    static bool passwordMatches(TFrm_DataModule_Firma &registry, const QString &password);
    static void storeHashed(TFrm_DataModule_Firma &registry, const QString &password);
};
