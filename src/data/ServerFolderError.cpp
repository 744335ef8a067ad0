/*
 * Builds the SetupError messages for a server's database folder: the path comes first and the
 * client's own text last.
 */
#include "ServerFolderError.h"

#include "fb/Error.h"

using namespace Qt::StringLiterals;

SetupError ServerFolderError::unreachable(const QString &path, const fb::Error &error)
{
    return SetupError(u"Veri tabanı sunucusuna ulaşılamadı: %1\nSunucunun adresi ve kapı numarası doğru olmalı, "
                      "sunucu çalışıyor ve bu bilgisayara açık olmalı.\n%2"_s.arg(path, error.message()));
}

SetupError ServerFolderError::uncreated(const QString &path, const fb::Error &error)
{
    // An unreachable server gets the same message as unreachable(), whatever was being created.
    if (error.isUnreachableServer())
        return unreachable(path, error);
    // The folder is the path up to its last slash, so "/d/x/F.FDB" gives "/d/x".
    const QString folder = path.left(path.lastIndexOf(u'/'));
    return SetupError(u"Sunucu veri tabanı dosyasını oluşturamadı: %1\nSunucu klasör açmaz: %2 klasörü sunucuda "
                      "var olmalı ve sunucunun hesabı oraya yazabilmeli; aynı adla bir dosya varsa üzerine "
                      "yazılmaz.\n%3"_s.arg(path, folder, error.message()));
}
