/*
 * Lists database paths that no company claims and takes a company code for the one chosen. The
 * attach button checks for a selection and a code, then hands both to the caller's callback. The
 * dialog accepts only when the callback reports success; otherwise focus returns to the code field
 * and the dialog stays open.
 */
#include "UnregisteredDatabasesDialog.h"

#include "AdminMessages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

UnregisteredDatabasesDialog::UnregisteredDatabasesDialog(const QStringList &dataYols, Attach attach,
                                                         QWidget *parent)
    : QDialog(parent)
    , m_attachChosen(std::move(attach))
    , m_databases(new QListWidget(this))
    , m_code(new QLineEdit(this))
    , m_attach(new QPushButton(u"Firma Olarak Ekle"_s, this))
{
    setWindowTitle(u"Kayıtsız veri tabanları"_s);
    m_databases->addItems(dataYols);
    // An empty list gets no current row; attachChosen handles that with its no-selection message.
    m_databases->setCurrentRow(0);
    auto *kapat = new QPushButton(u"Kapat"_s, this);
    // With neither button set to auto-default, Enter in the code field presses neither one.
    m_attach->setAutoDefault(false);
    kapat->setAutoDefault(false);
    connect(m_attach, &QPushButton::clicked, this, &UnregisteredDatabasesDialog::attachChosen);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    auto *explanation = new QLabel(u"Veri tabanı klasöründe olup hiçbir firmaya ait görünmeyen şirket veri "
                                   "tabanları. Birini seçip yeni bir firma kodu ile ekleyebilirsiniz."_s,
                                   this);
    explanation->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(u"Firma Kodu :"_s, m_code);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_attach);
    buttons->addWidget(kapat);
    auto *column = new QVBoxLayout(this);
    column->addWidget(explanation);
    column->addWidget(m_databases);
    column->addLayout(form);
    column->addLayout(buttons);
    resize(420, 320);
    m_code->setFocus();
}

void UnregisteredDatabasesDialog::attachChosen()
{
    const QListWidgetItem *chosen = m_databases->currentItem();
    if (!chosen) {
        AdminMessages::information(this, u"Listeden bir veri tabanı seçiniz."_s);
        return;
    }
    if (m_code->text().isEmpty()) {
        AdminMessages::information(this, u"Firma kodu boş bırakılamaz. Lütfen firma kodu giriniz."_s);
        m_code->setFocus();
        return;
    }
    // The callback shows its own reason on refusal, so here focus only returns to the code field
    // for another try.
    if (m_attachChosen(chosen->text(), m_code->text()))
        accept();
    else
        m_code->setFocus();
}
