#pragma once

class QDate;
namespace fb { class Dataset; }

// Opens `list` (a debtor-note join dataset) on every unpaid note due on
// `today` or earlier, overdue ones included, in Turkish debtor name order
// (a debtor's notes as they were stored), and moves to its first row. A
// long list shows its first rows at once and fills in from the event loop.
// The day travels as a statement parameter, so the result never depends on
// how the server reads a date written as text.
void openDueNoteList(fb::Dataset &list, const QDate &today);
