/*
 * Builds the filter row of the audit trail lists and turns its fields into an AuditTrailFilter on
 * request. The constructor fills the table box from the company and registry table lists and lays
 * everything out on a grid. setPeriod, setUsers and setDebtor preset fields. read() checks both
 * dates in order before copying the rest, and on a problem shows one warning, focuses the field at
 * fault and returns nothing. The debtor box stays hidden, and its check is ignored, until
 * setDebtor stores a debtor id.
 */
#include "AuditTrailFilterBar.h"

#include "data/AuditTrailSchema.h"
#include "ui/MessageService.h"
#include "ui/editors/CalendarDateEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One width shared by the framed date fields and the record entry; it is also the user box's
// minimum width.
constexpr int fieldWidth = 130;

// The date editors draw no frame of their own.
QFrame *boxed(QWidget *field, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setFixedWidth(fieldWidth);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(field);
    return box;
}

} // namespace

AuditTrailFilterBar::AuditTrailFilterBar(QWidget *parent)
    : QWidget(parent)
    , m_from(new CalendarDateEditor(this))
    , m_to(new CalendarDateEditor(this))
    , m_user(new QComboBox(this))
    , m_table(new QComboBox(this))
    , m_record(new QLineEdit(this))
    , m_debtorOnly(new QCheckBox(this))
{
    m_user->setEditable(true);
    m_user->setInsertPolicy(QComboBox::NoInsert);
    m_user->setMinimumWidth(fieldWidth);
    // This first item has no data, so currentData() gives an empty table name and "Tümü" sets no
    // table filter.
    m_table->addItem(u"Tümü"_s);
    // Company tables come first, then registry tables. Each item keeps the table's name as its
    // data, and read() and registryTableChosen() use that name rather than the caption.
    for (const auto *tables : {&AuditTrailSchema::companyTables(), &AuditTrailSchema::registryTables()}) {
        for (const AuditedTable &table : *tables)
            m_table->addItem(table.caption, table.name);
    }
    m_record->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_record));
    m_record->setFixedWidth(fieldWidth);
    m_debtorOnly->hide();
    // activated is emitted only for the user's own choice, so setting the index from code does not
    // raise tableChosen.
    connect(m_table, &QComboBox::activated, this, &AuditTrailFilterBar::tableChosen);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(8);
    // Each label is the buddy of the real field, while `shown` is what goes into the grid: for the
    // dates that is the frame from boxed(), for the others the field itself.
    const auto addField = [&](int row, int column, const QString &text, QWidget *field, QWidget *shown) {
        auto *label = new QLabel(text, this);
        label->setBuddy(field);
        layout->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(shown, row, column + 1, Qt::AlignLeft);
    };
    addField(0, 0, u"Başlangıç Tarihi :"_s, m_from, boxed(m_from, this));
    addField(1, 0, u"Bitiş Tarihi :"_s, m_to, boxed(m_to, this));
    addField(0, 2, u"Kullanıcı :"_s, m_user, m_user);
    addField(1, 2, u"Tablo :"_s, m_table, m_table);
    addField(0, 4, u"Kayıt No :"_s, m_record, m_record);
    // The debtor box spans the record number's label and entry columns on the second row. Column 6
    // takes all spare width, which keeps the fields packed to the left.
    layout->addWidget(m_debtorOnly, 1, 4, 1, 2);
    layout->setColumnStretch(6, 1);
}

void AuditTrailFilterBar::setPeriod(const QDate &from, const QDate &to)
{
    // An invalid date clears the editor instead of storing an invalid QDate.
    m_from->setValue(from.isValid() ? QVariant(from) : QVariant());
    m_to->setValue(to.isValid() ? QVariant(to) : QVariant());
}

void AuditTrailFilterBar::setUsers(const QStringList &users)
{
    m_user->clear();
    // The blank first item lets the user field be left empty. read() trims the text, so an empty
    // or all-space entry sets no user.
    m_user->addItem(QString());
    m_user->addItems(users);
}

void AuditTrailFilterBar::setDebtor(int debtorId, const QString &debtorName)
{
    m_debtorId = debtorId;
    // Without a name the number stands in, e.g. "Yalnız bu borçlu: 42".
    m_debtorOnly->setText(u"Yalnız bu borçlu: %1"_s.arg(debtorName.isEmpty() ? QString::number(debtorId)
                                                                            : debtorName));
    m_debtorOnly->setChecked(true);
    m_debtorOnly->show();
}

// An accepted value that holds no date converts to an invalid QDate, which read() treats as an
// open end. A refusal is shown with the editor's own reason.
std::optional<QDate> AuditTrailFilterBar::readDate(CalendarDateEditor *editor)
{
    const EditorWidget::Result read = editor->result();
    if (read.isAccepted())
        return read.value.toDate();
    MessageService::show(window(), read.refusal, u"Uyarı"_s, QMessageBox::Warning);
    editor->setFocus();
    return std::nullopt;
}

std::optional<AuditTrailFilter> AuditTrailFilterBar::read()
{
    AuditTrailFilter filter;
    // The start date is read first, so when both dates are bad only its warning appears and the
    // focus lands on it.
    const std::optional<QDate> from = readDate(m_from);
    if (!from)
        return std::nullopt;
    const std::optional<QDate> to = readDate(m_to);
    if (!to)
        return std::nullopt;
    // The order is checked only when both ends are set, so an open end never fails here; equal
    // dates pass.
    if (from->isValid() && to->isValid() && *to < *from) {
        MessageService::show(window(), u"Bitiş tarihi başlangıç tarihinden önce olamaz."_s, u"Uyarı"_s,
                             QMessageBox::Warning);
        m_to->setFocus();
        return std::nullopt;
    }
    filter.from = *from;
    filter.to = *to;
    filter.user = m_user->currentText().trimmed();
    filter.table = m_table->currentData().toString();
    // An empty entry leaves recordId unset.
    if (!m_record->text().isEmpty())
        filter.recordId = m_record->text().toInt();
    // m_debtorId holds a value only after setDebtor, so the box's check counts only then; an id of
    // 0 still counts as set.
    if (m_debtorId && m_debtorOnly->isChecked())
        filter.debtorId = m_debtorId;
    return filter;
}

// Matches by the table name kept as item data, not by the caption shown.
bool AuditTrailFilterBar::registryTableChosen() const
{
    const QString chosen = m_table->currentData().toString();
    for (const AuditedTable &table : AuditTrailSchema::registryTables()) {
        if (table.name == chosen)
            return true;
    }
    return false;
}
