#pragma once

#include <QString>
#include <QStringList>

// The statements of the company-wide note lists: one row per note, its
// debtor's columns first (the note's ID and NOTLAR come out as ID1 and
// NOTLAR1), in the Turkish name order the lists show.
namespace DebtorNoteListSql {

// The join alone, without condition or order.
QString join();

enum class Reading {
    // The engine walks the debtors' name index and fetches each debtor's
    // notes as they were stored: the first rows come at once, the rest
    // follow in the same order. For a condition that keeps much of the
    // company.
    WalkNameIndex,
    // The engine finds the rows by the conditions and sorts them, a debtor's
    // notes by due date: for a condition that keeps few rows, such as a
    // due-date period.
    SortFound,
};

// `conditions` are joined with AND; none lists every note.
QString select(const QStringList &conditions, Reading reading);

} // namespace DebtorNoteListSql
