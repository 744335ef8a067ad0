/*
 * Holds the maker's contact details as fixed texts and builds the web and mail URLs from them. The
 * two open functions hand those URLs to the desktop, and each call builds a fresh value.
 */
#include "MakerContact.h"

#include <QDesktopServices>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

QString MakerContact::name()
{
    return u"Tavus Yazılım"_s;
}

QString MakerContact::phone()
{
    return u"0 (212) 555 01 06"_s;
}

QString MakerContact::mobile()
{
    return u"0 (532) 555 01 06"_s;
}

QString MakerContact::webAddress()
{
    return u"www.tavusyazilim.example"_s;
}

QString MakerContact::mailAddress()
{
    return u"destek@tavusyazilim.example"_s;
}

QUrl MakerContact::webSite()
{
    return QUrl(u"https://"_s + webAddress());
}

QUrl MakerContact::mailMessage()
{
    QUrl url(u"mailto:"_s + mailAddress());
    QUrlQuery query;
    // The subject goes in as a query item, so its spaces and Turkish letters are encoded in the
    // mailto URL.
    query.addQueryItem(u"subject"_s, u"Tavus Senet Yazdırma Programı"_s);
    url.setQuery(query);
    return url;
}

bool MakerContact::openWebSite()
{
    return QDesktopServices::openUrl(webSite());
}

bool MakerContact::writeMail()
{
    return QDesktopServices::openUrl(mailMessage());
}
