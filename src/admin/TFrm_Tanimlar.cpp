#include "TFrm_Tanimlar.h"

#include "AdminMessages.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "settings/IniWriteError.h"
#include "settings/StartupFlags.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString takipNoField = u"TAKIP_NO"_s;
const QString tahsilatNoField = u"TAHSILAT_NO"_s;
const QString paraBirimiField = u"PARA_BIRIMI"_s;

} // namespace

TFrm_Tanimlar::TFrm_Tanimlar(TFrm_DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
{
    setWindowTitle(u"Genel Tanımlar"_s);
    auto *form = new QFormLayout;
    m_takipNo = addField(takipNoField);
    m_tahsilatNo = addField(tahsilatNoField);
    m_paraBirimi = addField(paraBirimiField);
    form->addRow(u"Senet Takip No :"_s, m_takipNo);
    form->addRow(u"Tahsilat No :"_s, m_tahsilatNo);
    form->addRow(u"Para Birimi :"_s, m_paraBirimi);
    m_vadeListe = new QCheckBox(u"Açılışta vadesi gelen senetleri göster"_s, this);
    m_kaydet = new QPushButton(u"Kaydet"_s, this);
    m_vazgec = new QPushButton(u"Vazgeç"_s, this);
    m_vazgec->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_kaydet);
    buttons->addWidget(m_vazgec);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_vadeListe);
    column->addLayout(buttons);
    setFixedSize(380, 190);
    connect(m_kaydet, &QPushButton::clicked, this, &TFrm_Tanimlar::kaydet);
    connect(m_vazgec, &QPushButton::clicked, this, &TFrm_Tanimlar::vazgec);

    if (StartupFlags().checkState(StartupFlags::Window::DueNotes).value_or(false))
        m_vadeListe->setChecked(true);
    showDefinitions();
}

void TFrm_Tanimlar::openFor(TFrm_DataModule &data, QWidget *parent)
{
    try {
        TFrm_Tanimlar window(data, parent);
        window.exec();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(parent, error);
    }
}

QLineEdit *TFrm_Tanimlar::addField(const QString &field)
{
    auto *line = new QLineEdit(this);
    line->setObjectName(field);
    return line;
}

void TFrm_Tanimlar::showDefinitions()
{
    fb::Dataset &tanimlar = m_data.Tbl_Tanimlar;
    tanimlar.open();
    for (QLineEdit *line : {m_takipNo, m_tahsilatNo, m_paraBirimi}) {
        const int field = tanimlar.fieldIndex(line->objectName());
        // A longer text would fail at the post with a truncation error.
        if (field >= 0 && tanimlar.fields().at(field).charLength > 0)
            line->setMaxLength(tanimlar.fields().at(field).charLength);
        line->setText(tanimlar.isEmpty() ? QString() : tanimlar.text(line->objectName()));
    }
}

void TFrm_Tanimlar::kaydet()
{
    // The setting comes first: when it cannot be written, the counters are
    // not saved either.
    try {
        StartupFlags().setOpensAtStart(StartupFlags::Window::DueNotes, m_vadeListe->isChecked());
    } catch (const IniWriteError &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
        return;
    }
    try {
        storeDefinitions();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        return;
    }
    accept();
}

void TFrm_Tanimlar::storeDefinitions()
{
    fb::Dataset &tanimlar = m_data.Tbl_Tanimlar;
    if (tanimlar.isEmpty())
        tanimlar.append();
    else
        tanimlar.edit();
    for (QLineEdit *line : {m_takipNo, m_tahsilatNo, m_paraBirimi}) {
        // An emptied counter starts again from "000000" at the next number.
        const QString text = line->text();
        tanimlar.setValue(line->objectName(), text.isEmpty() ? QVariant() : QVariant(text));
    }
    try {
        tanimlar.post();
        m_data.Tr_Tanim.commitRetaining();
    } catch (const fb::Error &) {
        if (tanimlar.state() == fb::Dataset::State::Edit || tanimlar.state() == fb::Dataset::State::Insert)
            tanimlar.cancel();
        throw;
    }
    tanimlar.close();
    tanimlar.open();
}

void TFrm_Tanimlar::vazgec()
{
    fb::Dataset &tanimlar = m_data.Tbl_Tanimlar;
    try {
        if (tanimlar.state() == fb::Dataset::State::Edit || tanimlar.state() == fb::Dataset::State::Insert)
            tanimlar.cancel();
        m_data.Tr_Tanim.rollbackRetaining();
        tanimlar.close();
        tanimlar.open();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
    QDialog::reject();
}

void TFrm_Tanimlar::reject()
{
    vazgec();
}
