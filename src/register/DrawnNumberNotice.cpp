/*
 * Builds the Turkish texts that tell which number a row got instead of the one it showed, and
 * shows them in an information box.
 */
#include "DrawnNumberNotice.h"

#include "data/FisNoCounters.h"
#include "ui/MessageService.h"

using namespace Qt::StringLiterals;

namespace DrawnNumberNotice {

QString forRow(int selector, const QString &proposed, const QString &drawn)
{
    // Any selector other than TahsilatNo gets the note's text.
    if (selector == FisNoCounters::TahsilatNo)
        return u"Tahsilat No %1 başka bir masada kullanıldı; bu tahsilata %2 verildi."_s.arg(proposed, drawn);
    return u"Takip No %1 başka bir masada kullanıldı; bu senede %2 verildi."_s.arg(proposed, drawn);
}

QString forInstalments(const QString &taken, const QString &first, const QString &last)
{
    // A single note gets the singular text; otherwise the range is named, e.g. taken 105, first
    // 106, last 108 says 106 to 108.
    if (first == last)
        return u"Takip No %1 başka bir masada kullanıldı; bu taksite %2 verildi."_s.arg(taken, first);
    return u"Takip No %1 başka bir masada kullanıldı; bu taksitlere %2 ile %3 arasındaki numaralar verildi."_s
        .arg(taken, first, last);
}

void show(QWidget *parent, const QString &text)
{
    MessageService::show(parent, text, u"Bilgi"_s, QMessageBox::Information);
}

} // namespace DrawnNumberNotice
