#pragma once

class QDate;
namespace fb { class Dataset; }

// Opens `list` (a debtor-note join dataset) on every unpaid note due on
// `today` or earlier, overdue ones included, ordered by debtor name and due date, and
// moves to its first row. The day travels as a statement parameter, so the
// result never depends on how the server reads a date written as text.
void openDueNoteList(fb::Dataset &list, const QDate &today);
