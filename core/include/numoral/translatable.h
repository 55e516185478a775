// Numoral — texts of the program's own, written in German and translated by the window
// and the tool.
//
// A text is written where it is used, as NUMORAL_TR("Context", "Text"): the translation
// tools collect every such pair from the sources into the translation files, and the
// window and the tool look the text up by its context and German source at run time.
// The core itself only ever fills in German.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numoral {

// A German source text and the context its translation is filed under.
struct Source {
    std::string_view context;
    std::string_view text;
};

// A source text with blanks %1, %2, ... (at most %9) that `args` fill once the text
// is in the reader's language. The args themselves need no translation: numbers,
// signs and lists of them.
struct Phrase {
    Source source;
    std::vector<std::string> args;
};

// `text` with each %N replaced by args[N-1]; a blank without an arg stays as it is.
std::string Filled(std::string_view text, const std::vector<std::string>& args);

// The phrase in German.
inline std::string InGerman(const Phrase& phrase) {
    return Filled(phrase.source.text, phrase.args);
}

}  // namespace numoral

// Marks a text for translation. Context and text must both be string literals, so that
// the translation tools can read them from the source.
#define NUMORAL_TR(context, text) (::numoral::Source{context, text})
