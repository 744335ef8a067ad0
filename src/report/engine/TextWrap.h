#pragma once

#include <QtGlobal>

// Where a memo's lines may break: nowhere (one line per paragraph), between
// words, or between words and, for a word longer than its line, inside it.
enum class TextWrap : quint8 { None, Words, WordsOrAnywhere };
