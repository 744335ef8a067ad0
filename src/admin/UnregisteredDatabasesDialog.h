#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

// "Kayıtsız veri tabanları": the company databases of the folder that no
// company names, one of which the person attaches under a company code of
// their choice. The dialog stays open while the attachment is refused.
class UnregisteredDatabasesDialog : public QDialog
{
    Q_OBJECT
public:
    // Carries out the attachment of the database `dataYol` under `code`;
    // false when it was refused (the reason has been shown).
    using Attach = std::function<bool(const QString &dataYol, const QString &code)>;

    UnregisteredDatabasesDialog(const QStringList &dataYols, Attach attach, QWidget *parent = nullptr);

    QListWidget *databases() const { return m_databases; }
    QLineEdit *code() const { return m_code; }
    QPushButton *attachButton() const { return m_attach; }

private:
    void attachChosen();

    Attach m_attachChosen;
    QListWidget *m_databases;
    QLineEdit *m_code;
    QPushButton *m_attach;
};
