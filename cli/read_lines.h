// Numoral — what `numoral-cli --read` prints for one text: the core reads the numeral
// (numoral/read_numeral.h); this file words and lays out what it found.
#pragma once

#include <string>
#include <string_view>

#include "numoral/read_numeral.h"
#include "shown_texts.h"

namespace numoral::cli {

// Why a text has no reading, as an English sentence that names the character by its
// code and glyph and its place counted from 1, e.g.
// no numeral system uses "A" (U+0041) at character 3
// A system is named by its caption in the language of `texts`.
std::string ProblemSentence(const ReadProblem& problem, const ShownTexts& texts);

// Appends one line per reading, the likeliest first: the decimal number, a tab, the
// system's caption in the language of `texts`. A text without a reading appends nothing.
void AppendReadingLines(std::string& out, const TextReading& reading, const ShownTexts& texts);

// Appends one JSON object and a line break:
// {"text": TEXT, "readings": [{"value": N, "system": CAPTION}, ...]}, with "error" and
// the problem's sentence when the readings are empty; the captions are the German ones
// in every language. Bytes of the text that are no UTF-8 show as U+FFFD.
void AppendReadingJson(std::string& out, std::string_view text, const TextReading& reading);

}  // namespace numoral::cli
