#pragma once

#include "RegistryEditWindow.h"

#include <QVariant>

class UserRightsBoxes;

// "Kullanıcı Bilgisi", opened by "Kullanıcı Tanımları": the users who may log
// in and their rights. One user always remains, and once there is an
// administrator one administrator does too. No two users share a name, since
// the login would only ever find the first. Passwords are stored as the
// login checks them, hashed; the window never shows them.
class TFrm_Kullanici : public RegistryEditWindow
{
    Q_OBJECT
public:
    explicit TFrm_Kullanici(TFrm_DataModule_Firma &registry, QWidget *parent = nullptr);

    static void openFor(TFrm_DataModule_Firma &registry, QWidget *parent);

    UserRightsBoxes *rights() const { return m_rights; }

protected:
    void fillNewRow() override;
    bool prepareSave() override;
    void afterSave() override;
    bool mayClose() override;

private:
    void kullaniciEkle();
    void kullaniciDegistir();
    void kullaniciSil();
    bool storeHashedPassword();
    static QString lastAdministratorText();

    UserRightsBoxes *m_rights = nullptr;
    QVariant m_storedPassword; // SIFRE as the edit found it
};
