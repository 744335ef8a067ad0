#include "TFrm_Kullanici.h"

#include "AdminMessages.h"
#include "data/PasswordHash.h"
#include "data/SetupError.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "ui/MessageService.h"
#include "ui/verticalgrid/VerticalGrid.h"
#include "ui/verticalgrid/VerticalGridValue.h"

#include <QGuiApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

RegistryEditWindow::Layout userLayout()
{
    using Band = DataGridColumn::Band;
    DataGridColumn password{{u"Şifre"_s, u"SIFRE"_s, {}}, Band::Middle, false, 100, false, {}};
    password.column.maskText = VerticalGridValue::passwordMask;
    password.filterable = false;
    return {
        u"Kullanıcı Bilgisi"_s,
        u"Kullanıcı Listesi"_s,
        u"Kullanıcı Tanımları"_s,
        {{{u"Kullanıcı Adı"_s, u"KULLANICI_ADI"_s, {}}, Band::Middle, false, 200, false, {}}, password},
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
    connect(button(u"Kullanıcı Ekle"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciEkle);
    connect(button(u"Kullanıcı Değiştir"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciDegistir);
    connect(button(u"Kullanıcı Sil"_s), &QPushButton::clicked, this, &TFrm_Kullanici::kullaniciSil);
}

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
    m_storedPassword = QVariant();
    startEditing(Mode::Adding, u"KULLANICI_ADI"_s);
}

void TFrm_Kullanici::kullaniciDegistir()
{
    if (dataset().isEmpty()) {
        AdminMessages::information(this, u"Değiştirilecek kullanici kaydı bulunamadı !"_s);
        return;
    }
    m_storedPassword = dataset().value(u"SIFRE"_s);
    startEditing(Mode::Changing, u"KULLANICI_ADI"_s);
}

void TFrm_Kullanici::kullaniciSil()
{
    if (dataset().recordCount() < 2) {
        AdminMessages::information(this, u"Tek Kullanıcıda Silme İşlemi Yapılamaz !"_s);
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
    dataset().setValue(u"YONETICI"_s, u"False"_s);
}

bool TFrm_Kullanici::prepareSave()
{
    if (dataset().isNull(u"KULLANICI_ADI"_s) || dataset().isNull(u"SIFRE"_s)) {
        AdminMessages::information(this, u"Kullanıcı Adı ve Şifre  Boş Bırakılamaz !"_s);
        editor()->focusRow(u"KULLANICI_ADI"_s);
        return false;
    }
    const QVariant typed = dataset().value(u"SIFRE"_s);
    if (typed == m_storedPassword)
        return true;
    try {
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
    if (!dataset().isEmpty())
        return true;
    MessageService::show(this, u"Kullanıcı ekleyiniz"_s, QGuiApplication::applicationDisplayName(),
                         QMessageBox::NoIcon);
    return false;
}
