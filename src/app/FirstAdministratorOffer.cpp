/*
 * Offers to make the logging-in user the first administrator; on Yes, it sets every right column
 * of that user's KULLANICI row to 'True' in one UPDATE.
 */
#include "FirstAdministratorOffer.h"

#include "data/TFrm_DataModule_Firma.h"
#include "data/UserRights.h"
#include "fb/Query.h"
#include "ui/MessageService.h"

using namespace Qt::StringLiterals;

bool FirstAdministratorOffer::run(TFrm_DataModule_Firma &registry, const QVariant &userId, const QString &userName,
                                  QWidget *parent)
{
    if (UserRights::registryHasAdministrator(registry.IBTransaction))
        return false;
    if (MessageService::show(parent, question.arg(userName), u"Onay"_s, QMessageBox::Question,
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    QStringList assignments;
    // Builds one assignment per right in UserRights::allRights, joined with commas, so a right
    // added there is also granted here.
    for (const UserRights::Right right : UserRights::allRights)
        assignments << UserRights::column(right) + u" = 'True'"_s;
    fb::Query update(registry.IBTransaction);
    update.setSql(u"UPDATE KULLANICI SET "_s + assignments.join(u", "_s) + u" WHERE ID = :ID"_s);
    update.setParam(u"ID"_s, userId);
    update.exec();
    // Makes the grant permanent while keeping IBTransaction open for the rest of the session.
    registry.IBTransaction.commitRetaining();
    return true;
}
