#pragma once

#include <QString>
#include <QVariant>

class QWidget;
class TFrm_DataModule_Firma;

// An installation made before rights were checked has no administrator, and
// there every user keeps every right. Logging in to it offers to make the
// person logging in its administrator, with every right; the offer comes
// back at each login until some user is one.
class FirstAdministratorOffer
{
public:
    // "%1" is the user's name.
    static inline const QString question =
        QStringLiteral("Bu kurulumda yönetici yok. %1 kullanıcısı yönetici yapılsın mı?");

    // Asks over `parent` when no user of the registry is an administrator;
    // Yes makes the user row `userId` one, committed in IBTransaction. True
    // when it was made. Throws fb::Error.
    static bool run(TFrm_DataModule_Firma &registry, const QVariant &userId, const QString &userName,
                    QWidget *parent);
};
