#include "RegisterDatabaseError.h"

#include "fb/Error.h"
#include "ui/ConnectionLossText.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

namespace RegisterDatabaseError {

QString text(const fb::Error &error)
{
    if (error.isConnectionLost())
        return ConnectionLossText::of(error);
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
