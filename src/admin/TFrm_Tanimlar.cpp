/*
 * Edits the general definitions row, meaning the two counters and the currency, through
 * GeneralDefinitions over Tbl_Tanimlar, along with the due-notes startup flag. Opening reads the
 * row as it stands now and limits each field to its column length. Kaydet writes the startup flag
 * first, then saves; the save returns any counter it kept because another desk moved it on, and
 * each one is reported. Vazgeç and Escape cancel the dataset, roll back its transaction with
 * rollbackRetaining and reopen it.
 */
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

// These names double as the object names of the line edits, which showDefinitions uses to find
// each column's length.
const QString takipNoField = u"TAKIP_NO"_s;
const QString tahsilatNoField = u"TAHSILAT_NO"_s;
const QString paraBirimiField = u"PARA_BIRIMI"_s;

// Anything other than TAKIP_NO is captioned as the collection counter.
QString counterCaption(const QString &column)
{
    return column == takipNoField ? u"Senet Takip No"_s : u"Tahsilat No"_s;
}

} // namespace

TFrm_Tanimlar::TFrm_Tanimlar(TFrm_DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
    , m_definitions(data.Tbl_Tanimlar)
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

// The try covers the constructor, whose showDefinitions reads the database.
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

// Another desk may have numbered notes since the dataset was last read, so
// the window starts from the row as it stands now.
void TFrm_Tanimlar::showDefinitions()
{
    const GeneralDefinitions::Values values = m_definitions.read();
    const fb::Dataset &tanimlar = m_data.Tbl_Tanimlar;
    for (QLineEdit *line : {m_takipNo, m_tahsilatNo, m_paraBirimi}) {
        // A missing column gives -1, and a length of 0 sets no limit; a 20-character column caps
        // its field at 20.
        const int field = tanimlar.fieldIndex(line->objectName());
        // A longer text would fail at the post with a truncation error.
        if (field >= 0 && tanimlar.fields().at(field).charLength > 0)
            line->setMaxLength(tanimlar.fields().at(field).charLength);
    }
    m_takipNo->setText(values.takipNo);
    m_tahsilatNo->setText(values.tahsilatNo);
    m_paraBirimi->setText(values.paraBirimi);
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
    QList<GeneralDefinitions::KeptCounter> kept;
    try {
        kept = m_definitions.save({m_takipNo->text(), m_tahsilatNo->text(), m_paraBirimi->text()});
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        return;
    }
    // One warning per kept counter, with the value it stayed at, before the window closes.
    for (const GeneralDefinitions::KeptCounter &counter : std::as_const(kept))
        AdminMessages::warning(this, u"\"%1\" bu pencere açıldıktan sonra başka bir bilgisayarda ilerletildi; "
                                     "numaralar tekrarlanmasın diye girdiğiniz değer kaydedilmedi ve sayaç %2 "
                                     "olarak kaldı."_s
                                         .arg(counterCaption(counter.column), counter.value));
    accept();
}

void TFrm_Tanimlar::vazgec()
{
    fb::Dataset &tanimlar = m_data.Tbl_Tanimlar;
    try {
        // Any pending edit is cancelled, then the transaction's uncommitted work is rolled back
        // while it stays open, and the reopen shows the committed row.
        if (tanimlar.state() == fb::Dataset::State::Edit || tanimlar.state() == fb::Dataset::State::Insert)
            tanimlar.cancel();
        m_data.Tr_Tanim.rollbackRetaining();
        tanimlar.close();
        tanimlar.open();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
    // The window closes even after a database error, which has already been shown.
    QDialog::reject();
}

// vazgec ends in QDialog::reject, not this override, so the call does not loop.
void TFrm_Tanimlar::reject()
{
    vazgec();
}
