#include "TFrm_Firma_Tanimlari.h"

#include "AdminMessages.h"
#include "data/CompanyDatabaseFile.h"
#include "data/SetupError.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "settings/DatabaseSettings.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Row = VerticalGridRow;

QList<VerticalGridRow> companyRows()
{
    const auto text = [](const QString &caption, const QString &field) { return Row::field(caption, field); };
    return {
        text(u"Firma Kodu"_s, u"FIRMA_KODU"_s).withCaptionColor(Qt::red),
        text(u"Firma Ünvanı"_s, u"UNVANI"_s),
        text(u"Adresi"_s, u"ADRES_1"_s),
        text(u"Adres Devamı"_s, u"ADRES_2"_s),
        text(u"Telefon No"_s, u"TELEFON_1"_s),
        text(u"Faks No"_s, u"FAKS"_s),
        Row::field(u"Gsm No"_s, u"GSM"_s, EditorKind::MaskedText).withMask(u"!\\(999\\)000-0000;1;_"_s),
        text(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s),
        text(u"Vergi No"_s, u"VERGI_NO"_s),
        text(u"Web Adresi"_s, u"WEB_ADRESI"_s),
        text(u"E-Mail Adresi"_s, u"EMAIL_ADRESI"_s),
        text(u"Banka Adı"_s, u"OZEL_ALAN_1"_s),
        text(u"Banka Şube"_s, u"OZEL_ALAN_2"_s),
        text(u"Şube Kodu"_s, u"OZEL_ALAN_3"_s),
        text(u"Hesap No"_s, u"OZEL_ALAN_4"_s),
        Row::field(u"Notlar"_s, u"NOTLAR"_s, EditorKind::MemoPopup),
        text(u"Veri Tabanı Adı"_s, u"DATA_YOL"_s).withCaptionColor(Qt::gray).asReadOnly(),
    };
}

RegistryEditWindow::Layout companyLayout()
{
    using Band = DataGridColumn::Band;
    return {
        u"Şirket Bilgisi"_s,
        u"Şirket Listesi"_s,
        u"Şirket Tanımları"_s,
        {{{u"Firma Kodu"_s, u"FIRMA_KODU"_s, {}}, Band::Middle, false, 100, false, {}},
         {{u"Firma Ünvanı"_s, u"UNVANI"_s, {}}, Band::Middle, false, 200, false, {}},
         {{u"Veri Tabanı Adı"_s, u"DATA_YOL"_s, {}}, Band::Middle, false, 120, false, {}}},
        {u"Firma Ekle"_s, u"Firma Değiştir"_s},
        companyRows(),
        u"Uyarı : Firma Kodunu boş bırakmayınız."_s,
    };
}

} // namespace

TFrm_Firma_Tanimlari::TFrm_Firma_Tanimlari(TFrm_DataModule_Firma &registry, QWidget *parent)
    : RegistryEditWindow(registry, registry.Tbl_Firma_Tanim, &registry.Ds_Firma_Tanim, companyLayout(), parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    connect(button(u"Firma Ekle"_s), &QPushButton::clicked, this,
            [this] { startEditing(Mode::Adding, u"FIRMA_KODU"_s); });
    connect(button(u"Firma Değiştir"_s), &QPushButton::clicked, this, &TFrm_Firma_Tanimlari::firmaDegistir);
}

void TFrm_Firma_Tanimlari::openFor(TFrm_DataModule_Firma &registry, QWidget *parent)
{
    try {
        TFrm_Firma_Tanimlari window(registry, parent);
        window.exec();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(parent, error);
    }
}

void TFrm_Firma_Tanimlari::showEvent(QShowEvent *event)
{
    RegistryEditWindow::showEvent(event);
    // Another window may have moved the installation since the last look.
    const DatabaseSettings settings;
    m_databaseFolder = settings.databaseFolder();
    m_user = settings.user();
    m_password = settings.password();
}

void TFrm_Firma_Tanimlari::firmaDegistir()
{
    if (dataset().isEmpty()) {
        AdminMessages::information(this, u"Değiştirilecek firma kaydı bulunamadı !"_s);
        return;
    }
    startEditing(Mode::Changing, u"FIRMA_KODU"_s);
}

bool TFrm_Firma_Tanimlari::prepareSave()
{
    m_createdFile.clear();
    if (dataset().isNull(u"FIRMA_KODU"_s)) {
        AdminMessages::information(this, u"Firma kodu boş bırakılamaz. Lütfen firma kodu giriniz."_s);
        editor()->focusRow(u"FIRMA_KODU"_s);
        return false;
    }
    if (mode() != Mode::Adding)
        return true;
    // The row is saved only with a database behind it: a company whose file
    // is missing could never be opened.
    try {
        const CompanyDatabaseFile::Created created = CompanyDatabaseFile::createAtFreeName(m_databaseFolder, m_clock(),
                                                                                              m_user, m_password);
        m_createdFile = created.path;
        if (dataset().state() == fb::Dataset::State::Browse)
            dataset().edit();
        dataset().setValue(u"DATA_YOL"_s, created.dataYol);
    } catch (const SetupError &error) {
        AdminMessages::warning(this, u"Firmanın veri tabanı oluşturulamadı, firma kaydedilmedi.\n"_s + error.message());
        return false;
    }
    return true;
}

void TFrm_Firma_Tanimlari::saveFailed()
{
    if (!m_createdFile.isEmpty())
        CompanyDatabaseFile::discard(m_createdFile, m_user, m_password);
    m_createdFile.clear();
}
