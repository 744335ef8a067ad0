/*
 * Edits a date through the fixed mask 99.99.9999, showing it with DateFormat and reading it back
 * with DateFormat::parse; a mask left entirely unfilled yields an empty result.
 */
#include "EditorDate.h"

#include "settings/DateFormat.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

EditorDate::EditorDate(QWidget *parent)
    : EditorLine(parent)
{
    line()->setInputMask(u"99.99.9999;_"_s);
}

void EditorDate::setValue(const QVariant &value)
{
    line()->setText(DateFormat::format(value.toDate()));
    line()->setCursorPosition(0);
}

EditorWidget::Result EditorDate::result() const
{
    const QString shown = line()->displayText();
    // text() leaves out blank characters, so only the dots remain when nothing was typed. The
    // refusal quotes displayText() so that unfilled places still show.
    if (line()->text().remove(u'.').isEmpty())
        return {};
    const QDate date = DateFormat::parse(line()->text());
    if (!date.isValid()) {
        return {{}, u"\"%1\" geçerli bir tarih değil. Tarihi gün.ay.yıl biçiminde (örneğin 05.03.2024) "
                    "giriniz."_s.arg(shown)};
    }
    return {date, {}};
}
