/*
 * Guards edits against other desks' saves on the same row. rereadBeforeEdit refreshes a browsed
 * row before an edit starts. post saves a row in Edit or Insert and hands any fb::ConcurrentChange
 * to resolve. resolve tells the user, then either drops the edit by cancelling and re-reading the
 * row or leaves it pending.
 */
#include "ConcurrentEdit.h"

#include "fb/ConcurrentChange.h"
#include "fb/Dataset.h"
#include "ui/MessageService.h"

using namespace Qt::StringLiterals;

namespace ConcurrentEdit {

namespace {

const QString deletedElsewhere = u"Bu kayıt başka bir masada silindi; değişiklikleriniz kaydedilemedi."_s;
const QString changedElsewhere =
    u"Bu kayıt başka bir masada değiştirildi. Diğer masanın değerlerini görmek istiyor musunuz?"_s;

bool isEditing(const fb::Dataset &dataset)
{
    return dataset.state() == fb::Dataset::State::Edit || dataset.state() == fb::Dataset::State::Insert;
}

} // namespace

bool rereadBeforeEdit(QWidget *parent, fb::Dataset &dataset)
{
    // A row in Edit or Insert keeps what was typed, and an empty dataset has no row to read, so
    // both let the edit go on.
    if (dataset.state() != fb::Dataset::State::Browse || dataset.isEmpty())
        return true;
    // A false refresh is taken to mean that another desk has deleted the row.
    if (dataset.refresh())
        return true;
    MessageService::show(parent, u"Bu kayıt başka bir masada silinmiş; değiştirilemez."_s, u"Uyarı"_s,
                         QMessageBox::Warning);
    return false;
}

bool resolve(QWidget *parent, fb::Dataset &dataset, const fb::ConcurrentChange &change)
{
    if (change.kind() == fb::ConcurrentChange::Kind::Deleted) {
        MessageService::show(parent, deletedElsewhere, u"Uyarı"_s, QMessageBox::Warning);
        dataset.cancel();
        dataset.refresh();
        return true;
    }
    const auto answer = MessageService::show(parent, changedElsewhere, u"Uyarı"_s, QMessageBox::Warning,
                                             QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    dataset.cancel();
    dataset.refresh();
    return true;
}

bool post(QWidget *parent, fb::Dataset &dataset)
{
    if (!isEditing(dataset))
        return true;
    try {
        dataset.post();
    } catch (const fb::ConcurrentChange &change) {
        // Whatever resolve answers, nothing was saved, so post reports false either way.
        resolve(parent, dataset, change);
        return false;
    }
    return true;
}

} // namespace ConcurrentEdit
