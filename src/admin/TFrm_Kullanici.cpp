/*
 * Edits the registry's user table through RegistryEditWindow, which calls back into fillNewRow,
 * prepareSave, afterSave and mayClose. The layout sets the list columns and the two editor rows,
 * name and password. The rights check boxes under the editor write flags straight into the current
 * row. Each add or change remembers the password as the edit found it, so that prepareSave hashes
 * only a new or plain-text password; the checks for an empty field, a duplicate name and the last
 * administrator come first.
 */
#include "TFrm_Kullanici.h"

#include "AdminMessages.h"
#include "UserRightsBoxes.h"
#include "data/LastAdministrator.h"
#include "data/PasswordHash.h"
#include "data/RegistryNames.h"
#include "data/SetupError.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "settings/FlagText.h"
#include "ui/MessageService.h"
#include "ui/verticalgrid/VerticalGrid.h"
#include "ui/verticalgrid/VerticalGridValue.h"

#include <QGuiApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The password column is masked and cannot be filtered; the administrator column shows True and
// False as Evet and Hayır. The editor has two red-captioned rows: the name, and the password with
// a password editor.
RegistryEditWindow::Layout userLayout()
{
    using Band = DataGridColumn::Band;
    DataGridColumn password{{u"Şifre"_s, u"SIFRE"_s, {}}, Band::Middle, false, 100, false, {}};
    password.column.maskText = VerticalGridValue::passwordMask;
    password.filterable = false;
    const QHash<QString, QString> flagCaptions{{u"True"_s, u"Evet"_s}, {u"False"_s, u"Hayır"_s}};
    const DataGridColumn administrator{{u"Yönetici"_s, u"YONETICI"_s, {}, flagCaptions}, Band::Middle, false, 70,
                                       false, {}};
    return {
        u"Kullanıcı Bilgisi"_s,
        u"Kullanıcı Listesi"_s,
        u"Kullanıcı Tanımları"_s,
        {{{u"Kullanıcı Adı"_s, u"KULLANICI_ADI"_s, {}}, Band::Middle, false, 200, false, {}}, password,
         administrator},
        {u"Kullanıcı Ekle"_s, u"Kullanıcı Değiştir"_s, u"Kullanıcı Sil"_s},
        {VerticalGridRow::field(u"Kullanıcı Adı"_s, u"KULLANICI_ADI"_s).withCaptionColor(Qt::red),
         VerticalGridRow::field(u"Şifre"_s, u"SIFRE"_s, EditorKind::Password).withCaptionColor(Qt::red)},
        {},
    };
}

} // namespace

TFrm_Kullanici::TFrm_Kullanici(TFrm_DataModule_Firma &registry, QWidget *parent)
    : RegistryEditWindow(registry, registry.Tbl_Kullanici, &registry.Ds_Kullanici, userLayout(), parent)
{
    // The boxes follow the base window's current user row; see UserRightsBoxes.
    m_rights = new UserRightsBoxes(dataset(), this);
    addUnderEditor(m_rights);
    connect(button(u"Kullanıcı Ekle"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciEkle);
    connect(button(u"Kullanıcı Değiştir"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciDegistir);
    connect(button(u"Kullanıcı Sil"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciSil);
}

// The try also covers the constructor, so a database error while building the window is shown
// instead of escaping to the caller.
void TFrm_Kullanici::openFor(TFrm_DataModule_Firma &registry, QWidget *parent)
{
    try {
        TFrm_Kullanici window(registry, parent);
        window.exec();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(parent, error);
    }
}

void TFrm_Kullanici::kullaniciEkle()
{
    // Clearing the stored value makes any password typed for a new user differ from it, so it is
    // always hashed.
    m_storedPassword = QVariant();
    startEditing(Mode::Adding, u"KULLANICI_ADI"_s);
}

void TFrm_Kullanici::kullaniciDegistir()
{
    if (dataset().isEmpty()) {
        AdminMessages::information(this, u"Değiştirilecek kullanici kaydı bulunamadı !"_s);
        return;
    }
    // Keeps the row's hash, so a save that leaves the password untouched does not hash it a second
    // time.
    m_storedPassword = dataset().value(u"SIFRE"_s);
    startEditing(Mode::Changing, u"KULLANICI_ADI"_s);
}

void TFrm_Kullanici::kullaniciSil()
{
    // Refuses when fewer than two rows are loaded, which keeps at least one user.
    if (dataset().recordCount() < 2) {
        AdminMessages::information(this, u"Tek Kullanıcıda Silme İşlemi Yapılamaz !"_s);
        return;
    }
    try {
        // Passes false as the row's administrator flag, so deleting counts as the row losing that
        // right. This is the same check prepareSave makes with the real flag.
        if (LastAdministrator::wouldBeLost(registry().IBTransaction, dataset().value(u"ID"_s), false)) {
            AdminMessages::warning(this, lastAdministratorText());
            return;
        }
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        return;
    }
    if (MessageService::show(this, u"Kullanıcı kaydını silmek istiyor musunuz ?"_s, u"Bilgi"_s,
                             QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        dataset().remove();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
}

void TFrm_Kullanici::fillNewRow()
{
    // Each right column of the new row gets the new-user default, written in FlagText form.
    const UserRights rights = UserRights::newUserDefaults();
    for (const UserRights::Right right : UserRights::allRights)
        dataset().setValue(UserRights::column(right), FlagText::of(rights.has(right)));
}

QString TFrm_Kullanici::lastAdministratorText()
{
    return u"En az bir yönetici kalmalıdır."_s;
}

bool TFrm_Kullanici::prepareSave()
{
    // The checks run before hashing, so a refused save never leaves a half-done hash in the row.
    if (dataset().isNull(u"KULLANICI_ADI"_s) || dataset().isNull(u"SIFRE"_s)) {
        AdminMessages::information(this, u"Kullanıcı Adı ve Şifre  Boş Bırakılamaz !"_s);
        editor()->focusRow(u"KULLANICI_ADI"_s);
        return false;
    }
    // The row's own ID is passed so the user being edited does not count as taking its own name.
    if (RegistryNames::userNameTaken(registry().IBTransaction, dataset().text(u"KULLANICI_ADI"_s),
                                     dataset().value(u"ID"_s))) {
        AdminMessages::warning(this, u"Bu kullanıcı adı zaten kullanılıyor."_s);
        editor()->focusRow(u"KULLANICI_ADI"_s);
        return false;
    }
    const bool administrator = FlagText::isOn(dataset().text(UserRights::column(UserRights::Right::Yonetici)));
    if (LastAdministrator::wouldBeLost(registry().IBTransaction, dataset().value(u"ID"_s), administrator)) {
        AdminMessages::warning(this, lastAdministratorText());
        return false;
    }
    return storeHashedPassword();
}

// Whatever is about to be written is hashed unless it is the stored hash
// the edit found: a password typed now, and one an older installation kept
// in plain text.
bool TFrm_Kullanici::storeHashedPassword()
{
    // Example: a user kept as plain "1234" by an older installation equals the stored value but is
    // not a hash, so it is hashed now; a stored hash that was left untouched passes here
    // unchanged.
    const QVariant typed = dataset().value(u"SIFRE"_s);
    if (typed == m_storedPassword && PasswordHash::isHash(typed.toString()))
        return true;
    try {
        // The row must be in edit state before setValue; during a save it usually already is.
        if (dataset().state() == fb::Dataset::State::Browse)
            dataset().edit();
        dataset().setValue(u"SIFRE"_s, PasswordHash::hash(typed.toString()));
    } catch (const SetupError &error) {
        AdminMessages::warning(this, error.message());
        return false;
    }
    // A second save of the same edit must not hash the hash.
    m_storedPassword = dataset().value(u"SIFRE"_s);
    return true;
}

void TFrm_Kullanici::afterSave()
{
    // The login looks users up in its own dataset.
    registry().Tbl_Kullanicilar.close();
    registry().Tbl_Kullanicilar.open();
}

bool TFrm_Kullanici::mayClose()
{
    // The window will not close while the user table is empty.
    if (!dataset().isEmpty())
        return true;
    MessageService::show(this, u"Kullanıcı ekleyiniz"_s, QGuiApplication::applicationDisplayName(),
                         QMessageBox::NoIcon);
    return false;
}
