/*
 * Edits the NOTLAR text of one senet_tutar row, the one under the current row of
 * Tbl_Senet_Vade_Liste. On the first show the editor takes that row's NOTLAR1 with line breaks
 * turned into LF. Kaydet turns them back into CR LF, runs an UPDATE through the shared Tbl_Tmp
 * query and commits retaining on m_data.Transaction. It then fully refreshes the list before
 * closing. The Degistir right decides whether the text is editable and whether saving is allowed.
 */
#include "TFrm_Notlar.h"

#include "WindowHeader.h"

#include "data/SessionRights.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "ui/MessageService.h"
#include "ui/OwnerCentering.h"
#include "ui/RightCheck.h"
#include "ui/ThemeIcons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The NOTLAR1 parameter takes the text and OLD_ID1 the note's ID.
const QString updateRemarks = u"UPDATE senet_tutar SET NOTLAR = :NOTLAR1 where ID = :OLD_ID1 "_s;

QString shownText(QString stored)
{
    // CR LF is replaced before a lone CR, so "a\r\nb" becomes "a\nb" with one break, not two.
    return stored.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

QString storedText(QString shown)
{
    // Each LF becomes CR LF, e.g. "a\nb" is stored as "a\r\nb".
    return shown.replace(u'\n', u"\r\n"_s);
}

QIcon headerPicture(const QStyle *style)
{
    const QIcon themed = ThemeIcons::themed({u"document-edit"_s, u"accessories-text-editor"_s});
    // Falls back to a standard style icon when neither theme name resolves.
    return themed.isNull() ? style->standardIcon(QStyle::SP_FileDialogDetailedView) : themed;
}

} // namespace

TFrm_Notlar::TFrm_Notlar(TFrm_DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_data(data)
    , m_editor(new QPlainTextEdit(this))
    , m_kaydet(new QPushButton(u"Kaydet"_s, this))
    , m_vazgec(new QPushButton(u"Vazgeç"_s, this))
{
    setWindowTitle(caption);
    setModal(true);
    resize(460, 320);
    // Tab moves the focus out of the editor instead of typing a tab.
    m_editor->setTabChangesFocus(true);
    for (QPushButton *button : {m_kaydet, m_vazgec}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(84);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_kaydet);
    buttons->addStretch(1);
    buttons->addWidget(m_vazgec);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(m_editor, 1);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new WindowHeader(QColor(254, 213, 71), headerPicture(style()), u"Senet Notlar Bölümü :"_s,
                                       u"Senetlere ait notların düzenlemesini yapabilirsiniz."_s, this));
    layout->addLayout(body, 1);

    // Without the right to change notes the remark can be read, not stored.
    const bool mayChange = SessionRights::allows(UserRights::Right::Degistir);
    m_editor->setReadOnly(!mayChange);
    RightCheck::present(m_kaydet, mayChange);
    connect(m_kaydet, &QPushButton::clicked, this, &TFrm_Notlar::kaydet);
    // Esc reaches the dialog before the editor, which has no use for it.
    connect(m_vazgec, &QPushButton::clicked, this, &TFrm_Notlar::reject);
}

void TFrm_Notlar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    centerOverOwner(*this);
    const fb::Dataset &list = m_data.Tbl_Senet_Vade_Liste;
    // An empty list gives an empty editor instead of reading a field of no row.
    m_editor->setPlainText(list.isEmpty() ? QString() : shownText(list.text(u"NOTLAR1"_s)));
    m_editor->setFocus();
}

void TFrm_Notlar::kaydet()
{
    if (!RightCheck::admits(SessionRights::allows(UserRights::Right::Degistir), this))
        return;
    fb::Dataset &list = m_data.Tbl_Senet_Vade_Liste;
    // With no row the statement still runs, for the note 0, which is none.
    const qint64 noteId = list.isEmpty() ? 0 : list.integer(u"ID1"_s);
    // Tbl_Tmp is shared, so it is closed before its SQL is replaced and closed again afterwards,
    // on failure too.
    fb::Query &statement = m_data.Tbl_Tmp;
    try {
        statement.close();
        statement.setSql(updateRemarks);
        statement.setParam(u"NOTLAR1"_s, storedText(m_editor->toPlainText()));
        statement.setParam(u"OLD_ID1"_s, noteId);
        statement.exec();
        // A retaining commit keeps the transaction open for the list and the other windows that
        // use it.
        m_data.Transaction.commitRetaining();
        statement.close();
        // Reads the list again so it shows the stored text.
        list.fullRefresh();
    } catch (const fb::Error &error) {
        statement.close();
        // On failure the dialog stays open with the typed text, so the user can retry.
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
        return;
    }
    accept();
}
