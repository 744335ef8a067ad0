/*
 * Adds live grouping to EditorAmount with two decimals. Each user edit, and each keypad decimal
 * key, runs regroup, which rewrites the text through AmountTyping::reformat and puts the cursor
 * back. Delete clears the field. Other keys go to the base class.
 */
#include "AmountEntryEditor.h"

#include "AmountTyping.h"

#include "settings/RegionalFormat.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int amountDecimals = 2;

} // namespace

AmountEntryEditor::AmountEntryEditor(QWidget *parent)
    : EditorAmount(amountDecimals, false, parent)
{
    // textEdited fires on the user's edits and not on setText, so regroup's own rewrite does not
    // trigger it again.
    connect(line(), &QLineEdit::textEdited, this, &AmountEntryEditor::regroup);
}

bool AmountEntryEditor::keyPressed(QKeyEvent *event)
{
    // Masking out the keypad modifier lets the keypad's Delete clear the field as well.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        line()->clear();
        return true;
    }
    // The keypad's decimal key gives a dot on most layouts; here it means the comma.
    if (event->key() == Qt::Key_Period && event->modifiers().testFlag(Qt::KeypadModifier)) {
        line()->insert(QString(RegionalFormat::decimalSeparator));
        // Called directly so the inserted separator is grouped at once.
        regroup();
        return true;
    }
    return EditorAmount::keyPressed(event);
}

void AmountEntryEditor::regroup()
{
    const AmountTyping shown = AmountTyping::reformat(line()->text(), line()->cursorPosition(), amountDecimals);
    // An unchanged text is left alone, so the cursor is not moved for nothing.
    if (shown.text == line()->text())
        return;
    line()->setText(shown.text);
    line()->setCursorPosition(shown.cursor);
}
