#pragma once

class QWidget;
namespace fb { class Dataset; }

// Waits, with a progress dialog the user may cancel, until a list still
// arriving in slices holds every row, for a command that needs them all.
// The window keeps answering meanwhile: the slices come from the event loop
// as before.
namespace DatasetFetchWait {

// True when every row is there; false when the user cancelled or the
// fetch failed (the dataset has told its listeners why).
bool untilComplete(QWidget *parent, fb::Dataset &rows);

} // namespace DatasetFetchWait
