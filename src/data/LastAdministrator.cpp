/*
 * A registry with no administrator never blocks a change. Otherwise the change is refused only
 * when no other row still has YONETICI 'True'.
 */
#include "LastAdministrator.h"

#include "UserRights.h"

#include "fb/Query.h"

using namespace Qt::StringLiterals;

bool LastAdministrator::wouldBeLost(fb::Transaction &registry, const QVariant &userId, bool administrator)
{
    if (administrator || !UserRights::registryHasAdministrator(registry))
        return false;
    const QVariant another = fb::Query::scalar(
        registry, u"SELECT FIRST 1 ID FROM KULLANICI WHERE YONETICI = 'True' AND ID IS DISTINCT FROM :ID"_s,
        {{u"ID"_s, userId}});
    return another.isNull();
}
