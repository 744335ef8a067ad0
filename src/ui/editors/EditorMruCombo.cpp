/*
 * Wraps an editable, frameless combo box whose items come from an EditorMruList and are refilled
 * whenever the list reports a change. The value is the combo's current text, handed to textResult
 * with maxLength.
 */
#include "EditorMruCombo.h"

#include "ui/editors/EditorMruList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

EditorMruCombo::EditorMruCombo(EditorMruList *list, int maxLength, QWidget *parent)
    : EditorWidget(parent)
    , m_combo(new QComboBox(this))
    , m_list(list)
    , m_maxLength(maxLength)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_combo->setEditable(true);
    m_combo->setFrame(false);
    m_combo->setInsertPolicy(QComboBox::NoInsert); // the list grows only with stored values
    m_combo->setMaxVisibleItems(12);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);
    watchKeys(m_combo); // an editable combo box keeps the focus and hands keys to its line edit
    fillItems();
    if (list)
        connect(list, &EditorMruList::changed, this, &EditorMruCombo::fillItems);
}

// clear() also empties the edit text, so the text being typed is saved first and put back after
// the refill.
void EditorMruCombo::fillItems()
{
    const QString typed = m_combo->currentText();
    m_combo->clear();
    // m_list is a QPointer, so a deleted list leaves the combo with no items.
    if (m_list)
        m_combo->addItems(m_list->items());
    m_combo->setEditText(typed);
}

void EditorMruCombo::setValue(const QVariant &value)
{
    m_combo->setEditText(value.toString());
    m_combo->lineEdit()->selectAll();
}

EditorWidget::Result EditorMruCombo::result() const
{
    return textResult(m_combo->currentText(), m_maxLength);
}
