/*
 * Keeps the settings row of Tbl_Senet_Ayar in edit inside its own transaction, Tr_Senet_Ayar, and
 * records unsaved text changes in the Ayar_Degisti flag of the shared RegisterEditCycle. Each
 * write goes through ensureEditing, which opens the row and puts it into edit on demand. save
 * posts and commits, and cancel cancels, rolls back and re-reads. Both clear the flag and ask for
 * tab 0. resolveOnLeave chooses between the two from the user's answer.
 */
#include "SenetAyarEditCycle.h"

#include "RegisterDatabaseError.h"
#include "RegisterEditCycle.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "ui/MessageService.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

using namespace Qt::StringLiterals;

namespace {

bool isEditing(const fb::Dataset &dataset)
{
    const auto state = dataset.state();
    return state == fb::Dataset::State::Edit || state == fb::Dataset::State::Insert;
}

} // namespace

SenetAyarEditCycle::SenetAyarEditCycle(TFrm_DataModule &data, RegisterEditCycle &flags,
                                       QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_flags(flags)
    , m_dialogParent(dialogParent)
{
}

bool SenetAyarEditCycle::beginEditing()
{
    if (!ensureEditing())
        return false;
    emit rowReloaded();
    return true;
}

QString SenetAyarEditCycle::text(const QString &column) const
{
    // A closed table gives an empty text without touching its fields.
    if (!m_data.Tbl_Senet_Ayar.isOpen())
        return {};
    return m_data.Tbl_Senet_Ayar.text(column);
}

int SenetAyarEditCycle::maxLength(const QString &column) const
{
    const int index = m_data.Tbl_Senet_Ayar.fieldIndex(column);
    // An unknown column yields 0, which the tab treats as no limit.
    if (index < 0)
        return 0;
    const fb::Field &field = m_data.Tbl_Senet_Ayar.fields().at(index);
    // Non-text columns give 0 too, so only text columns get a length limit.
    return field.type == fb::Field::Type::Text ? field.charLength : 0;
}

void SenetAyarEditCycle::setText(const QString &column, const QString &value)
{
    setValue(column, value);
}

void SenetAyarEditCycle::setValue(const QString &column, const QVariant &value)
{
    // When the row cannot be put into edit, the value is dropped and the flag stays as it was.
    if (!ensureEditing())
        return;
    m_data.Tbl_Senet_Ayar.setValue(column, value);
    m_flags.setAyar_Degisti(1);
}

QByteArray SenetAyarEditCycle::logo() const
{
    if (!m_data.Tbl_Senet_Ayar.isOpen())
        return {};
    return m_data.Tbl_Senet_Ayar.value(u"LOGO"_s).toByteArray();
}

void SenetAyarEditCycle::setLogo(const QByteArray &jpeg)
{
    if (!ensureEditing())
        return;
    // An empty picture is stored as no picture at all.
    m_data.Tbl_Senet_Ayar.setValue(u"LOGO"_s, jpeg.isEmpty() ? QVariant() : QVariant(jpeg));
}

bool SenetAyarEditCycle::save()
{
    // Without the right nothing is posted or committed, and the flag stays set.
    if (!RightCheck::admits(SessionRights::allows(UserRights::Right::Degistir), m_dialogParent))
        return false;
    try {
        // A row not in edit is not posted, but the commit still runs, so anything posted earlier
        // is stored.
        if (isEditing(m_data.Tbl_Senet_Ayar))
            m_data.Tbl_Senet_Ayar.post();
        m_data.Tr_Senet_Ayar.commitRetaining();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    // The flag is cleared only after a successful commit.
    m_flags.setAyar_Degisti(0);
    emit upperTabRequested(0);
    return true;
}

bool SenetAyarEditCycle::cancel()
{
    try {
        if (isEditing(m_data.Tbl_Senet_Ayar))
            m_data.Tbl_Senet_Ayar.cancel();
        m_data.Tr_Senet_Ayar.rollbackRetaining();
        // A save whose commit failed may have posted the row already: the
        // rollback undid it, so the buffer must show the stored row again.
        if (m_data.Tbl_Senet_Ayar.isOpen())
            m_data.Tbl_Senet_Ayar.fullRefresh();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    // rowReloaded comes before the flag is cleared, and the tab refills its editors with their
    // signals blocked, so the reload does not raise the flag again.
    emit rowReloaded();
    m_flags.setAyar_Degisti(0);
    emit upperTabRequested(0);
    return true;
}

void SenetAyarEditCycle::resolveOnLeave()
{
    if (!m_flags.Ayar_Degisti())
        return;
    const auto answer = MessageService::show(m_dialogParent, leaveQuestion, u"Onay"_s,
                                             QMessageBox::Information, QMessageBox::Yes | QMessageBox::No);
    // The result of save or cancel is not used; a failed save leaves the flag set, so the question
    // comes again on the next leave.
    if (answer == QMessageBox::Yes)
        save();
    else
        cancel();
}

bool SenetAyarEditCycle::ensureEditing()
{
    // A row already in edit or insert is not reopened, so its buffer keeps the unsaved values.
    if (isEditing(m_data.Tbl_Senet_Ayar))
        return true;
    try {
        // After a save or cancel the row is no longer in edit, so the next write opens it and puts
        // it into edit again.
        m_data.Tbl_Senet_Ayar.open();
        m_data.Tbl_Senet_Ayar.edit();
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(m_dialogParent, error);
        return false;
    }
    return true;
}
