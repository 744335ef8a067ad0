/*
 * Runs the instalment dialog. The user fills the input grid, then Senet Oluştur checks the inputs
 * and fills the preview with one row per note, each row holding a due date and an amount. Kaydet
 * writes the preview's rows through InstalmentNoteWriter. The preview model counts how many of its
 * leading rows are already stored, so a save stopped by an empty cell or a database error goes on
 * after them. A plan made again keeps those stored rows only when its request is unchanged.
 * openFor runs the dialog modally, and only when Tbl_Senet_Borclu is open and has a row.
 */
#include "TFrm_Taksit_Giris.h"

#include "DrawnNumberNotice.h"
#include "InstalmentInputRows.h"
#include "InstalmentNoteWriter.h"
#include "InstalmentPlan.h"
#include "InstalmentPreviewDelegate.h"
#include "InstalmentPreviewFooter.h"
#include "InstalmentPreviewModel.h"

#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "fb/ValueConvert.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "ui/MessageService.h"
#include "ui/verticalgrid/VerticalGrid.h"
#include "ui/OwnerCentering.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
namespace Inputs = InstalmentInputRows;

namespace {

const QString warningCaption = u"Uyarı"_s;

// The largest allowed amount as grouped text with two decimals: maxAmountCents is read with scale
// -2, that is as cents.
QString largestAmountText()
{
    return NumberFormat::format(ScaledNumber{InstalmentPlan::maxAmountCents, -2}, u",0.00");
}

} // namespace

// The window flags show a title without the default title-bar buttons, and the dialog has a fixed
// size.
TFrm_Taksit_Giris::TFrm_Taksit_Giris(TFrm_DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
    , m_inputs(new VerticalGrid(this))
    , m_preview(new InstalmentPreviewModel(this))
{
    setWindowTitle(caption);
    m_inputs->setRows(Inputs::rows());
    // 120 pixels, or what the longest caption needs in the font at hand.
    int captionWidth = 120;
    for (const VerticalGridRow &row : Inputs::rows())
        captionWidth = std::max(captionWidth, m_inputs->fontMetrics().horizontalAdvance(row.caption) + 16);
    m_inputs->setCaptionWidth(captionWidth);
    // The grid gets 130 pixels for values beside its captions, and the dialog adds 380 for the
    // preview, so a wider font widens the whole dialog.
    const int inputsWidth = captionWidth + 130;
    m_inputs->setFixedWidth(inputsWidth);

    auto *body = new QHBoxLayout;
    body->setSpacing(8);
    body->addWidget(m_inputs);
    body->addWidget(createPreview(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(body, 1);
    layout->addLayout(createButtons());
    setFixedSize(inputsWidth + 380, 400);

    setInitialValues();
}

QWidget *TFrm_Taksit_Giris::createPreview()
{
    auto *frame = new QWidget(this);
    m_previewView = new QTableView(frame);
    m_previewView->setModel(m_preview);
    // The preview is edited in place through this delegate, and kaydet asks the delegate to commit
    // any open editor before it saves.
    m_previewDelegate = new InstalmentPreviewDelegate(m_previewView);
    m_previewView->setItemDelegate(m_previewDelegate);
    // Sorting stays off because a row's position is the note's order, and storedRows counts rows
    // from the top.
    m_previewView->setSortingEnabled(false);
    m_previewView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_previewView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_previewView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_previewView->setAlternatingRowColors(true);
    m_previewView->verticalHeader()->setDefaultSectionSize(22);
    m_previewView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_previewView->horizontalHeader()->setSectionResizeMode(InstalmentPreviewModel::DueDateColumn,
                                                            QHeaderView::Fixed);
    // The due-date column is fixed at 130 pixels and the last column stretches over the rest.
    m_previewView->horizontalHeader()->resizeSection(InstalmentPreviewModel::DueDateColumn, 130);
    m_previewView->horizontalHeader()->setStretchLastSection(true);
    m_previewView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_previewView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_footer = new InstalmentPreviewFooter(m_previewView, m_preview, frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_previewView, 1);
    layout->addWidget(m_footer);
    return frame;
}

QLayout *TFrm_Taksit_Giris::createButtons()
{
    const auto makeButton = [this](const QString &text, const QString &icon) {
        auto *button = new QPushButton(QIcon::fromTheme(icon), text, this);
        button->setAutoDefault(false); // Enter belongs to the grid and the preview
        button->setMinimumWidth(100);
        return button;
    };
    m_senetOlustur = makeButton(u"Senet Oluştur"_s, u"view-calendar-list"_s);
    m_kaydet = makeButton(u"Kaydet"_s, u"document-save"_s);
    m_vazgec = makeButton(u"Vazgeç"_s, u"dialog-cancel"_s);
    connect(m_senetOlustur, &QPushButton::clicked, this, [this] { senetOlustur(); });
    connect(m_kaydet, &QPushButton::clicked, this, [this] { kaydet(); });
    // Vazgeç only closes the dialog; notes that an interrupted Kaydet already stored stay stored.
    connect(m_vazgec, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_senetOlustur);
    buttons->addStretch(1);
    buttons->addWidget(m_kaydet);
    buttons->addWidget(m_vazgec);
    return buttons;
}

void TFrm_Taksit_Giris::setInitialValues()
{
    const QDate today = QDate::currentDate();
    // Both dates default to today, the interval to 30 days and the count to 0, so Senet Oluştur
    // refuses until a count is entered.
    m_inputs->setValue(Inputs::duzenlemeTarihi, today);
    m_inputs->setValue(Inputs::islemTutari, QVariant::fromValue(fb::Decimal{0, -2}));
    // The definitions table is opened before it is read, and the currency is taken only when the
    // table has a row.
    m_data.Tbl_Tanimlar.open();
    if (!m_data.Tbl_Tanimlar.isEmpty())
        m_inputs->setValue(Inputs::paraBirim, m_data.Tbl_Tanimlar.text(u"PARA_BIRIMI"_s));
    m_inputs->setValue(Inputs::aciklama, u"TAKSİTLENDİRME"_s);
    m_inputs->setValue(Inputs::vadeBaslangicTarihi, today);
    m_inputs->setValue(Inputs::vadeAraligi, 30);
    m_inputs->setValue(Inputs::senetAdedi, 0);
}

void TFrm_Taksit_Giris::openFor(TFrm_DataModule &data, QWidget *mainWindow)
{
    // Returns with no message when there is no debtor row; otherwise the dialog runs modally on
    // the stack and is destroyed when exec returns.
    if (!data.Tbl_Senet_Borclu.isOpen() || data.Tbl_Senet_Borclu.isEmpty())
        return;
    TFrm_Taksit_Giris window(data, mainWindow);
    window.exec();
}

void TFrm_Taksit_Giris::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring and first focus happen on the first show only, so a later show neither moves the
    // dialog nor takes the focus.
    if (m_shown)
        return;
    m_shown = true;
    centerOverOwner(*this);
    m_inputs->focusRow(Inputs::duzenlemeTarihi);
}

// Always returns false, so a caller can refuse and return in one statement; after the message,
// focus goes to the row that needs correcting.
bool TFrm_Taksit_Giris::refuse(const QString &text, const QString &focusKey)
{
    MessageService::show(this, text, warningCaption, QMessageBox::Warning);
    m_inputs->focusRow(focusKey);
    return false;
}

bool TFrm_Taksit_Giris::senetOlustur()
{
    // A value still being typed in the grid is committed first; if that fails, nothing is checked.
    if (!m_inputs->commitEditor())
        return false;
    const qlonglong count = m_inputs->value(Inputs::senetAdedi).toLongLong();
    if (count <= 0)
        return refuse(u"Senet adedi giriniz."_s, Inputs::senetAdedi);
    if (count > InstalmentPlan::maxNoteCount) {
        return refuse(u"Senet adedi en fazla %1 olabilir. Daha uzun bir ödeme planını birkaç seferde "
                      "oluşturunuz."_s.arg(InstalmentPlan::maxNoteCount),
                      Inputs::senetAdedi);
    }
    const QVariant amount = m_inputs->value(Inputs::islemTutari);
    // An empty amount counts as 0, and the amount is read in cents: for example, 1234,50 becomes
    // 123450.
    const qint64 total = fb::ValueConvert::isNull(amount) ? 0 : fb::ValueConvert::decimalOf(amount, -2).units;
    // A zero or negative total returns false without a message, unlike the other checks.
    if (total <= 0)
        return false;
    if (total > InstalmentPlan::maxAmountCents) {
        return refuse(u"İşlem tutarı en fazla %1 olabilir."_s.arg(largestAmountText()), Inputs::islemTutari);
    }
    const QDate start = m_inputs->value(Inputs::vadeBaslangicTarihi).toDate();
    if (!start.isValid())
        return refuse(u"Vade başlangıç tarihini giriniz."_s, Inputs::vadeBaslangicTarihi);
    const QString typedDay = m_inputs->value(Inputs::herAyin).toString();
    const InstalmentPlan::DayOfMonth day = InstalmentPlan::parseDayOfMonth(typedDay);
    if (!day.valid) {
        return refuse(u"\"%1\" ayın bir günü değil. \"Her ayın\" satırına 1 ya da daha büyük bir gün yazınız "
                      "(ayın son gününü aşan gün, ayın son günü sayılır) ya da satırı boş bırakınız; boş "
                      "bırakılırsa senetler Vade Aralığı kadar gün arayla düşer."_s.arg(typedDay.trimmed()),
                      Inputs::herAyin);
    }
    const qint64 interval = m_inputs->value(Inputs::vadeAraligi).toLongLong();
    // The interval limit applies only when no day of month is given, because only then does the
    // interval set the dates. A negative interval is bounded by its absolute value.
    const bool intervalFits = day.day || std::abs(interval) <= InstalmentPlan::maxIntervalDays;
    // When the interval is out of range, no dates are computed, and that case takes the same
    // refusal as dates that cannot be stored.
    const QList<QDate> dates =
        intervalFits ? InstalmentPlan::dueDates(start, int(count), day.day, interval) : QList<QDate>();
    if (!intervalFits || !InstalmentPlan::areStorable(dates)) {
        const QString first = DateFormat::format(QDate(1, 1, 1));
        const QString last = DateFormat::format(QDate(9999, 12, 31));
        // With a day of month set, only the count can push dates out of range, so focus goes to
        // the count; otherwise it goes to the interval.
        return refuse(u"Vade tarihleri %1 ile %2 arasında kalmalıdır. Vade Aralığı'nı ya da Senet Adedi'ni "
                      "küçültünüz."_s.arg(first, last),
                      day.day ? Inputs::senetAdedi : Inputs::vadeAraligi);
    }

    // A split that isPayable refuses is explained by unpayableSplitText, using its first or last
    // amount.
    const QList<qint64> amounts = InstalmentPlan::splitCents(total, int(count));
    if (!InstalmentPlan::isPayable(amounts))
        return refuse(unpayableSplitText(total, amounts), Inputs::senetAdedi);
    QList<InstalmentPreviewModel::Row> rows;
    rows.reserve(amounts.size());
    // Dates and amounts are paired by position, the ith due date with the ith amount.
    for (qsizetype i = 0; i < amounts.size(); ++i)
        rows.append({dates.at(i), amounts.at(i)});
    // The request records every input that shaped the plan, so showPlan can tell a plan made again
    // from a different one.
    return showPlan({total, int(count), start, day.day, interval}, std::move(rows));
}

QString TFrm_Taksit_Giris::unpayableSplitText(qint64 totalCents, const QList<qint64> &amounts)
{
    const auto amountText = [](qint64 cents) { return NumberFormat::format(ScaledNumber{cents, -2}, u",0.00"); };
    const QString refused = u"İşlem tutarı (%1) %2 senede bölünemez: "_s.arg(amountText(totalCents)).arg(amounts.size());
    // A first amount of zero or less means the count is too high for the total; otherwise the last
    // amount is quoted as the one at fault.
    if (amounts.first() <= 0)
        return refused + u"senet başına 0,00 düşer. Senet adedini azaltınız."_s;
    return refused + u"son senedin tutarı %1 olur. Senet adedini ya da işlem tutarını değiştiriniz."_s.arg(
                         amountText(amounts.last()));
}

bool TFrm_Taksit_Giris::showPlan(const InstalmentPlan::Request &request, QList<InstalmentPreviewModel::Row> rows)
{
    // Notes an interrupted save has stored belong to the plan in the preview.
    // The same plan made again keeps them as stored, so that Kaydet goes on
    // after them; another plan is stored in full, beside them, only when the
    // user says so.
    const int stored = m_preview->storedRows();
    // samePlan needs both stored rows and an equal request; with nothing stored, any plan simply
    // replaces the preview.
    const bool samePlan = stored > 0 && m_previewRequest == request;
    if (stored > 0 && !samePlan && !confirmPlanBesideStoredNotes(stored))
        return false;
    // The stored rows are copied from the old preview over the new rows, so the preview shows
    // those notes exactly as they were written.
    if (samePlan) {
        for (int row = 0; row < stored; ++row)
            rows[row] = m_preview->at(row);
    }
    m_preview->setRows(std::move(rows));
    // The stored count is restored after setRows only for the same plan.
    if (samePlan)
        m_preview->setStoredRows(stored);
    // The request is remembered even when nothing is stored yet, for the next comparison.
    m_previewRequest = request;
    return true;
}

bool TFrm_Taksit_Giris::confirmPlanBesideStoredNotes(int stored)
{
    const QString text = u"Önceki planın ilk %1 senedi kaydedildi. Yeni plan bu senetlere ek olarak kaydedilecek; "
                         "kaydedilen senetler ana penceredeki Vazgeç ile ya da tek tek silinerek geri alınabilir."
                         "\n\nYeni plan oluşturulsun mu?"_s.arg(stored);
    return MessageService::show(this, text, warningCaption, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool TFrm_Taksit_Giris::kaydet()
{
    // Open editors of both the preview and the grid are committed first, so values still being
    // typed are part of what is saved.
    if (!m_previewDelegate->commitOpenEditor() || !m_inputs->commitEditor())
        return false;
    // With an empty preview, Kaydet makes the plan itself first; if that is refused, nothing is
    // saved.
    if (m_preview->rowCount() == 0 && !senetOlustur())
        return false;
    if (!storeRows())
        return false;
    // The dialog is accepted only after every row is stored; a failed save leaves it open for
    // another try.
    accept();
    return true;
}

bool TFrm_Taksit_Giris::storeRows()
{
    // The writer gets the issue date and currency as they stand at save time, not as they were
    // when the plan was made.
    InstalmentNoteWriter writer(m_data, {m_inputs->value(Inputs::duzenlemeTarihi).toDate(),
                                         m_inputs->value(Inputs::paraBirim).toString()});
    try {
        // Starting at storedRows makes a resumed save skip the notes already written.
        for (int row = m_preview->storedRows(); row < m_preview->rowCount(); ++row) {
            const InstalmentPreviewModel::Row &note = m_preview->at(row);
            // A row with no due date or no amount stops the save at that row; rows before it stay
            // stored.
            if (!note.dueDate.isValid() || !note.cents) {
                reportEmptyCell(row, note.dueDate.isValid() ? InstalmentPreviewModel::AmountColumn
                                                            : InstalmentPreviewModel::DueDateColumn);
                return false;
            }
            // The note's position is its row plus one. storedRows advances after each write, so an
            // exception from a later postNote leaves the count at the notes already written.
            writer.postNote(row + 1, note.dueDate, *note.cents);
            m_preview->setStoredRows(row + 1);
        }
        // finish runs only after every remaining row was posted without an error.
        writer.finish();
    } catch (const fb::Error &error) {
        reportSaveError(error.message());
        return false;
    }
    // The writer's notice, if there is one, is shown only after a successful save.
    if (const QString notice = writer.notice(); !notice.isEmpty())
        DrawnNumberNotice::show(this, notice);
    return true;
}

void TFrm_Taksit_Giris::reportEmptyCell(int row, int column)
{
    // The message counts notes from 1, and stored tells the user whether earlier notes were
    // already written.
    const int position = row + 1;
    const int stored = m_preview->storedRows();
    QString text = column == InstalmentPreviewModel::DueDateColumn
                       ? u"%1. senedin vade tarihi boş. Tarihi girip Kaydet'e yeniden basınız."_s.arg(position)
                       : u"%1. senedin tutarı boş. Tutarı girip Kaydet'e yeniden basınız."_s.arg(position);
    if (stored == 0) {
        text += u"\n\nHenüz hiçbir senet kaydedilmedi."_s;
    } else {
        text += u"\n\nİlk %1 senet kaydedildi; Kaydet, kayda %2. senetten devam eder. Kaydedilen senetler "
                "ana penceredeki Vazgeç ile geri alınabilir."_s.arg(stored).arg(position);
    }
    MessageService::show(this, text, warningCaption, QMessageBox::Warning);
    // The empty cell is made current, scrolled into view and focused, so the user can enter the
    // value at once.
    const QModelIndex cell = m_preview->index(row, column);
    m_previewView->setCurrentIndex(cell);
    m_previewView->scrollTo(cell);
    m_previewView->setFocus();
}

void TFrm_Taksit_Giris::reportSaveError(const QString &clientText)
{
    QString text = clientText;
    if (const int stored = m_preview->storedRows(); stored > 0)
        text += u"\n\nİlk %1 senet kaydedildi."_s.arg(stored);
    // Database errors use the application's name as the title and a critical icon, unlike the
    // input warnings.
    MessageService::show(this, text, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}
