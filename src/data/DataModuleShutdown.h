#pragma once

namespace fb { class Database; }

// Closes a data module's connection from its destructor. Closing commits what
// is still open; without it the transaction objects, destroyed first, would
// roll that work back. A destructor cannot raise, so a failing commit goes to
// the diagnostic output with the client's text.
void closeOnDestruction(fb::Database &database) noexcept;
