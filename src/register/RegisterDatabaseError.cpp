#include "RegisterDatabaseError.h"

#include "data/ConstraintExplanation.h"
#include "fb/ConcurrentChange.h"
#include "fb/Error.h"
#include "ui/ConnectionLossText.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

namespace RegisterDatabaseError {

QString text(const fb::Error &error)
{
    if (error.isConnectionLost())
        return ConnectionLossText::of(error);
    // Saves that meet another desk's change are answered where they are
    // made; one that reaches here (a move that posted first) is only told.
    if (const auto *change = dynamic_cast<const fb::ConcurrentChange *>(&error)) {
        return change->kind() == fb::ConcurrentChange::Kind::Deleted
                   ? QStringLiteral("Bu kayıt başka bir masada silindi; değişiklikleriniz kaydedilemedi.")
                   : QStringLiteral("Bu kayıt başka bir masada değiştirildi; değişiklikleriniz kaydedilemedi.");
    }
    const QString explanation = ConstraintExplanation::of(error);
    if (!explanation.isEmpty())
        return explanation + QStringLiteral("\n\n") + error.message();
    // Another desk holding the row is no fault of the data: say what to do,
    // then what the database said.
    if (error.isLockConflict())
        return QStringLiteral("Bu kayıt başka bir kullanıcı tarafından değiştirilmiş ve henüz kaydedilmemiş.\n"
                              "Yaptığınız değişiklikler duruyor: o kullanıcı kaydettikten sonra tekrar kaydediniz."
                              "\n\n")
               + error.message();
    return error.message();
}

void show(QWidget *parent, const fb::Error &error)
{
    MessageService::show(parent, text(error), QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}

} // namespace RegisterDatabaseError
