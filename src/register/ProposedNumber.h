#pragma once

#include <QString>

namespace fb { class Dataset; }

// A new note or collection is stored without its number; the proposal waits
// in the row's edit buffer for the entry window. A number nobody has drawn
// yet thus never reaches the database, where another desk's new row may be
// about to be given it.
namespace ProposedNumber {

// Puts `proposal` into `field` of the current, stored row of `rows`, which
// is left in edit. Throws fb::Error.
void offer(fb::Dataset &rows, const QString &field, const QString &proposal);

} // namespace ProposedNumber
