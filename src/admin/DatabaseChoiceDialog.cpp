/*
 * Builds a modal question with two radio buttons (company data or the registry) and Tamam/Vazgeç
 * buttons; ask() runs it on the stack and turns the answer into an optional kind. The company
 * button starts checked and focused, and Tamam is the default, so Enter alone chooses the company.
 */
#include "DatabaseChoiceDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DatabaseChoiceDialog::DatabaseChoiceDialog(const QString &title, const QString &companyCode, QWidget *parent)
    : QDialog(parent)
    , m_company(new QRadioButton(u"Şirket verileri (%1)"_s.arg(companyCode), this))
    , m_registry(new QRadioButton(u"Firma ve kullanıcı kayıtları (FIRMA.FDB)"_s, this))
{
    setWindowTitle(title);
    m_company->setChecked(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(u"Tamam"_s, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(u"Vazgeç"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Hangi veri tabanı?"_s, this));
    layout->addWidget(m_company);
    layout->addWidget(m_registry);
    layout->addWidget(buttons);
    m_company->setFocus();
}

DatabaseKind::Kind DatabaseChoiceDialog::chosen() const
{
    // Both buttons share the dialog as parent and are auto-exclusive, so anything but the registry
    // checked means the company.
    return m_registry->isChecked() ? DatabaseKind::Registry : DatabaseKind::Company;
}

std::optional<DatabaseKind::Kind> DatabaseChoiceDialog::ask(const QString &title, const QString &companyCode,
                                                           QWidget *parent)
{
    DatabaseChoiceDialog dialog(title, companyCode, parent);
    // Vazgeç and closing the window both give Rejected, so both yield no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
