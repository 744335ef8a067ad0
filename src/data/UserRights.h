#pragma once

#include <QString>

namespace fb {
class Transaction;
}

// What one user may do, from the five flags of the user's KULLANICI row
// ("True" grants, anything else withholds). An administrator (YONETICI)
// reaches the administration windows; the four other rights are granted
// one by one and an administrator does not hold them by that alone.
class UserRights
{
public:
    enum class Right { Ekle, Degistir, Sil, Incele, Yonetici };
    static constexpr Right allRights[] = {Right::Ekle, Right::Degistir, Right::Sil, Right::Incele,
                                          Right::Yonetici};

    // The KULLANICI column that stores `right`.
    static QString column(Right right);

    // Every right, administration included.
    static UserRights all();
    // What "Kullanıcı Ekle" gives a new user: adding, changing and
    // printing, neither deleting nor administration.
    static UserRights newUserDefaults();

    // The rights of the first user row named `userName` (matched exactly, as
    // the login matches it). While no user of the registry is an
    // administrator every user keeps every right, as in installations made
    // before rights were checked. An unknown name has none. Throws fb::Error.
    static UserRights ofUser(fb::Transaction &registry, const QString &userName);
    // Whether any user row of the registry is an administrator. Throws fb::Error.
    static bool registryHasAdministrator(fb::Transaction &registry);

    bool has(Right right) const;
    void set(Right right, bool granted);

    bool operator==(const UserRights &other) const = default;

private:
    bool m_granted[5] = {};
};
