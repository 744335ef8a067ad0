/*
 * Specializes RegistryEditWindow for the registry's company table: companyLayout() supplies the
 * list columns, buttons and editor rows, and the hooks check the code and, for a new company,
 * create its database file before the row is posted. showEvent reads the database folder and login
 * from the settings on every show, and prepareSave, saveFailed and the attach path use those
 * values. Attaching an unregistered database appends and commits a row directly while the list
 * browses, outside the edit cycle.
 */
#include "TFrm_Firma_Tanimlari.h"

#include "AdminMessages.h"
#include "UnregisteredDatabasesDialog.h"
#include "data/CompanyDatabaseFile.h"
#include "data/RegistryNames.h"
#include "data/SetupError.h"
#include "data/TFrm_DataModule_Firma.h"
#include "data/UnregisteredCompanyDatabases.h"
#include "fb/Error.h"
#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Row = VerticalGridRow;

// This caption is also the button's key in the button map, so the layout, the connections and
// showEvent all use this one constant.
const QString unregisteredCaption = u"Kayıtsız veri tabanları"_s;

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
        {u"Firma Ekle"_s, u"Firma Değiştir"_s, unregisteredCaption},
        companyRows(),
        u"Uyarı : Firma Kodunu boş bırakmayınız."_s,
    };
}

} // namespace

TFrm_Firma_Tanimlari::TFrm_Firma_Tanimlari(TFrm_DataModule_Firma &registry, QWidget *parent)
    : RegistryEditWindow(registry, registry.Tbl_Firma_Tanim, &registry.Ds_Firma_Tanim, companyLayout(), parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // Adding starts with focus on the code row.
    connect(button(u"Firma Ekle"_s), &QPushButton::clicked, this,
            [this] { startEditing(Mode::Adding, u"FIRMA_KODU"_s); });
    connect(button(u"Firma Değiştir"_s), &QPushButton::clicked, this, &TFrm_Firma_Tanimlari::firmaDegistir);
    connect(button(unregisteredCaption), &QPushButton::clicked, this,
            &TFrm_Firma_Tanimlari::showUnregisteredDatabases);
}

void TFrm_Firma_Tanimlari::openFor(TFrm_DataModule_Firma &registry, QWidget *parent)
{
    // The window is built inside the try because its constructor opens the dataset, which can
    // throw.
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
    // Only the server sees the files of its folder.
    const bool local = !DatabasePaths::isServerAddress(m_databaseFolder);
    // Set on every show, so the button is enabled again once the folder is local.
    setListButtonAvailable(unregisteredCaption, local);
    button(unregisteredCaption)->setToolTip(
        local ? u"Veri tabanı klasöründe olup hiçbir firmaya bağlı olmayan şirket veri tabanları"_s
              : u"Veri tabanı klasörü bir sunucuda; klasördeki dosyalar bu bilgisayardan listelenemez."_s);
}

void TFrm_Firma_Tanimlari::firmaDegistir()
{
    // Changing needs a current row, which an empty company table lacks.
    if (dataset().isEmpty()) {
        AdminMessages::information(this, u"Değiştirilecek firma kaydı bulunamadı !"_s);
        return;
    }
    startEditing(Mode::Changing, u"FIRMA_KODU"_s);
}

void TFrm_Firma_Tanimlari::showUnregisteredDatabases()
{
    QStringList found;
    try {
        // Uses the folder and login read at the last show.
        found = UnregisteredCompanyDatabases::find(registry().IBTransaction, m_databaseFolder, m_user, m_password);
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        return;
    }
    if (found.isEmpty()) {
        AdminMessages::information(this, u"Veri tabanı klasöründe hiçbir firmaya bağlı olmayan bir şirket veri "
                                         "tabanı bulunamadı."_s);
        return;
    }
    UnregisteredDatabasesDialog dialog(
        found, [this](const QString &dataYol, const QString &code) { return attach(dataYol, code); }, this);
    dialog.exec();
}

bool TFrm_Firma_Tanimlari::attach(const QString &dataYol, const QString &code)
{
    try {
        // The code is checked before anything is appended, so a duplicate leaves the dataset
        // untouched.
        if (RegistryNames::companyCodeTaken(registry().IBTransaction, code)) {
            AdminMessages::warning(this, duplicateCodeText());
            return false;
        }
        dataset().append();
        dataset().setValue(u"FIRMA_KODU"_s, code);
        dataset().setValue(u"DATA_YOL"_s, dataYol);
        dataset().post();
        // Commits the new row at once, since attaching happens while the list browses and no edit
        // is in progress.
        registry().IBTransaction.commitRetaining();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        // Cancels or rolls back whichever step had been done when the error came.
        undoAttachment();
        return false;
    }
    try {
        // A failed refresh is reported, but the attachment stays committed and true is still
        // returned.
        reopen();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
    return true;
}

// Nothing else is pending while the list browses: the rollback only takes
// back the row of the attachment.
void TFrm_Firma_Tanimlari::undoAttachment()
{
    try {
        // Only an unposted insert needs cancelling; a posted row is taken back by the rollback.
        if (dataset().state() == fb::Dataset::State::Insert)
            dataset().cancel();
        registry().IBTransaction.rollbackRetaining();
        reopen();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
}

QString TFrm_Firma_Tanimlari::duplicateCodeText()
{
    return u"Bu firma kodu zaten kullanılıyor."_s;
}

bool TFrm_Firma_Tanimlari::prepareSave()
{
    // Cleared first so saveFailed only discards a file made by this save.
    m_createdFile.clear();
    if (dataset().isNull(u"FIRMA_KODU"_s)) {
        AdminMessages::information(this, u"Firma kodu boş bırakılamaz. Lütfen firma kodu giriniz."_s);
        editor()->focusRow(u"FIRMA_KODU"_s);
        return false;
    }
    // The row's own ID is passed, so a company changed without touching its code does not count as
    // its own duplicate.
    if (RegistryNames::companyCodeTaken(registry().IBTransaction, dataset().text(u"FIRMA_KODU"_s),
                                        dataset().value(u"ID"_s))) {
        AdminMessages::warning(this, duplicateCodeText());
        editor()->focusRow(u"FIRMA_KODU"_s);
        return false;
    }
    // Changing a company keeps its database; only a new one gets a file.
    if (mode() != Mode::Adding)
        return true;
    // The row is saved only with a database behind it: a company whose file
    // is missing could never be opened.
    try {
        // The file exists before the row is posted, so if the post or commit then fails kaydet
        // calls saveFailed to remove it.
        const CompanyDatabaseFile::Created created = CompanyDatabaseFile::createAtFreeName(m_databaseFolder, m_clock(),
                                                                                              m_user, m_password);
        m_createdFile = created.path;
        // The new row was already posted by startEditing and is back in Browse, so it must be put
        // in edit before DATA_YOL is set.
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
    // Empty when a company was changed or creation failed, so nothing is discarded then.
    if (!m_createdFile.isEmpty())
        CompanyDatabaseFile::discard(m_createdFile, m_user, m_password);
    m_createdFile.clear();
}
