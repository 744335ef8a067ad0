#pragma once

// Where a memo's lines may break: nowhere (one line per paragraph), between
// words, or between words and, for a word longer than its line, inside it.
enum class TextWrap { None, Words, WordsOrAnywhere };
