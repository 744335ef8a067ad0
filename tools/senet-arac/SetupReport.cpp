/*
 * Prints the three databases a set-up created and the company code and user name it was given, one
 * labelled line each. The stream is flushed at the end.
 */
#include "SetupReport.h"

#include "data/Installation.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

void SetupReport::print(QTextStream &out, const InstallationResult &result,
                        const InstallationAccount &account)
{
    out << u"Kurulum oluşturuldu:\n"_s
        << u"  Firma ve kullanıcı veri tabanı: "_s << result.registryDatabase << u'\n'
        << u"  Boş veri tabanı:                "_s << result.templateDatabase << u'\n'
        << u"  Firma veri tabanı:              "_s << result.companyDatabase << u'\n'
        << u"  Firma kodu:                     "_s << account.companyCode << u'\n'
        << u"  Kullanıcı:                      "_s << account.userName << u'\n';
    // Flushed so the report is fully written when print returns.
    out.flush();
}
