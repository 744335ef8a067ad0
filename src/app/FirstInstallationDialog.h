#pragma once

#include "data/Installation.h"

#include <QDialog>

#include <optional>

class QLineEdit;

// Asks for the first company code, user name and password of a new
// installation. "&Tamam" closes the dialog only when every field is filled
// and both password entries agree.
class FirstInstallationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FirstInstallationDialog(const QString &folder, QWidget *parent = nullptr);

    // Company code and user name without surrounding blanks: the login
    // matches them exactly, so a stray blank would lock the user out.
    InstallationAccount account() const;

    // Runs the dialog modally; nothing when it was cancelled.
    static std::optional<InstallationAccount> ask(QWidget *parent, const QString &folder);

private:
    void confirm();
    void refuse(QLineEdit *field, const QString &message);

    QLineEdit *m_company;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLineEdit *m_repeat;
};
