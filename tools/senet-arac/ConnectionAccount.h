#pragma once

#include "fb/ConnectionParams.h"

// The account the tool connects with: "Kullanici" and "Sifre" of the
// program's "Ayarlar/Db_Ayar.ini", exactly as the program itself connects.
class ConnectionAccount
{
public:
    static fb::ConnectionParams forDatabase(const QString &path);
};
