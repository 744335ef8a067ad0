#pragma once

#include "RegistryEditWindow.h"

#include <QDateTime>

#include <functional>

// "Şirket Bilgisi", opened by "Şirketim": the companies of the registry. A
// company added here gets its own data database, a copy of the template
// named after the moment it was saved; companies are never deleted here. No
// two companies share a code, since the login would only ever open the
// first. A company database of the folder that no company names (the
// registry lost it) can be attached again under a new code.
class TFrm_Firma_Tanimlari : public RegistryEditWindow
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit TFrm_Firma_Tanimlari(TFrm_DataModule_Firma &registry, QWidget *parent = nullptr);

    // The moment a new company's database is named after; the current time
    // unless replaced.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    static void openFor(TFrm_DataModule_Firma &registry, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    bool prepareSave() override;
    void saveFailed() override;

private:
    void firmaDegistir();
    void showUnregisteredDatabases();
    bool attach(const QString &dataYol, const QString &code);
    void undoAttachment();
    static QString duplicateCodeText();

    Clock m_clock;
    QString m_databaseFolder;
    QString m_user;     // the connection's login, for a folder on a server
    QString m_password;
    QString m_createdFile; // the database made by the save under way
};
