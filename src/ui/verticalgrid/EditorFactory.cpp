/*
 * Builds the editor widget of a vertical grid row after its EditorKind, placing it under the given
 * parent. Text-like kinds take the length limit, the masked kind its row's edit mask, the MRU
 * combo the row's list, Integer and Amount the row's zero-when-empty flag, and Amount the decimal
 * count; Date takes nothing beyond its parent.
 */
#include "EditorFactory.h"

#include "ui/editors/EditorAmount.h"
#include "ui/editors/EditorDate.h"
#include "ui/editors/EditorEllipsisText.h"
#include "ui/editors/EditorInteger.h"
#include "ui/editors/EditorMaskedText.h"
#include "ui/editors/EditorMemoPopup.h"
#include "ui/editors/EditorMruCombo.h"
#include "ui/editors/EditorPassword.h"
#include "ui/editors/EditorText.h"
#include "ui/verticalgrid/VerticalGridRow.h"

EditorWidget *EditorFactory::create(const VerticalGridRow &row, const EditorLimits &limits, QWidget *parent)
{
    switch (row.editor) {
    case EditorKind::Text: return new EditorText(limits.maxLength, parent);
    case EditorKind::MaskedText:
        return new EditorMaskedText(EditMask::fromPattern(row.editMask), limits.maxLength, parent);
    case EditorKind::MruCombo: return new EditorMruCombo(limits.mruList, limits.maxLength, parent);
    case EditorKind::EllipsisText: return new EditorEllipsisText(limits.maxLength, parent);
    case EditorKind::MemoPopup: return new EditorMemoPopup(limits.maxLength, parent);
    case EditorKind::Date: return new EditorDate(parent);
    case EditorKind::Integer: return new EditorInteger(row.zeroWhenEmpty, parent);
    case EditorKind::Amount: return new EditorAmount(limits.decimals, row.zeroWhenEmpty, parent);
    case EditorKind::Password: return new EditorPassword(limits.maxLength, parent);
    }
    // A kind outside the listed cases falls back to a plain text editor with the same length
    // limit.
    return new EditorText(limits.maxLength, parent);
}
