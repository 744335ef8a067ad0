#pragma once

#include <functional>

class QWidget;

// Runs a print command. When the database, the template or one of its
// expressions fails, the failure's own text is shown over `window` and false
// is returned; the command's work up to there is the command's to undo.
bool printShowingFailure(QWidget *window, const std::function<void()> &print);
