#pragma once

// The editors a vertical grid row can use; each kind decides the type of the
// value the row holds.
enum class EditorKind {
    Text,         // QString
    MaskedText,   // QString, typed through an edit mask
    MruCombo,     // QString, picked from or added to a most-recently-used list
    EllipsisText, // QString, with a button that asks the caller for more
    MemoPopup,    // QString of several lines, edited in a pop-up
    Date,         // QDate
    Integer,      // qlonglong
    Amount,       // fb::Decimal
    Password      // QString, typed hidden and shown as a fixed mask
};
