/*
 * Assembles a modal calculator. The header holds the monthly rate, the transaction date, HESAPLA
 * and two read-only results. Below it come row buttons, a grid over AverageDueDateModel edited
 * through AverageDueDateDelegate with a footer, and Excel and KAPAT buttons. hesapla() checks both
 * header editors and commits any open cell editor. It then passes the model's entries to
 * AverageDueDate::calculate, writes the shares back into the model and fills the result boxes.
 * Adding, calculating and exporting each commit an open cell editor first, so a refused value
 * stops the action. An application-wide event filter, installed in the constructor and removed in
 * the destructor, lets Esc close the window.
 */
#include "TFrm_Ortalama_Vade.h"

#include "AverageDueDate.h"
#include "AverageDueDateDelegate.h"
#include "AverageDueDateExport.h"
#include "AverageDueDateFooter.h"
#include "AverageDueDateModel.h"

#include "fb/ValueConvert.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "ui/MessageService.h"
#include "ui/SpreadsheetExportRun.h"
#include "ui/editors/CalendarDateEditor.h"
#include "ui/editors/EditorAmount.h"
#include "ui/OwnerCentering.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by boxed editors and result boxes so the header lines up.
constexpr int fieldWidth = 150;
constexpr int fieldHeight = 24;
// Used both for the rate editor and when the rate value is read in hesapla().
constexpr int rateDecimals = 2;

// The editors of the widget kit are frameless cells; in a window each sits
// in a sunken box of its own.
QFrame *boxed(QWidget *field, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setFixedSize(fieldWidth, fieldHeight);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(field);
    return box;
}

// Without focus the result boxes are skipped by Tab and cannot be typed into.
QLineEdit *resultBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFixedSize(fieldWidth, fieldHeight);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

} // namespace

TFrm_Ortalama_Vade::TFrm_Ortalama_Vade(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_rows(new AverageDueDateModel(this))
{
    setWindowTitle(caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(createHeader());
    layout->addLayout(createRowButtons());
    layout->addWidget(createGrid(), 1);
    layout->addLayout(createBottomButtons());
    setFixedSize(760, 480);
    // Runs after the layout calls because createHeader() is what makes m_islemTarihi; the date
    // starts as today.
    m_islemTarihi->setValue(QDate::currentDate());
    // The filter sits on the application, not on this dialog, so Esc typed into a cell editor or
    // any child reaches eventFilter().
    qApp->installEventFilter(this);
}

TFrm_Ortalama_Vade::~TFrm_Ortalama_Vade()
{
    // Removing the filter keeps the application from calling into a destroyed dialog.
    qApp->removeEventFilter(this);
}

void TFrm_Ortalama_Vade::openFor(QWidget *mainWindow)
{
    // The window lives on the stack, so its rows are gone once exec() returns.
    TFrm_Ortalama_Vade window(mainWindow);
    window.exec();
}

QPushButton *TFrm_Ortalama_Vade::makeButton(const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false); // Enter belongs to the cells
    button->setMinimumWidth(100);
    return button;
}

QLayout *TFrm_Ortalama_Vade::createHeader()
{
    m_faizOrani = new EditorAmount(rateDecimals, false, this);
    m_islemTarihi = new CalendarDateEditor(this);
    m_ortValorTarihi = resultBox(this);
    m_ortValorGun = resultBox(this);
    // The date result reads from the left, while the day count stays right-aligned.
    m_ortValorTarihi->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hesapla = makeButton(u"&HESAPLA"_s);
    m_hesapla->setMinimumHeight(2 * fieldHeight);
    connect(m_hesapla, &QPushButton::clicked, this, &TFrm_Ortalama_Vade::hesapla);

    auto *header = new QGridLayout;
    header->setHorizontalSpacing(8);
    const auto addField = [&](int row, int column, const QString &text, QWidget *field) {
        auto *label = new QLabel(text, this);
        label->setBuddy(field);
        header->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        header->addWidget(field, row, column + 1);
    };
    addField(0, 0, u"Aylık Faiz Oranı % :"_s, boxed(m_faizOrani, this));
    addField(1, 0, u"İşlem Tarihi :"_s, boxed(m_islemTarihi, this));
    // HESAPLA spans both header rows in column 2, which alone stretches, so the fields stay packed
    // at both sides.
    header->addWidget(m_hesapla, 0, 2, 2, 1, Qt::AlignCenter);
    addField(0, 3, u"Ort. Valör Tarihi :"_s, m_ortValorTarihi);
    addField(1, 3, u"Ort. Valör Gün :"_s, m_ortValorGun);
    header->setColumnStretch(2, 1);
    return header;
}

QLayout *TFrm_Ortalama_Vade::createRowButtons()
{
    m_kayitEkle = makeButton(u"Kayıt &Ekle"_s);
    m_kayitSil = makeButton(u"Kayıt &Sil"_s);
    connect(m_kayitEkle, &QPushButton::clicked, this, &TFrm_Ortalama_Vade::kayitEkle);
    connect(m_kayitSil, &QPushButton::clicked, this, &TFrm_Ortalama_Vade::kayitSil);
    auto *strip = new QHBoxLayout;
    strip->addWidget(m_kayitEkle);
    strip->addWidget(m_kayitSil);
    strip->addStretch(1);
    return strip;
}

QWidget *TFrm_Ortalama_Vade::createGrid()
{
    auto *frame = new QWidget(this);
    m_grid = new QTableView(frame);
    m_grid->setModel(m_rows);
    m_cellEditors = new AverageDueDateDelegate(m_grid);
    m_grid->setItemDelegate(m_cellEditors);
    m_grid->setSortingEnabled(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The focused cell always shows its editor.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    m_grid->setTabKeyNavigation(true);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->hide();
    QHeaderView *captions = m_grid->horizontalHeader();
    captions->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    captions->setSectionsClickable(false);
    captions->setSectionsMovable(false);
    // Columns share the grid's width, so no horizontal scroll bar is needed.
    captions->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The footer gets the grid and the model to follow their columns and rows.
    m_footer = new AverageDueDateFooter(m_grid, m_rows, frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_footer);
    return frame;
}

QLayout *TFrm_Ortalama_Vade::createBottomButtons()
{
    m_excel = makeButton(u"Excel'e Aktar >>"_s);
    connect(m_excel, &QPushButton::clicked, this, &TFrm_Ortalama_Vade::excelEAktar);
    m_kapat = makeButton(u"KAPAT"_s);
    connect(m_kapat, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_excel);
    bottom->addStretch(1);
    bottom->addWidget(m_kapat);
    return bottom;
}

void TFrm_Ortalama_Vade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    centerOverOwner(*this);
}

bool TFrm_Ortalama_Vade::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        // Only keys typed into this window: a message box or the calendar
        // pop-up over it is a window of its own and keeps its Esc.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (widget && widget->window() == this) {
            reject();
            return true;
        }
    }
    // Every other event, and Esc in another window, goes on unchanged.
    return QDialog::eventFilter(watched, event);
}

void TFrm_Ortalama_Vade::warn(const QString &text)
{
    MessageService::show(this, text, u"Uyarı"_s, QMessageBox::Warning);
}

void TFrm_Ortalama_Vade::focusCell(int row, int column)
{
    m_grid->setFocus();
    const QModelIndex cell = m_rows->index(row, column);
    m_grid->scrollTo(cell);
    // Making the cell current opens its editor through CurrentChanged. When the cell is already
    // current that signal does not fire, so the editor is opened by hand, unless one is open
    // already.
    if (m_grid->currentIndex() == cell && !m_cellEditors->openEditor())
        m_grid->edit(cell);
    else
        m_grid->setCurrentIndex(cell);
}

void TFrm_Ortalama_Vade::kayitEkle()
{
    // A refused value keeps its editor open and no row is added.
    if (!m_cellEditors->commitOpenEditor())
        return;
    m_rows->appendRow();
    // The new last row gets the focus on its Vade column.
    focusCell(m_rows->rowCount() - 1, AverageDueDateModel::Vade);
}

void TFrm_Ortalama_Vade::kayitSil()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid()) {
        warn(u"Silinecek kayıt bulunamadı !"_s);
        return;
    }
    // What is being typed into the row goes with it.
    if (EditorWidget *editor = m_cellEditors->openEditor())
        emit m_cellEditors->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_rows->removeRowAt(current.row());
    if (m_rows->rowCount() > 0)
        focusCell(std::min(current.row(), m_rows->rowCount() - 1), current.column());
}

void TFrm_Ortalama_Vade::hesapla()
{
    const EditorWidget::Result date = m_islemTarihi->result();
    if (!date.isAccepted() || !date.value.toDate().isValid()) {
        // An editor refusal shows its own text; an accepted but empty date asks for one.
        warn(date.isAccepted() ? u"İşlem Tarihi Seçiniz !"_s : date.refusal);
        m_islemTarihi->setFocus();
        return;
    }
    const EditorWidget::Result rate = m_faizOrani->result();
    if (!rate.isAccepted()) {
        warn(rate.refusal);
        m_faizOrani->setFocus();
        return;
    }
    // With no rows there is nothing to average, and no message is shown.
    if (m_rows->rowCount() == 0)
        return;
    if (!m_cellEditors->commitOpenEditor())
        return;
    const QList<AverageDueDate::Entry> entries = m_rows->entries();
    if (const auto row = AverageDueDate::firstAmountWithoutDueDate(entries)) {
        // The returned index counts from 0, so index 2 is reported as row 3.
        warn(u"%1. satırın vade tarihi boş. Vade tarihini giriniz ya da satırı siliniz."_s.arg(*row + 1));
        focusCell(int(*row), AverageDueDateModel::Vade);
        return;
    }
    const std::optional<double> monthlyRate =
        fb::ValueConvert::isNull(rate.value) ? std::nullopt
                                             : std::optional(fb::ValueConvert::decimalOf(rate.value, -rateDecimals)
                                                                 .toDouble());
    const AverageDueDate::Outcome outcome =
        AverageDueDate::calculate(date.value.toDate(), entries, monthlyRate);
    // The shares go back into the rows so the grid shows each amount's part.
    m_rows->setShares(outcome.shares);
    m_ortValorTarihi->setText(DateFormat::format(outcome.averageDate));
    m_ortValorGun->setText(NumberFormat::format(outcome.averageDays, AverageDueDateModel::amountPattern));
    // Returns to the first row, keeping the current column when there is one.
    focusCell(0, m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : int(AverageDueDateModel::Vade));
}

void TFrm_Ortalama_Vade::excelEAktar()
{
    // The file holds what the grid shows, the value being typed included.
    if (!m_cellEditors->commitOpenEditor())
        return;
    // This is the window's own save dialog; an empty name ends the export.
    const QString fileName = m_saveDialog.ask(this);
    if (fileName.isEmpty())
        return;
    AverageDueDateExport rows(*m_rows);
    SpreadsheetExportRun::run(this, rows.content(), fileName);
}
