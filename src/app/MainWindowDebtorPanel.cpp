/*
 * Builds the debtor panel: a header strip with an icon and three lines of text, above a
 * VerticalGrid bound to the debtor source, whose rows come from debtorRows. The grid starts
 * disabled and changes only through setEditable. loadSpecialCodes fills the choices of the
 * OZEL_KOD row from a file. showHistoryCommand adds a button to the header strip's horizontal
 * layout, which is why the strip is kept in m_header.
 */
#include "MainWindowDebtorPanel.h"

#include "MainWindowIcons.h"
#include "settings/SpecialCodeList.h"
#include "ui/MessageService.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shown on the rows built with telephone() and on the hidden Telefon 3 row.
const QString deleteHint = u"İçeriği silmek için DELETE tuşluna basınız"_s;

// A field row with no editor kind given, unlike the rows that pass an EditorKind.
VerticalGridRow text(const QString &caption, const QString &field)
{
    return VerticalGridRow::field(caption, field);
}

VerticalGridRow telephone(const QString &caption, const QString &field)
{
    return text(caption, field).withToolTip(deleteHint);
}

// The strip paints its own white background through auto-fill, so it stays white whatever colour
// the panel behind it has.
QWidget *headerStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(u"debtorHeader"_s);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, Qt::white);
    strip->setPalette(palette);

    auto *picture = new QLabel(strip);
    picture->setPixmap(MainWindowIcons::icon({u"contact-new"_s, u"avatar-default"_s, u"user-info"_s},
                                             QStyle::SP_FileDialogInfoView)
                           .pixmap(32, 32));
    auto *title = new QLabel(u"Borçlu Bilgileri :"_s, strip);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *line1 = new QLabel(u"Senede ait borçlu ve kefil bilgilerini "_s, strip);
    auto *line2 = new QLabel(u"ekleyebilir veya güncelleyebilirsiniz."_s, strip);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(title);
    texts->addWidget(line1);
    texts->addWidget(line2);
    // showHistoryCommand later casts the strip's layout to QHBoxLayout and appends to it, so this
    // layout must stay horizontal.
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return strip;
}

} // namespace

MainWindowDebtorPanel::MainWindowDebtorPanel(fb::DataSource *debtors, QWidget *parent)
    : QWidget(parent)
    , m_header(headerStrip(this))
    , m_grid(new VerticalGrid(this))
{
    m_grid->setObjectName(u"debtorGrid"_s);
    m_grid->setRows(debtorRows());
    // Wide enough for the longest caption in this font, never narrower than
    // the usual 93 pixels.
    const int longestCaption = fontMetrics().horizontalAdvance(u"T.C. Numarası"_s);
    // For example, with a current width of 93 and a caption 80 pixels wide, the candidate is 104
    // and replaces 93. A caption of 60 pixels gives 84, and 93 stays.
    m_grid->setCaptionWidth(qMax(m_grid->captionWidth(), longestCaption + 24));
    m_grid->setDataSource(debtors);
    // Stays disabled until setEditable(true), so the shown debtor cannot be typed over before
    // editing begins.
    m_grid->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_grid, 1);
}

QList<VerticalGridRow> MainWindowDebtorPanel::debtorRows()
{
    using Row = VerticalGridRow;
    // Rows appear in this order under four categories. Each field row binds one column of the
    // debtor source by name, so a renamed column must be renamed here too. Telefon 3 is built with
    // an input mask but hidden, and the Ek Bilgiler parent groups four extra fields.
    return {
        Row::category(u"BORÇLU BİLGİLERİ"_s),
        Row::field(u"Borçlu Adı"_s, u"BORCLU"_s, EditorKind::EllipsisText),
        text(u"Adres"_s, u"ADRES_1"_s),
        text(u"Adres Devamı"_s, u"ADRES_2"_s),
        text(u"T.C. Numarası"_s, u"TC_NO"_s),
        text(u"Vergi Dairesi"_s, u"VERGI_DAIRESI"_s),
        text(u"Vergi No"_s, u"VERGI_NO"_s),
        telephone(u"Telefon 1"_s, u"TELEFON_1"_s),
        telephone(u"Telefon 2"_s, u"TELEFON_2"_s),
        Row::field(u"Telefon 3"_s, u"TELEFON_3"_s, EditorKind::MaskedText)
            .withMask(u"!\\(999\\)000-0000;1;_"_s)
            .withToolTip(deleteHint)
            .asHidden(),
        Row::parent(u"Ek Bilgiler"_s,
                    {text(u"Ek Bilgi 1"_s, u"EK_BILGI_1"_s), text(u"Ek Bilgi 2"_s, u"EK_BILGI_2"_s),
                     text(u"Ek Bilgi 3"_s, u"EK_BILGI_3"_s), text(u"Ek Bilgi 4"_s, u"EK_BILGI_4"_s)},
                    true),
        Row::field(u"Özel Kod"_s, u"OZEL_KOD"_s, EditorKind::MruCombo),
        Row::category(u"KEFİL 1 BİLGİLERİ"_s),
        text(u"Kefil Adı"_s, u"KEFIL"_s),
        text(u"Adres"_s, u"KEFIL_ADRES_1"_s),
        text(u"Adres Devamı"_s, u"KEFIL_ADRES_2"_s),
        text(u"T.C. Numarası"_s, u"KEFIL_TC_NO"_s),
        text(u"Vergi Dairesi"_s, u"KEFIL_VD"_s),
        text(u"Vergi No"_s, u"KEFIL_VN"_s),
        telephone(u"Telefon 1"_s, u"KEFIL_TELEFON_1"_s),
        telephone(u"Telefon 2"_s, u"KEFIL_TELEFON_2"_s),
        Row::category(u"KEFİL 2 BİLGİLERİ"_s),
        text(u"Kefil Adı"_s, u"KEFIL2"_s),
        text(u"Adres"_s, u"KEFIL2_ADRES_1"_s),
        text(u"Adres Devamı"_s, u"KEFIL2_ADRES_2"_s),
        text(u"Vergi Dairesi"_s, u"KEFIL2_VD"_s),
        text(u"Vergi No"_s, u"KEFIL2_VN"_s),
        text(u"T.C. Numarası"_s, u"KEFIL2_TC_NO"_s),
        text(u"Telefon 1"_s, u"KEFIL2_TELEFON_1"_s),
        text(u"Telefon 2"_s, u"KEFIL2_TELEFON_2"_s),
        Row::category(u"DİĞER BİLGİLER"_s),
        Row::field(u"Notlar"_s, u"NOTLAR"_s, EditorKind::MemoPopup),
    };
}

void MainWindowDebtorPanel::loadSpecialCodes()
{
    const QString fileName = SpecialCodeList::defaultFileName();
    // The codes that could be read are set on the row even when the load reports a failure.
    const SpecialCodeList::Loaded loaded = SpecialCodeList::load(fileName);
    m_grid->setRowItems(u"OZEL_KOD"_s, loaded.codes);
    // The field still takes typed codes, so the window goes on after saying why.
    if (!loaded.failure.isEmpty()) {
        MessageService::show(this,
                             u"Özel kod listesi \"%1\" okunamadı ya da oluşturulamadı:\n%2"_s.arg(
                                 QDir::toNativeSeparators(fileName), loaded.failure),
                             QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
    }
}

void MainWindowDebtorPanel::setEditable(bool editable)
{
    m_grid->setEnabled(editable);
}

void MainWindowDebtorPanel::focusDebtorName()
{
    m_grid->focusRow(u"BORCLU"_s);
}

void MainWindowDebtorPanel::showHistoryCommand(QAction *command)
{
    // Each call adds one more button. The button takes its enabled state and triggering from the
    // action, while the icon and tooltip set below replace the ones the action brought.
    auto *button = new QToolButton(m_header);
    button->setObjectName(u"debtorHistoryButton"_s);
    button->setDefaultAction(command);
    button->setIcon(MainWindowIcons::icon({u"document-open-recent"_s, u"view-history"_s, u"appointment-new"_s},
                                          QStyle::SP_FileDialogDetailedView));
    button->setToolTip(command->text());
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    static_cast<QHBoxLayout *>(m_header->layout())->addWidget(button, 0, Qt::AlignTop);
}
