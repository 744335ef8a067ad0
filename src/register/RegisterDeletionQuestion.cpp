/*
 * Shows a warning and returns false when there is nothing to delete; otherwise asks the given
 * question with Yes and No buttons and returns whether Yes was chosen.
 */
#include "RegisterDeletionQuestion.h"

#include "ui/MessageService.h"

using namespace Qt::StringLiterals;

namespace RegisterDeletionQuestion {

bool confirm(QWidget *parent, bool hasRows, const QString &question)
{
    if (!hasRows) {
        MessageService::show(parent, u"Silinecek kayıt bulunamadı !"_s, u"Uyarı"_s, QMessageBox::Warning);
        return false;
    }
    return MessageService::show(parent, question, u"Dikkat"_s, QMessageBox::Warning,
                                QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace RegisterDeletionQuestion
