#pragma once

#include "RegistryEditWindow.h"

#include <QVariant>

// "Kullanıcı Bilgisi", opened by "Kullanıcı Tanımları": the users who may log
// in. One user always remains. Passwords are stored as the login checks
// them, hashed; the window never shows them.
class TFrm_Kullanici : public RegistryEditWindow
{
    Q_OBJECT
public:
    explicit TFrm_Kullanici(TFrm_DataModule_Firma &registry, QWidget *parent = nullptr);

    static void openFor(TFrm_DataModule_Firma &registry, QWidget *parent);

protected:
    void fillNewRow() override;
    bool prepareSave() override;
    void afterSave() override;
    bool mayClose() override;

private:
    void kullaniciEkle();
    void kullaniciDegistir();
    void kullaniciSil();

    QVariant m_storedPassword; // SIFRE as the edit found it
};
