/*
 * Builds the user-facing texts for database errors. A lost connection gets an explanation placed
 * before the client's own message, while any other error shows that message unchanged. atExit()
 * always leads with its own explanation.
 */
#include "ConnectionLossText.h"

#include "fb/Error.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace ConnectionLossText {

QString of(const fb::Error &error)
{
    if (!error.isConnectionLost())
        return error.message();
    return u"Veritabanı sunucusuyla bağlantı koptu. Yazdıklarınız ekranda duruyor; sunucu yeniden yanıt "
           u"verdiğinde program yeniden bağlanır (İşlemler > Yeniden Bağlan).\n\n"_s
           + error.message();
}

QString atExit(const fb::Error &error)
{
    return u"Sunucuya ulaşılamadığı için son Kaydet'ten sonra yapılan değişiklikler kaydedilemedi; "
           u"program kapanıyor.\n\n"_s
           + error.message();
}

} // namespace ConnectionLossText
