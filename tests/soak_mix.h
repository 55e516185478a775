// Numoral tests — the changes of the long run, drawn from a fixed, seeded random mix.
//
// Each step is one thing a user does to the entry field: types a number over the text
// or a digit after it, steps with the spin control (at times from a bound, where the
// step changes nothing), pastes a text of up to 1,000 characters (leading zeros,
// hexadecimal, signs, blanks, letters, non-ASCII), enters a number out of range or a
// text that is no number, or clears the field. The same seed gives the same steps in
// the g++ and the clang build: each draw is a statement of its own, never one of
// several operands whose order the compiler may choose.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace numoral::test {

enum class SoakKind {
    TypedOver,    // a number typed key by key over the whole text
    TypedAfter,   // one digit typed at the end of the text, or one Backspace there
    SpinUp,       // a click on the up button
    SpinDown,     // a click on the down button
    SpinAtBound,  // the text set to 79999 or 0, then a click that would leave the range
    Pasted,       // a text pasted with Ctrl+V, over the whole text or at its end
    OutOfRange,   // a number outside 0..79999, typed over the text or set whole
    NoNumber,     // letters, punctuation, non-ASCII: typed or set whole
    Empty,        // the text cleared, by Backspace over it all or set empty
};
inline constexpr int kSoakKindCount = 9;

std::string_view NameOf(SoakKind kind);

struct SoakStep {
    SoakKind kind;
    QString text;  // what is typed, pasted or set; empty for the spin steps
    bool whole;    // over the whole text (typed over a selection, pasted over it)
    bool typed;    // key by key rather than set or pasted
    bool up;       // the spin direction of SpinAtBound
};

class SoakMix {
  public:
    explicit SoakMix(uint32_t seed) : random_(seed) {}

    SoakStep Next();

    // How many steps of each kind were drawn so far.
    const std::array<int64_t, kSoakKindCount>& counts() const { return counts_; }

  private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    QString InRangeNumber();
    QString OutOfRangeNumber();
    QString NoNumber(bool asciiOnly);
    QString Paste();

    std::mt19937 random_;
    std::array<int64_t, kSoakKindCount> counts_{};
};

}  // namespace numoral::test
