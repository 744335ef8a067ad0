#pragma once

namespace fb { class Error; }
class QString;

// What the user reads when the database server stopped answering: that the
// typed values are still on screen and how the program gets back, followed
// by the client's own text.
namespace ConnectionLossText {

// The client's text, led by the explanation when the error tells of a lost
// connection.
QString of(const fb::Error &error);

// Leaving the program while the server cannot be reached.
QString atExit(const fb::Error &error);

} // namespace ConnectionLossText
