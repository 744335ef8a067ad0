#pragma once

#include "data/Installation.h"

#include <QDialog>

#include <functional>
#include <optional>

class DatabaseSettings;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TFrm_DataModule;
class TFrm_DataModule_Firma;
class UserRights;

// The login window. Its first showing connects the registry named by
// "Db_Ayar.ini" (offering a new installation when there is none yet), lists
// the companies and fills in the remembered login. "&Tamam" checks the entry,
// opens the company's data database, reads the user's rights (offering an
// installation without an administrator one), hands over to the main
// window and stores the remember-me record; the dialog is then accepted. "İ&ptal"
// rejects it and writes nothing.
class TFrm_Giris : public QDialog
{
    Q_OBJECT
public:
    // Asks for the first company, user and password of a new installation in
    // `folder`; nothing when the person cancels.
    using AccountPrompt =
        std::function<std::optional<InstallationAccount>(QWidget *parent, const QString &folder)>;

    // Runs once the company database is open, with the rights of the user
    // who logged in, and returns when the main window and its start-up
    // windows are up. An fb::Error it throws is shown and leaves the login
    // open, with nothing remembered.
    using MainWindowOpening = std::function<void(const UserRights &rights)>;

    TFrm_Giris(TFrm_DataModule_Firma &registry, TFrm_DataModule &companyData, MainWindowOpening openMainWindow,
               QWidget *parent = nullptr);

    // FirstInstallationDialog unless replaced.
    void setAccountPrompt(AccountPrompt prompt);

    // The database folder read on the first showing (or set up then).
    QString databaseFolder() const { return m_databaseFolder; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createLoginGroup();
    QWidget *createContactBlock();

    void prepare();
    std::optional<InstallationAccount> installFirstTime(const DatabaseSettings &settings);
    void fillCompanyList();
    void restoreRememberedLogin();
    void login();
    void rememberLogin();
    void refuse(const QString &message, QWidget *focus);
    void showFailure(const QString &message);

    TFrm_DataModule_Firma &m_registry;
    TFrm_DataModule &m_companyData;
    MainWindowOpening m_openMainWindow;
    AccountPrompt m_accountPrompt;
    QString m_databaseFolder;
    bool m_prepared = false;

    QComboBox *m_company;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QCheckBox *m_remember;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
