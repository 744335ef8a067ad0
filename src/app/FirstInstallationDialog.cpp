/*
 * Builds a fixed-size form for the first company code, user name and password, and keeps it open
 * until confirm accepts the entries. Tamam runs confirm, which checks the fields in order and
 * sends the first failing one to refuse. Only a complete entry whose two passwords match calls
 * accept, after which ask returns the account.
 */
#include "FirstInstallationDialog.h"

#include "ui/MessageService.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FirstInstallationDialog::FirstInstallationDialog(const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_company(new QLineEdit(this))
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_repeat(new QLineEdit(this))
{
    setWindowTitle(u"Yeni Kurulum"_s);
    setObjectName(u"FirstInstallationDialog"_s);

    auto *intro = new QLabel(u"Firma ve kullanıcı kayıtları bu klasörde oluşturulacak:"_s, this);
    auto *folderLabel = new QLabel(folder, this);
    // The folder path can be selected, and so copied, with the mouse.
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = folderLabel->font();
    bold.setBold(true);
    folderLabel->setFont(bold);

    // The object names let QObject::findChild reach each field and button.
    m_company->setObjectName(u"company"_s);
    m_user->setObjectName(u"user"_s);
    m_password->setObjectName(u"password"_s);
    m_repeat->setObjectName(u"repeat"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_repeat->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(u"Firma Kodu :"_s, m_company);
    form->addRow(u"Kullanıcı Adı :"_s, m_user);
    form->addRow(u"Şifre :"_s, m_password);
    form->addRow(u"Şifre (Tekrar) :"_s, m_repeat);

    auto *ok = new QPushButton(u"&Tamam"_s, this);
    auto *cancel = new QPushButton(u"İ&ptal"_s, this);
    ok->setObjectName(u"ok"_s);
    cancel->setObjectName(u"cancel"_s);
    // Enter presses Tamam, so an entry made with Enter also goes through confirm.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &FirstInstallationDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(folderLabel);
    layout->addSpacing(8);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

InstallationAccount FirstInstallationDialog::account() const
{
    // Only the company code and user name are trimmed; the password is kept as typed, blanks
    // included.
    return {m_company->text().trimmed(), m_user->text().trimmed(), m_password->text()};
}

std::optional<InstallationAccount> FirstInstallationDialog::ask(QWidget *parent, const QString &folder)
{
    FirstInstallationDialog dialog(folder, parent);
    // The dialog is accepted only through confirm, so a returned account has every field filled;
    // closing the dialog or pressing İptal returns nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read after exec returns, while the dialog still exists on the stack.
    return dialog.account();
}

void FirstInstallationDialog::confirm()
{
    const InstallationAccount entered = account();
    // Fields are checked in order, one message at a time. A company code of only blanks trims to
    // empty and is refused first, even when the other fields are empty too. The repeat entry is
    // compared untrimmed, against the untrimmed password.
    if (entered.companyCode.isEmpty())
        refuse(m_company, u"Firma kodu boş bırakılamaz."_s);
    else if (entered.userName.isEmpty())
        refuse(m_user, u"Kullanıcı adı boş bırakılamaz."_s);
    else if (entered.password.isEmpty())
        refuse(m_password, u"Şifre boş bırakılamaz."_s);
    else if (m_repeat->text() != entered.password)
        refuse(m_repeat, u"Girilen iki şifre aynı değil."_s);
    else
        accept();
}

void FirstInstallationDialog::refuse(QLineEdit *field, const QString &message)
{
    // The message is shown modally before the focus moves. selectAll then lets the next keystrokes
    // replace the refused entry.
    MessageService::show(this, message, u"Uyarı"_s, QMessageBox::Warning);
    field->setFocus();
    field->selectAll();
}
