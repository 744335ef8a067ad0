/*
 * Builds a modal form whose editors are bound to named fields of one dataset row. Every edit goes
 * through write(), which skips unchanged values and puts a browsing dataset into edit state only
 * when something differs. Subclasses add fields through addField(), which also wires each editor's
 * commit and revert signals. Kaydet validates all editors, draws a document number for a new row
 * and posts; Kapat writes the accepted values without posting. Conflicts from post go to
 * meetOtherDesk and other database errors to a message box, both leaving the window open.
 */
#include "BoundEntryWindow.h"

#include "ConcurrentEdit.h"
#include "DrawnNumberNotice.h"
#include "RegisterDatabaseError.h"

#include "data/TFrm_DataModule.h"
#include "fb/ConcurrentChange.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "fb/ValueConvert.h"
#include "ui/MessageService.h"
#include "ui/editors/EditorWidget.h"
#include "ui/OwnerCentering.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int editorWidth = 230;
constexpr int lineHeight = 24;

// Two nulls count as equal and a null never equals a non-null, whatever the variant types; write()
// relies on this to leave untouched fields alone.
bool sameValue(const QVariant &a, const QVariant &b)
{
    const bool aNull = fb::ValueConvert::isNull(a);
    const bool bNull = fb::ValueConvert::isNull(b);
    if (aNull || bNull)
        return aNull == bNull;
    return a == b;
}

// The editors of the widget kit are frameless cells; in a window each sits
// in a sunken box of its own.
QFrame *boxed(EditorWidget *editor, int height, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setFixedSize(editorWidth, height);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(editor);
    // A disabled field looks disabled as a whole: greyed, frame included.
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, parent->palette().color(QPalette::Window));
    colours.setColor(QPalette::Disabled, QPalette::Window, parent->palette().color(QPalette::Window));
    colours.setColor(QPalette::Disabled, QPalette::Text, parent->palette().color(QPalette::Disabled, QPalette::Text));
    editor->setPalette(colours);
    // The box is the editor's parent, so a box disabled here keeps the editor disabled even if the
    // editor is enabled later.
    box->setEnabled(editor->isEnabled());
    return box;
}

QPushButton *windowButton(const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::NoFocus);
    // Without auto-default, a focused button does not become the dialog's default, so Enter stays
    // with the editors' own commit handling.
    button->setAutoDefault(false);
    button->setMinimumWidth(84);
    return button;
}

} // namespace

BoundEntryWindow::BoundEntryWindow(TFrm_DataModule &data, fb::Dataset &dataset, Numbering numbering, bool isNew,
                                   const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_data(data)
    , m_dataset(dataset)
    , m_numbering(std::move(numbering))
    , m_isNew(isNew)
    , m_fields(new QGridLayout)
    , m_kaydet(windowButton(u"Kaydet"_s, this))
    , m_kapat(windowButton(u"Kapat"_s, this))
{
    // Read from the row before any field is added, so later comparisons know the number the window
    // first showed.
    if (m_isNew)
        m_proposal = m_dataset.text(m_numbering.field);
    setWindowTitle(caption);
    setModal(true);
    m_fields->setHorizontalSpacing(10);
    m_fields->setVerticalSpacing(6);
    m_fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_kaydet);
    buttons->addWidget(m_kapat);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(14);
    // SetFixedSize makes the dialog take its layout's size hint and stops the user resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(m_fields);
    layout->addLayout(buttons);

    connect(m_kaydet, &QPushButton::clicked, this, &BoundEntryWindow::kaydet);
    connect(m_kapat, &QPushButton::clicked, this, &BoundEntryWindow::kapat);
}

EditorWidget *BoundEntryWindow::editor(const QString &field) const
{
    const qsizetype at = bindingOf(field);
    return at < 0 ? nullptr : m_bindings[at].editor;
}

EditorWidget *BoundEntryWindow::addField(const QString &label, const QString &field, EditorWidget *editor,
                                         int height)
{
    const int row = m_fields->rowCount();
    auto *caption = new QLabel(label, this);
    caption->setBuddy(editor);
    // Height 0 gives a one-line box of lineHeight with the label centred; any other height gives a
    // taller box with the label at its top.
    m_fields->addWidget(caption, row, 0, Qt::AlignRight | (height ? Qt::AlignTop : Qt::AlignVCenter));
    m_fields->addWidget(boxed(editor, height ? height : lineHeight, this), row, 1);
    editor->setValue(m_dataset.value(field));

    // Chained from the previous binding, so focus order follows the order of addField calls.
    if (!m_bindings.isEmpty())
        setTabOrder(m_bindings.last().editor, editor);
    m_bindings.append({field, editor});
    // The lambdas copy the Binding rather than referencing an element of m_bindings, whose storage
    // later appends may move.
    const Binding binding = m_bindings.last();
    connect(editor, &EditorWidget::commitRequested, this, [this, binding](EditorWidget::Move move) {
        // Stay commits nothing; a refused or failed commit leaves focus on the field.
        if (move == EditorWidget::Move::Stay || !commitField(binding))
            return;
        moveFocus(binding, move == EditorWidget::Move::Next);
    });
    connect(editor, &EditorWidget::revertRequested, this,
            [this, binding] { binding.editor->setValue(m_dataset.value(binding.field)); });
    return editor;
}

int BoundEntryWindow::lengthOf(const QString &field) const
{
    const int index = m_dataset.fieldIndex(field);
    return index < 0 ? 0 : m_dataset.fields().at(index).charLength;
}

void BoundEntryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show; the flag confines centring and first focus to the first one.
    if (m_placed)
        return;
    m_placed = true;
    centerOverOwner(*this);
    for (const Binding &binding : std::as_const(m_bindings)) {
        if (binding.editor->isEnabledTo(this)) {
            binding.editor->setFocus();
            break;
        }
    }
}

void BoundEntryWindow::kaydet()
{
    QList<QVariant> values;
    // All editors are checked before anything is written: the first refusal ends the save with the
    // row untouched.
    for (const Binding &binding : std::as_const(m_bindings)) {
        const EditorWidget::Result result = binding.editor->result();
        if (!result.isAccepted()) {
            refuse(binding, result.refusal);
            return;
        }
        values << result.value;
    }
    QString notice;
    try {
        // m_numberDrawn makes a retry after a failed post keep the number already drawn instead of
        // drawing another.
        if (m_isNew && !m_numberDrawn)
            notice = drawNumber(values);
        // values[i] belongs to binding i, since both were built in the same order; drawNumber may
        // have replaced the number field's entry.
        for (qsizetype i = 0; i < m_bindings.size(); ++i)
            write(m_bindings[i].field, values[i]);
        // Edit state is forced even when write() changed nothing, so post() is always issued.
        if (m_dataset.state() == fb::Dataset::State::Browse)
            m_dataset.edit();
        m_dataset.post();
    } catch (const fb::ConcurrentChange &change) {
        meetOtherDesk(change);
        return;
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    // The notice appears only after a successful post.
    if (!notice.isEmpty())
        DrawnNumberNotice::show(this, notice);
    finish(Accepted);
}

// Another desk saved or deleted the row after it was read: nothing was
// written, and the window shows what the user chose to keep.
void BoundEntryWindow::meetOtherDesk(const fb::ConcurrentChange &change)
{
    try {
        if (!ConcurrentEdit::resolve(this, m_dataset, change))
            return;
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return;
    }
    // A deleted row closes the window as Rejected; otherwise every editor is reloaded from the row
    // as resolve() left it.
    if (change.kind() == fb::ConcurrentChange::Kind::Deleted) {
        finish(Rejected);
        return;
    }
    for (const Binding &binding : std::as_const(m_bindings))
        binding.editor->setValue(m_dataset.value(binding.field));
}

void BoundEntryWindow::kapat()
{
    // What was typed stays pending in the row, as a bound window leaves it;
    // a value that could not be stored is simply not taken.
    try {
        for (const Binding &binding : std::as_const(m_bindings)) {
            const EditorWidget::Result result = binding.editor->result();
            if (!result.isAccepted())
                continue;
            // An untouched proposal would hand the next new row's number to
            // this one as well.
            const bool untouchedProposal = m_isNew && !m_numberDrawn && binding.field == m_numbering.field
                                           && result.value.toString() == m_proposal;
            // Example: a new row shown with "T-0005" and closed unchanged gets null in that field,
            // while a typed "T-0009" is written as typed.
            write(binding.field, untouchedProposal ? QVariant() : result.value);
        }
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
    }
    // Reached after an error as well, so Kapat always closes the window.
    finish(Rejected);
}

void BoundEntryWindow::moveFocus(const Binding &from, bool forward)
{
    const qsizetype count = m_bindings.size();
    qsizetype index = 0;
    // index ends at count when from is not in the list.
    while (index < count && m_bindings[index].editor != from.editor)
        ++index;
    for (qsizetype step = 1; step <= count; ++step) {
        // The double modulo keeps the result in 0..count-1 going backwards: with count 4 and index
        // 0, one step back gives (-1 % 4 + 4) % 4 = 3. Step count lands on the starting editor
        // itself when no other is enabled.
        const qsizetype next = ((forward ? index + step : index - step) % count + count) % count;
        if (m_bindings[next].editor->isEnabledTo(this)) {
            m_bindings[next].editor->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool BoundEntryWindow::commitField(const Binding &binding)
{
    const EditorWidget::Result result = binding.editor->result();
    if (!result.isAccepted())
        return refuse(binding, result.refusal);
    try {
        write(binding.field, result.value);
    } catch (const fb::Error &error) {
        RegisterDatabaseError::show(this, error);
        return false;
    }
    // The editor is reset to the accepted value so its display matches what was written.
    binding.editor->setValue(result.value);
    return true;
}

bool BoundEntryWindow::refuse(const Binding &binding, const QString &refusal)
{
    MessageService::show(this, refusal, u"Uyarı"_s, QMessageBox::Warning);
    binding.editor->setFocus();
    return false;
}

void BoundEntryWindow::write(const QString &field, const QVariant &value)
{
    // An unchanged value returns early so an untouched field never puts the row into edit state.
    if (sameValue(m_dataset.value(field), value))
        return;
    if (m_dataset.state() == fb::Dataset::State::Browse)
        m_dataset.edit();
    m_dataset.setValue(field, value);
}

// The number is drawn only now, under the counter's lock: the proposal the
// window showed may have gone to another desk's row meanwhile. A number the
// user typed is kept, and the counter moves on all the same; a row whose
// number was cleared consumes none. Returns what to tell the user.
QString BoundEntryWindow::drawNumber(QList<QVariant> &values)
{
    const qsizetype at = bindingOf(m_numbering.field);
    const QString shown = at < 0 ? m_dataset.text(m_numbering.field) : values[at].toString();
    // An emptied number draws nothing and leaves m_numberDrawn false, so a later Kaydet may still
    // draw.
    if (shown.isEmpty())
        return {};
    const QString drawn = m_data.drawFisNo(m_numbering.selector);
    m_numberDrawn = true;
    // Example: proposal 12 shown unchanged and 13 drawn makes the field 13 and tells the user; a
    // typed 20 is kept with no notice; drawn 12 needs no change.
    if (shown != m_proposal || drawn == m_proposal)
        return {};
    if (at < 0) {
        // Without an editor the drawn number goes straight into the row; with one, both the
        // collected value and the editor are updated so the write loop stores it.
        write(m_numbering.field, drawn);
    } else {
        values[at] = drawn;
        m_bindings[at].editor->setValue(drawn);
    }
    return DrawnNumberNotice::forRow(m_numbering.selector, m_proposal, drawn);
}

qsizetype BoundEntryWindow::bindingOf(const QString &field) const
{
    for (qsizetype i = 0; i < m_bindings.size(); ++i) {
        if (m_bindings[i].field == field)
            return i;
    }
    return -1;
}

void BoundEntryWindow::finish(int result)
{
    // Cleared before done(), so isNewRow() reports false once the window has ended, whichever
    // button ended it.
    m_isNew = false;
    done(result);
}
