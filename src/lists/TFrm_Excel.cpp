/*
 * Builds a modal form that turns sheet rows into debtor cards. Eight column spin boxes and two row
 * spin boxes feed settings(). aktar() then checks those numbers, asks for a workbook, opens it
 * through SheetReaderFactory and checks the numbers against the sheet. After that it runs
 * DebtorCardImport::run under a progress dialog whose callback can stop the run. A WaitCursor
 * spans the reading and the import and is released before each message box. A read error, a
 * database error or a cancel ends with a message and leaves the dialog open; only a finished run
 * accepts it.
 */
#include "TFrm_Excel.h"

#include "data/SessionRights.h"
#include "fb/Error.h"
#include "spreadsheet/SheetReaderFactory.h"
#include "spreadsheet/SheetReadError.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"
#include "ui/OwnerCentering.h"
#include "ui/RightCheck.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Upper bound of every column input.
constexpr int kLastColumn = 16384;
// Upper bound of the start and end row inputs.
constexpr int kLastRow = 1048576;
// A short import is over before a dialog could even be seen.
constexpr int kProgressDelayMs = 400;

// The hourglass for as long as the workbook is read and the cards are made;
// back to normal before any message, whatever way the import ends.
class WaitCursor
{
public:
    // Sets the override cursor on construction, so the hourglass shows from the moment aktar()
    // creates the object.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    // Restores the cursor at most once: the flag is cleared as it is read, so the destructor after
    // an explicit release() does nothing. aktar() calls it before each message so the box shows a
    // normal cursor.
    void release()
    {
        if (std::exchange(m_active, false))
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_active = true;
};

// Starts from finishedText and adds the card count. The line about cut values is added only when
// cut is above zero, so imported 12 with cut 0 gives two parts, while cut 3 adds a third line.
QString finishedMessage(const DebtorCardImport::Result &result)
{
    QString text = TFrm_Excel::finishedText;
    text += u"\n\n%1 borçlu kartı aktarıldı."_s.arg(result.imported);
    if (result.cut > 0)
        text += u"\n%1 değer kolonuna sığmadığı için kısaltıldı."_s.arg(result.cut);
    return text;
}

} // namespace

// Custom window flags with only the title hint ask for a title bar without its own buttons, so
// Kapat is the visible way out.
TFrm_Excel::TFrm_Excel(TFrm_DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
{
    setWindowTitle(caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Aktarım yapılacak alanların Excel'deki  kolon numaralarını giriniz :"_s, this));

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static const std::array<QString, DebtorCardImport::TargetCount> labels{
        u"Borçlu Adı Kolon No :"_s,   u"T.C. Kimlik No Kolon No :"_s, u"Adres Kolon No :"_s,
        u"Adres Devamı Kolon No :"_s, u"Vergi Dairesi Kolon No :"_s,  u"Vergi No Adı Kolon No :"_s,
        u"Telefon No 1 Kolon No :"_s, u"Telefon No 2 Kolon No :"_s,
    };
    // Each column input runs from kNotImported to kLastColumn and starts at kNotImported, so a
    // fresh dialog imports no field until a column is typed.
    for (int target = 0; target < DebtorCardImport::TargetCount; ++target)
        m_columns[target] = addInput(form, labels[target], DebtorCardImport::kNotImported, kLastColumn,
                                     DebtorCardImport::kNotImported);
    // Start and end row both start at 1, so an untouched form reads row 1 only.
    m_startRow = addInput(form, u"Aktarım Yapılacak \nBaşlanğıç Satır No :"_s, 1, kLastRow, 1);
    m_endRow = addInput(form, u"Aktarım Yapılacak\nBitiş Satır No :"_s, 1, kLastRow, 1);
    layout->addLayout(form);
    layout->addWidget(new QLabel(u"Not : Aktarım yapılmayacak kolonları -1 olarak değiştiriniz."_s, this));

    auto *buttons = new QHBoxLayout;
    m_aktar = new QPushButton(u"Excel'den Aktar"_s, this);
    m_kapat = new QPushButton(u"Kapat"_s, this);
    // Neither button becomes the default, so Enter in a spin box does not start an import or close
    // the form.
    m_aktar->setAutoDefault(false);
    m_kapat->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_aktar);
    buttons->addWidget(m_kapat);
    layout->addLayout(buttons);
    // The Aktar button's presentation follows the Ekle right; aktar() checks that right again when
    // clicked.
    RightCheck::present(m_aktar, SessionRights::allows(UserRights::Right::Ekle));
    connect(m_aktar, &QPushButton::clicked, this, &TFrm_Excel::aktar);
    connect(m_kapat, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QSpinBox *TFrm_Excel::addInput(QFormLayout *form, const QString &label, int minimum, int maximum, int value)
{
    auto *input = new QSpinBox(this);
    input->setRange(minimum, maximum);
    input->setValue(value);
    input->setMinimumWidth(90);
    form->addRow(label, input);
    return input;
}

void TFrm_Excel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The exchange makes centring and the initial focus happen on the first show only.
    if (std::exchange(m_placed, true))
        return;
    centerOverOwner(*this);
    m_columns[DebtorCardImport::Name]->setFocus();
}

// Copies the spin box values in Target order, so columns[Name] is the Name input's number.
DebtorCardImport::Settings TFrm_Excel::settings() const
{
    DebtorCardImport::Settings settings;
    for (int target = 0; target < DebtorCardImport::TargetCount; ++target)
        settings.columns[target] = m_columns[target]->value();
    settings.startRow = m_startRow->value();
    settings.endRow = m_endRow->value();
    return settings;
}

void TFrm_Excel::aktar()
{
    // The right is checked again at click time, not only when the form was built.
    if (!RightCheck::admits(SessionRights::allows(UserRights::Right::Ekle), this))
        return;
    const DebtorCardImport::Settings chosen = settings();
    // An empty text means the numbers pass. The numbers are checked before the file dialog, so
    // wrong input does not cost a file choice.
    if (const QString wrong = DebtorCardImport::checkSettings(chosen); !wrong.isEmpty()) {
        // A refusal for a start row below 1 is shown without a title; every other refusal is
        // titled Uyarı.
        const bool startRow = chosen.startRow < 1;
        MessageService::show(this, wrong, startRow ? QString() : u"Uyarı"_s, QMessageBox::Warning);
        return;
    }
    const QString fileName = FileDialogService::openFileName(
        this, {caption, SheetReaderFactory::nameFilters(), u"xls"_s});
    // An empty name ends the click with nothing read.
    if (fileName.isEmpty())
        return;

    WaitCursor waiting;
    std::unique_ptr<SheetReader> sheet;
    try {
        sheet = SheetReaderFactory::open(fileName);
    } catch (const SheetReadError &error) {
        waiting.release();
        MessageService::show(this, error.message(), u"Uyarı"_s, QMessageBox::Warning);
        return;
    }
    // This check needs the opened sheet, so it can only run after the file is read.
    if (const QString wrong = DebtorCardImport::checkAgainstSheet(chosen, *sheet); !wrong.isEmpty()) {
        waiting.release();
        MessageService::show(this, wrong, u"Uyarı"_s, QMessageBox::Warning);
        return;
    }

    // A range of 0 to 0 shows a busy bar until report() learns the total. With autoReset and
    // autoClose off, reaching the maximum neither resets nor hides the dialog; it is closed by
    // hand once run returns.
    QProgressDialog progress(u"Borçlu kartları aktarılıyor..."_s, u"Vazgeç"_s, 0, 0, this);
    progress.setWindowTitle(caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Run's callback: it sets the maximum on the first call with a new total (e.g. 200) and
    // returns false once Vazgeç was pressed, which tells run to stop.
    const auto report = [&progress](int done, int total) {
        if (progress.maximum() != total)
            progress.setMaximum(total);
        progress.setValue(done); // lets the window answer, the cancel button too
        return !progress.wasCanceled();
    };
    DebtorCardImport::Result result;
    try {
        // A database error lands here and keeps the dialog open; the message tells the user that
        // none of this import's cards were kept.
        result = DebtorCardImport::run(m_data, *sheet, chosen, report);
    } catch (const fb::Error &error) {
        progress.close();
        waiting.release();
        MessageService::show(this,
                             u"Aktarım yarıda kaldı; bu aktarımda eklenen kartların hiçbiri kaydedilmedi.\n\n%1"_s.arg(
                                 error.message()),
                             u"Uyarı"_s, QMessageBox::Warning);
        return;
    }
    progress.close();
    waiting.release();
    // A cancel also keeps the dialog open.
    if (result.cancelled) {
        MessageService::show(this, u"Aktarım iptal edildi; bu aktarımda eklenen kartların hiçbiri kaydedilmedi."_s,
                             u"Bilgi"_s, QMessageBox::Information);
        return;
    }
    MessageService::show(this, finishedMessage(result), u"Bilgi"_s, QMessageBox::Information);
    // Only a finished, uncancelled run closes the form, after the summary.
    accept();
}
