#pragma once

namespace fb {
class ConcurrentChange;
class Dataset;
} // namespace fb
class QWidget;

// How an edit meets another desk's work on the same row. An edit starts from
// the row as the database holds it now, and a save that finds the row
// changed or deleted by another desk since it was read writes nothing: the
// user is told and chooses, and another desk's values are never written over
// unasked.
namespace ConcurrentEdit {

// Reads the current row of `dataset` again before an edit of it starts; a
// row already being edited keeps what was typed. False, after telling the
// user, when another desk has deleted the row: no edit is to start.
// Throws fb::Error for any other failure.
bool rereadBeforeEdit(QWidget *parent, fb::Dataset &dataset);

// Tells the user that saving `dataset`'s row met `change`. Asked whether to
// see the other desk's values, "Evet" drops the edit and shows the row as the
// other desk saved it; "Hayır" keeps the typed values pending, so the next
// save meets the change again. A row deleted elsewhere is said to be so and
// the edit dropped with it. True when the row now shows what the database
// holds. Throws fb::Error when reading the row fails.
bool resolve(QWidget *parent, fb::Dataset &dataset, const fb::ConcurrentChange &change);

// Posts `dataset` when it is being edited; false when another desk's change
// stood in the way (resolved as above). Throws fb::Error for any other
// failure.
bool post(QWidget *parent, fb::Dataset &dataset);

} // namespace ConcurrentEdit
