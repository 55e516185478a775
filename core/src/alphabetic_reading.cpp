// Numoral — reading letter numerals: Ethiopic, Armenian, Ionic Greek, Hebrew, Gothic and
// Aryabhata's syllables.
//
// Where the rows' own conventions make one text stand for several numbers (Gotisch and
// Armenisch reuse letters for the thousands or ten-thousands, Hebräisch marks both a
// lone letter and the thousands with a geresh, Ionisch's myriad sign is also the letter
// for 40), the reader gives every number the text can stand for; read_numeral.cpp puts
// the one the row itself writes so first.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numoral/alphabetic.h"
#include "numoral/number_entry.h"

namespace numoral {
namespace {

constexpr size_t kNowhere = static_cast<size_t>(-1);

constexpr std::array<int64_t, 13> kPowersOfTen = {1,
                                                  10,
                                                  100,
                                                  1'000,
                                                  10'000,
                                                  100'000,
                                                  1'000'000,
                                                  10'000'000,
                                                  100'000'000,
                                                  1'000'000'000,
                                                  10'000'000'000,
                                                  100'000'000'000,
                                                  1'000'000'000'000};

// A letter's number: its digit 1..9 and its decimal place (0 units .. 3 thousands), or
// digit 0 for a character that is no letter of the system.
struct LetterValue {
    int digit = 0;
    int place = 0;

    constexpr bool IsLetter() const { return digit > 0; }
    constexpr int64_t Value() const { return digit * kPowersOfTen[static_cast<size_t>(place)]; }
};

// The letter at `index` in an alphabet that runs 1..9, 10..90, 100..900 (and on).
constexpr LetterValue InValueOrder(int index) {
    return index < 0 ? LetterValue{} : LetterValue{index % 9 + 1, index / 9};
}

// The readings found so far, and the furthest character where an attempt failed.
class Readings {
  public:
    void Add(int64_t value) {
        if (std::ranges::find(values_, value) == values_.end()) values_.push_back(value);
    }
    void Fail(size_t at) { failAt_ = failAt_ == kNowhere ? at : std::max(failAt_, at); }

    // A reading beyond the rows' range gives way to one within it: it only comes from
    // reading a short text with thousands or myriads it does not need.
    SystemReading Result() && {
        if (values_.empty()) return SystemReading::Failed(failAt_ == kNowhere ? 0 : failAt_);
        if (std::ranges::any_of(values_, [](int64_t v) { return v <= kMaxValue; })) {
            std::erase_if(values_, [](int64_t v) { return v > kMaxValue; });
        }
        return {std::move(values_)};
    }

  private:
    std::vector<int64_t> values_;
    size_t failAt_ = kNowhere;
};

// ---------------------------------------------------------------------------------------
// Letters that may stand in several places: Armenian and Gothic.

// A place a letter may take: the place of the letters that may stand there, and what
// their number is multiplied by there.
struct Slot {
    int place;
    int64_t factor;
};

// Armenian has letters up to 9000 (Ayb 1 .. Keh 9000); the row writes ten-thousands
// with the units' letters again, in front: Ա is 1 and 10000.
constexpr Slot kArmenianSlots[] = {{0, 10'000}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
// Gothic has letters up to 900; the row writes the thousands count with the tens and
// units letters, unmarked: 𐌹𐌴 is 15, 10005 and 15000.
constexpr Slot kGothicSlots[] = {{1, 1'000}, {0, 1'000}, {2, 1}, {1, 1}, {0, 1}};

// Every value of `letters` put in slots from `slot` on, in order, one letter a slot.
template <size_t N>
void EverySlotting(const std::vector<LetterValue>& letters, size_t next, size_t slot, int64_t sum,
                   const Slot (&slots)[N], Readings& readings) {
    if (next == letters.size()) {
        readings.Add(sum);
        return;
    }
    for (size_t s = slot; s < N; ++s) {
        if (slots[s].place != letters[next].place) continue;
        EverySlotting(letters, next + 1, s + 1, sum + letters[next].Value() * slots[s].factor,
                      slots, readings);
    }
}

// Each letter in the earliest slot it can take; where none is left, the text stops.
// The readings come smallest first, so the plain one (every factor 1) leads.
template <LetterValue (*Letter)(char32_t), const auto& Slots>
SystemReading ReadBySlots(std::u32string_view text) {
    std::vector<LetterValue> letters;
    size_t slot = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const LetterValue letter = Letter(text[i]);
        while (slot < std::size(Slots) && Slots[slot].place != letter.place) ++slot;
        if (!letter.IsLetter() || slot == std::size(Slots)) return SystemReading::Failed(i);
        ++slot;
        letters.push_back(letter);
    }
    Readings readings;
    EverySlotting(letters, 0, 0, 0, Slots, readings);
    SystemReading reading = std::move(readings).Result();
    std::ranges::sort(reading.values);
    return reading;
}

// Armenian capitals Ա..Ք (U+0531..U+0554) and small letters ա..ք (U+0561..U+0584),
// 36 letters in value order from 1 to 9000.
constexpr char32_t kArmenianCapitalAyb = U'\u0531', kArmenianSmallAyb = U'\u0561';
constexpr int kArmenianLetters = 36;

constexpr LetterValue ArmenianLetter(char32_t c) {
    for (const char32_t ayb : {kArmenianCapitalAyb, kArmenianSmallAyb}) {
        if (c >= ayb && c < ayb + kArmenianLetters) return InValueOrder(static_cast<int>(c - ayb));
    }
    return {};
}
constexpr bool IsArmenianLetter(char32_t c) { return ArmenianLetter(c).IsLetter(); }

// Gothic: the 27 letters 𐌰..𐍊 (U+10330..U+1034A) in value order, 1 to 900.
constexpr char32_t kGothicAhsa = U'\U00010330';
constexpr LetterValue GothicLetter(char32_t c) {
    return c >= kGothicAhsa && c < kGothicAhsa + 27
               ? InValueOrder(static_cast<int>(c - kGothicAhsa))
               : LetterValue{};
}
constexpr bool IsGothicLetter(char32_t c) { return GothicLetter(c).IsLetter(); }

// ---------------------------------------------------------------------------------------
// Hebrew.

// The 22 letters in alphabetical order are 1..9, 10..90 and 100..400.
constexpr char32_t kHebrewLetters[] = {U'א', U'ב', U'ג', U'ד', U'ה', U'ו', U'ז', U'ח',
                                       U'ט', U'י', U'כ', U'ל', U'מ', U'נ', U'ס', U'ע',
                                       U'פ', U'צ', U'ק', U'ר', U'ש', U'ת'};
// The final forms of kaf, mem, nun, pe and tsadi. First in a group they continue the
// hundreds after tav, 500..900, as the row writes them (ך 500, ץפז 987); last in a group
// they are their letters' tens, as in ICU's תש״ף for 780; a lone one is either.
constexpr char32_t kHebrewFinals[] = {U'ך', U'ם', U'ן', U'ף', U'ץ'};
constexpr int kHebrewFinalTens[] = {2, 4, 5, 8, 9};
// The geresh follows a lone letter (ICU's א׳ for 1) and the thousands count (the row's
// א׳ץפז for 1987); the gershayim stands before the last letter of a group (ט״ו).
// Text typed on a Latin keyboard has an apostrophe and a quotation mark for them.
constexpr char32_t kGeresh[] = {U'\u05F3', U'\''};
constexpr char32_t kGershayim[] = {U'\u05F4', U'"'};
// ICU writes 1000 and 2000 as words, and other round thousands as the count before the
// word for thousands: ד׳ אלפים.
constexpr std::u32string_view kHebrewThousand = U"אלף";
constexpr std::u32string_view kHebrewTwoThousand = U"אלפיים";
constexpr std::u32string_view kHebrewThousands = U"אלפים";

constexpr int kTav = 4;  // the largest hundreds letter, tav
constexpr char32_t kTavLetter = U'ת';

constexpr bool IsHebrewLetter(char32_t c) { return c >= U'א' && c <= U'ת'; }

// The letters of one group (a number 1..999) read so far.
struct HebrewPlaces {
    int hundreds = 0, tavs = 0, tens = 0, units = 0;
    bool hundredsClosed = false;  // a hundreds letter other than tav: no more hundreds
    bool closed = false;          // a final letter as tens, or 15 or 16: nothing follows
    int lowest = 3;               // the lowest place written: 3 before any letter
    int finalFirst = -1;          // the final letter that began the group

    int Value() const { return hundreds * 100 + tens * 10 + units; }
};

// Adds one letter to a group, or says it cannot follow. The hundreds are tavs (at most
// two) and one more hundreds letter (after two tavs only qof: 900 is תתק), or one final
// letter; then one tens letter, then one units letter, or tet with vav or zayin for 15
// and 16 (a yod before he or vav would spell a divine name).
bool AddHebrewLetter(HebrewPlaces& g, char32_t c, bool first) {
    if (g.closed) return false;
    if (const int f = IndexIn(kHebrewFinals, c); f >= 0) {
        if (first) {
            g.hundreds = 5 + f, g.hundredsClosed = true, g.lowest = 2, g.finalFirst = f;
            return true;
        }
        if (g.lowest <= 1) return false;
        g.tens = kHebrewFinalTens[f], g.lowest = 1, g.closed = true;
        return true;
    }
    const int index = IndexIn(kHebrewLetters, c);
    if (index >= 18) {
        const int hundreds = index - 17;
        if (g.lowest < 2 || g.hundredsClosed) return false;
        if (hundreds == kTav && g.tavs == 2) return false;
        if (hundreds != kTav && g.tavs == 2 && hundreds != 1) return false;
        g.tavs += hundreds == kTav ? 1 : 0;
        g.hundredsClosed = hundreds != kTav;
        g.hundreds += hundreds, g.lowest = 2;
        return true;
    }
    if (index >= 9) {
        if (g.lowest <= 1) return false;
        g.tens = index - 8, g.lowest = 1;
        return true;
    }
    const int digit = index + 1;
    if (g.lowest == 0) {
        if (g.units != 9 || g.tens != 0 || (digit != 6 && digit != 7)) return false;
        g.units += digit, g.closed = true;
        return true;
    }
    if (g.tens == 1 && (digit == 5 || digit == 6)) return false;
    g.units = digit, g.lowest = 0;
    return true;
}

// ICU's %hebrew writes three groups with their letters out of order, so as not to spell
// a word: 298 רח״צ (not רצ״ח, murder), 304 ד״ש (not ש״ד, demon) and 344 שד״מ (not
// שמ״ד, destruction), and after tav 698 תרח״צ and 744 תשד״מ.
struct HebrewReordering {
    std::u32string_view written, read;
};
constexpr HebrewReordering kHebrewReorderings[] = {
    {U"רחצ", U"רצח"}, {U"דש", U"שד"}, {U"שדמ", U"שמד"}};

// Puts the letters after the leading tavs in their usual order where they are one of
// the reordered groups; `at` (where each letter stands) follows them.
void UndoHebrewReordering(std::u32string& letters, std::vector<size_t>& at) {
    const size_t tavs = letters.find_first_not_of(kTavLetter);
    if (tavs == std::u32string::npos) return;
    const std::u32string_view tail = std::u32string_view(letters).substr(tavs);
    for (const HebrewReordering& r : kHebrewReorderings) {
        if (tail != r.written) continue;
        const std::vector<size_t> writtenAt(at.begin() + static_cast<ptrdiff_t>(tavs), at.end());
        for (size_t k = 0; k < r.read.size(); ++k) {
            at[tavs + k] = writtenAt[r.written.find(r.read[k])];
        }
        letters.replace(tavs, r.read.size(), r.read);
        return;
    }
}

// One group of letters from `start`, with its gershayim: up to the geresh, a blank or the
// end. A lone final letter is both its hundreds and its tens.
struct HebrewGroup {
    std::array<int64_t, 2> values{};
    size_t count = 0;
    size_t letters = 0;
    size_t end = 0;
    size_t failAt = kNowhere;

    std::span<const int64_t> Values() const { return {values.data(), count}; }
};

// No group has more letters than תתקצט (999) or תתקטו (915).
constexpr size_t kHebrewGroupLetters = 5;

HebrewGroup ReadHebrewGroup(std::u32string_view text, size_t start) {
    HebrewGroup group;
    std::u32string letters;
    std::vector<size_t> at;  // where each letter stands
    size_t gershayim = kNowhere;
    size_t markFails = kNowhere;  // where the first misplaced gershayim shows
    const auto markFailsAt = [&markFails](size_t i) { markFails = std::min(markFails, i); };
    size_t i = start;
    for (; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (IndexIn(kGershayim, c) >= 0) {
            if (letters.empty() || gershayim != kNowhere) markFailsAt(i);
            gershayim = i;
        } else if (IsHebrewLetter(c)) {
            if (gershayim != kNowhere && i > gershayim + 1) markFailsAt(i);
            letters += c;
            at.push_back(i);
            if (letters.size() > kHebrewGroupLetters) break;  // it fails by now
        } else {
            break;
        }
    }
    if (letters.empty() || (gershayim != kNowhere && gershayim + 1 == i)) markFailsAt(i);
    UndoHebrewReordering(letters, at);
    HebrewPlaces places;
    for (size_t k = 0; k < letters.size(); ++k) {
        if (!AddHebrewLetter(places, letters[k], k == 0)) {
            group.failAt = std::min(markFails, at[k]);
            return group;
        }
    }
    if (markFails != kNowhere) {
        group.failAt = markFails;
        return group;
    }
    group.letters = letters.size();
    group.end = i;
    group.values[group.count++] = places.Value();
    if (group.letters == 1 && places.finalFirst >= 0) {
        group.values[group.count++] = kHebrewFinalTens[static_cast<size_t>(places.finalFirst)] * 10;
    }
    return group;
}

// Where `text` from `from` stops being `word`, or kNowhere when it is exactly the word.
size_t WordMismatch(std::u32string_view text, size_t from, std::u32string_view word) {
    const std::u32string_view rest = text.substr(from);
    const auto [r, w] = std::ranges::mismatch(rest, word);
    if (r == rest.end() && w == word.end()) return kNowhere;
    return from + static_cast<size_t>(r - rest.begin());
}

// Blanks from `from`, then the word for thousands to the end.
size_t ThousandsWordMismatch(std::u32string_view text, size_t from) {
    size_t i = from;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return WordMismatch(text, i, kHebrewThousands);
}

constexpr bool IsHebrewSign(char32_t c) {
    return IsHebrewLetter(c) || IndexIn(kGeresh, c) >= 0 || IndexIn(kGershayim, c) >= 0;
}

// Letters are written largest first, the thousands count before a geresh. The row
// writes no other mark (א׳ץפז 1987); ICU writes a gershayim in each group, a geresh after
// a lone letter, a lone count's own geresh before the thousands' from 20 on (א׳תתקפ״ז
// 1987, י״ב׳שמ״ה 12345, א׳א׳ 1001, כ׳׳ק׳ 20100) and round thousands in words.
SystemReading ReadHebrew(std::u32string_view text) {
    if (text == kHebrewThousand) return SystemReading::Of(1'000);
    if (text == kHebrewTwoThousand) return SystemReading::Of(2'000);
    const HebrewGroup first = ReadHebrewGroup(text, 0);
    if (first.failAt != kNowhere) return SystemReading::Failed(first.failAt);
    Readings readings;
    const auto addPlain = [&] {
        for (const int64_t v : first.Values()) readings.Add(v);
    };
    const auto addThousands = [&](std::span<const int64_t> rest) {
        for (const int64_t count : first.Values()) {
            for (const int64_t r : rest) readings.Add(count * 1'000 + r);
        }
    };
    constexpr int64_t kNoRest[] = {0};
    size_t i = first.end;
    if (i == text.size()) {
        addPlain();
        return std::move(readings).Result();
    }
    if (IsBlank(text[i])) {  // ג אלפים
        if (const size_t at = ThousandsWordMismatch(text, i); at != kNowhere)
            return SystemReading::Failed(at);
        addThousands(kNoRest);
        return std::move(readings).Result();
    }
    ++i;  // a geresh: the thousands', or a lone letter's own
    const bool lone = first.letters == 1;
    const bool ownGeresh = lone && i < text.size() && IndexIn(kGeresh, text[i]) >= 0;
    if (ownGeresh) ++i;  // כ׳׳
    const bool mayBeOwn = lone && !ownGeresh;
    if (i == text.size()) {  // ה׳: 5 as ICU writes it, 5000 as the row does
        if (mayBeOwn) addPlain();
        addThousands(kNoRest);
    } else if (IsBlank(text[i])) {  // ד׳ אלפים
        const size_t at = mayBeOwn ? ThousandsWordMismatch(text, i) : i;
        if (at != kNowhere) return SystemReading::Failed(at);
        addThousands(kNoRest);
    } else {
        const HebrewGroup rest = ReadHebrewGroup(text, i);
        if (rest.failAt != kNowhere) return SystemReading::Failed(rest.failAt);
        size_t end = rest.end;
        if (end < text.size() && rest.letters == 1 && IndexIn(kGeresh, text[end]) >= 0) ++end;
        if (end < text.size()) return SystemReading::Failed(end);
        addThousands(rest.Values());
    }
    return std::move(readings).Result();
}

// ---------------------------------------------------------------------------------------
// Ionic Greek.

// The 27 letters in value order: α..θ 1..9 with stigma ϛ for 6, ι..ϟ 10..90 with koppa,
// ρ..ϡ 100..900 with sampi.
constexpr char32_t kGreekSmall[] = {U'α', U'β', U'γ', U'δ', U'ε', U'ϛ', U'ζ', U'η', U'θ',
                                    U'ι', U'κ', U'λ', U'μ', U'ν', U'ξ', U'ο', U'π', U'ϟ',
                                    U'ρ', U'σ', U'τ', U'υ', U'φ', U'χ', U'ψ', U'ω', U'ϡ'};
constexpr char32_t kGreekCapital[] = {U'Α', U'Β', U'Γ', U'Δ', U'Ε', U'Ϛ', U'Ζ', U'Η', U'Θ',
                                      U'Ι', U'Κ', U'Λ', U'Μ', U'Ν', U'Ξ', U'Ο', U'Π', U'Ϟ',
                                      U'Ρ', U'Σ', U'Τ', U'Υ', U'Φ', U'Χ', U'Ψ', U'Ω', U'Ϡ'};
// Other letters for the same numbers, by their index above: digamma, the letter stigma
// took the place of (ICU writes ϝ); final sigma, typed for stigma where a keyboard has
// none; the archaic koppa ϙ; the archaic sampi ͳ.
struct GreekVariant {
    char32_t letter;
    int index;
};
constexpr GreekVariant kGreekVariants[] = {{U'ϝ', 5},  {U'Ϝ', 5},  {U'ς', 5}, {U'ϙ', 17},
                                           {U'Ϙ', 17}, {U'ͳ', 26}, {U'Ͳ', 26}};
// The keraia after a numeral: the Greek numeral sign ʹ, the modifier prime it becomes in
// normalised text, ICU's acute accent ´, the tonos ΄ and the apostrophe.
constexpr char32_t kKeraias[] = {U'\u0374', U'\u02B9', U'\u00B4', U'\u0384', U'\''};
constexpr char32_t kLowerNumeralSign = U'\u0375';  // ͵α is 1000
// The myriad sign is the letter mu; alone only as the row's capital Μ.
constexpr char32_t kCapitalMyriad = U'Μ', kSmallMyriad = U'μ';
constexpr int kStigmaIndex = 5;

constexpr int GreekIndex(char32_t c) {
    if (const int small = IndexIn(kGreekSmall, c); small >= 0) return small;
    if (const int capital = IndexIn(kGreekCapital, c); capital >= 0) return capital;
    for (const GreekVariant& v : kGreekVariants) {
        if (v.letter == c) return v.index;
    }
    return -1;
}

constexpr bool IsGreekSign(char32_t c) {
    return GreekIndex(c) >= 0 || IndexIn(kKeraias, c) >= 0 || c == kLowerNumeralSign;
}

// The letter at `i` and how many characters it takes: στ (the digraph written for
// stigma) is 6, as sigma before tau is no numeral.
struct GreekLetter {
    LetterValue value;
    size_t length = 1;
};
constexpr GreekLetter GreekLetterAt(std::u32string_view text, size_t i) {
    const int index = GreekIndex(text[i]);
    const bool sigma = index == 19, tauNext = i + 1 < text.size() && GreekIndex(text[i + 1]) == 20;
    if (sigma && tauNext) return {InValueOrder(kStigmaIndex), 2};
    return {InValueOrder(index), 1};
}

// A number 1..9999 written with letters from `start` up to `limit`: the thousands as
// a lower numeral sign before a units letter, then one letter a place, largest first.
struct GreekGroup {
    int64_t value = 0;
    int letters = 0;
    size_t end = 0;
    size_t failAt = kNowhere;
};

GreekGroup ReadGreekGroup(std::u32string_view text, size_t start, size_t limit) {
    GreekGroup group;
    const auto fail = [&group](size_t at) {
        group.failAt = at;
        return group;
    };
    size_t i = start;
    int lowest = 4;
    if (i < limit && text[i] == kLowerNumeralSign) {
        const GreekLetter letter = i + 1 < limit ? GreekLetterAt(text, i + 1) : GreekLetter{};
        if (!letter.value.IsLetter() || letter.value.place != 0) return fail(i + 1);
        group.value = letter.value.Value() * 1'000, group.letters = 1, lowest = 3;
        i += 1 + letter.length;
    }
    while (i < limit) {
        const GreekLetter letter = GreekLetterAt(text, i);
        if (!letter.value.IsLetter()) break;
        if (letter.value.place >= lowest || i + letter.length > limit) return fail(i);
        group.value += letter.value.Value(), ++group.letters, lowest = letter.value.place;
        i += letter.length;
    }
    group.end = i;
    return group;
}

// Letters from `start` with an optional keraia to the end of the text; nothing at all
// when `mayBeEmpty`.
struct GreekTail {
    int64_t value = 0;
    size_t failAt = kNowhere;
};
GreekTail ReadGreekTail(std::u32string_view text, size_t start, bool mayBeEmpty) {
    const GreekGroup group = ReadGreekGroup(text, start, text.size());
    if (group.failAt != kNowhere) return {0, group.failAt};
    if (group.letters == 0 && !mayBeEmpty) return {0, group.end};
    size_t i = group.end;
    if (group.letters > 0 && i < text.size() && IndexIn(kKeraias, text[i]) >= 0) ++i;
    if (i < text.size()) return {0, i};
    return {group.value, kNowhere};
}

// The myriads with the mu at `mu`: the count before it (none before the row's capital Μ
// alone), then the rest after an optional keraia and blanks (ICU's αμ ͵βτμε´, the row's
// Μ͵βτμε).
void ReadGreekMyriads(std::u32string_view text, size_t mu, Readings& readings) {
    int64_t count = 1;
    if (mu == 0) {
        if (text[0] != kCapitalMyriad) return readings.Fail(0);
    } else {
        const GreekGroup group = ReadGreekGroup(text, 0, mu);
        if (group.failAt != kNowhere) return readings.Fail(group.failAt);
        if (group.end != mu) return readings.Fail(group.end);
        count = group.value;
    }
    size_t i = mu + 1;
    if (i < text.size() && IndexIn(kKeraias, text[i]) >= 0) ++i;
    const size_t blanks = i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const GreekTail rest = ReadGreekTail(text, i, i == blanks);
    if (rest.failAt != kNowhere) return readings.Fail(rest.failAt);
    readings.Add(count * 10'000 + rest.value);
}

// Plain letters (Μ is 40), and with each mu that can be the myriad sign as one: it can
// only stand where the plain reading has not yet failed.
SystemReading ReadIonic(std::u32string_view text) {
    Readings readings;
    const GreekTail plain = ReadGreekTail(text, 0, false);
    if (plain.failAt == kNowhere) {
        readings.Add(plain.value);
    } else {
        readings.Fail(plain.failAt);
    }
    const size_t last = std::min(plain.failAt, text.size() - 1);
    for (size_t mu = 0; mu <= last; ++mu) {
        if (text[mu] == kCapitalMyriad || text[mu] == kSmallMyriad)
            ReadGreekMyriads(text, mu, readings);
    }
    return std::move(readings).Result();
}

// ---------------------------------------------------------------------------------------
// Ethiopic.

// The digits ፩..፱ (U+1369..), the tens ፲..፺ (U+1372..), the hundred ፻ and the
// ten-thousand ፼.
constexpr char32_t kEthiopicOne = U'\u1369', kEthiopicTen = U'\u1372';
constexpr char32_t kEthiopicHundred = U'\u137B', kEthiopicTenThousand = U'\u137C';
// ፼፼ is 10^8; a third ten-thousand would reach 10^12, beyond kLargestReading.
constexpr int kEthiopicTenThousands = 3;

constexpr int EthiopicDigit(char32_t c, char32_t one) {
    return c >= one && c < one + 9 ? static_cast<int>(c - one) + 1 : 0;
}
constexpr bool IsEthiopicSign(char32_t c) { return c >= kEthiopicOne && c <= kEthiopicTenThousand; }

// A number 0..9999 from `start` up to a ten-thousand or the end: terms of a tens digit,
// a units digit and a hundred that multiplies them (a hundred alone counts one: ICU's
// ፻ for 100). Each digit has its decimal place, and the places fall from left to right:
// ICU's ፲፱፻ and the row's ፲፻፱፻ (the thousands as tens of hundreds, each with its own
// ፻) are both 1900.
struct EthiopicGroup {
    int value = 0;
    size_t end = 0;
    size_t failAt = kNowhere;
};

EthiopicGroup ReadEthiopicGroup(std::u32string_view text, size_t start) {
    EthiopicGroup group;
    const auto fail = [&group](size_t at) {
        group.failAt = at;
        return group;
    };
    int lowest = 4;  // the lowest place written so far
    size_t i = start;
    while (i < text.size() && text[i] != kEthiopicTenThousand) {
        const size_t termStart = i;
        int pair = 0, top = 0, bottom = 0;  // the digits, their highest and lowest place
        if (const int tens = EthiopicDigit(text[i], kEthiopicTen); tens > 0) {
            if (lowest <= 1) return fail(i);
            pair = tens * 10, top = 1, bottom = 1, ++i;
        }
        if (const int units = i < text.size() ? EthiopicDigit(text[i], kEthiopicOne) : 0;
            units > 0) {
            if (lowest <= 0) return fail(i);
            pair += units, bottom = 0, ++i;
        }
        int hundreds = 1;
        if (i < text.size() && text[i] == kEthiopicHundred) {
            if (top + 2 >= lowest) return fail(i);
            hundreds = 100, top += 2, bottom += 2, pair = std::max(pair, 1), ++i;
        }
        if (i == termStart) return fail(i);  // a blank
        group.value += pair * hundreds, lowest = bottom;
    }
    group.end = i;
    return group;
}

// Groups of four places, each but the last followed by ten-thousands that multiply it,
// fewer after each group (፪፼፼፫፼ is 2×10^8 + 3×10^4). A ten-thousand with no group
// before it counts one (ICU's ፼ for 10000, the row's ፩፼).
SystemReading ReadEthiopic(std::u32string_view text) {
    int64_t value = 0;
    int fewerThan = kEthiopicTenThousands;
    size_t i = 0;
    while (i < text.size()) {
        const EthiopicGroup group = ReadEthiopicGroup(text, i);
        if (group.failAt != kNowhere) return SystemReading::Failed(group.failAt);
        int tenThousands = 0;
        for (i = group.end; i < text.size() && text[i] == kEthiopicTenThousand; ++i) {
            if (++tenThousands < fewerThan) continue;
            const bool tooLarge = fewerThan == kEthiopicTenThousands;
            return SystemReading::Failed(
                i, tooLarge ? ReadFailure::TooLarge : ReadFailure::NotANumeral);
        }
        const int count = group.value == 0 ? 1 : group.value;
        value += count * kPowersOfTen[static_cast<size_t>(4 * tenThousands)];
        fewerThan = tenThousands;
    }
    return SystemReading::Of(value);
}

// ---------------------------------------------------------------------------------------
// Aryabhata's syllables.

// The consonants of the five classes, ka..ma, count 1..25; the unclassed ya..ha count
// 30..100.
struct AryabhataConsonant {
    char32_t letter;
    int value;
};
constexpr AryabhataConsonant kAryabhataConsonants[] = {
    {U'क', 1},  {U'ख', 2},  {U'ग', 3},  {U'घ', 4},  {U'ङ', 5},  {U'च', 6},  {U'छ', 7},
    {U'ज', 8},  {U'झ', 9},  {U'ञ', 10}, {U'ट', 11}, {U'ठ', 12}, {U'ड', 13}, {U'ढ', 14},
    {U'ण', 15}, {U'त', 16}, {U'थ', 17}, {U'द', 18}, {U'ध', 19}, {U'न', 20}, {U'प', 21},
    {U'फ', 22}, {U'ब', 23}, {U'भ', 24}, {U'म', 25}, {U'य', 30}, {U'र', 40}, {U'ल', 50},
    {U'व', 60}, {U'श', 70}, {U'ष', 80}, {U'स', 90}, {U'ह', 100}};
// The nine vowels multiply by the nine pairs of places: a (the unwritten vowel) 1, i 100,
// u 10^4, ṛ 10^6, ḷ 10^8, e 10^10, ai 10^12, o 10^14, au 10^16; a long vowel counts as
// its short one.
struct AryabhataVowel {
    char32_t sign;
    int64_t factor;
};
constexpr AryabhataVowel kAryabhataVowels[] = {
    {U'\u093F', 100},
    {U'\u0940', 100},  // ि ी
    {U'\u0941', 10'000},
    {U'\u0942', 10'000},  // ु ू
    {U'\u0943', 1'000'000},
    {U'\u0944', 1'000'000},  // ृ ॄ
    {U'\u0962', 100'000'000},
    {U'\u0963', 100'000'000},  // ॢ ॣ
    {U'\u0947', 10'000'000'000},
    {U'\u0948', 1'000'000'000'000},  // े ै
    {U'\u094B', 100'000'000'000'000},
    {U'\u094C', 10'000'000'000'000'000}  // ो ौ
};
constexpr char32_t kVirama = U'\u094D';  // joins consonants into one syllable

constexpr int AryabhataConsonantValue(char32_t c) {
    for (const AryabhataConsonant& k : kAryabhataConsonants) {
        if (k.letter == c) return k.value;
    }
    return 0;
}
constexpr int64_t AryabhataVowelFactor(char32_t c) {
    for (const AryabhataVowel& v : kAryabhataVowels) {
        if (v.sign == c) return v.factor;
    }
    return 0;
}
constexpr bool IsAryabhataSign(char32_t c) {
    return AryabhataConsonantValue(c) > 0 || AryabhataVowelFactor(c) > 0 || c == kVirama;
}

// The sum of the syllables; a syllable is consonants joined by viramas and one vowel
// sign (or none), which multiplies each of them (ख्यु is 32 × 10^4).
SystemReading ReadAryabhata(std::u32string_view text) {
    int64_t value = 0;
    size_t i = 0;
    while (i < text.size()) {
        int64_t consonants = 0;
        while (true) {
            const int consonant = AryabhataConsonantValue(text[i]);
            if (consonant == 0) return SystemReading::Failed(i);
            consonants += consonant, ++i;
            if (i == text.size() || text[i] != kVirama) break;
            if (++i == text.size()) return SystemReading::Failed(i - 1);
            if (consonants > kLargestReading)
                return SystemReading::Failed(i, ReadFailure::TooLarge);
        }
        int64_t factor = 1;
        if (i < text.size() && AryabhataVowelFactor(text[i]) > 0)
            factor = AryabhataVowelFactor(text[i++]);
        if (consonants > (kLargestReading - value) / factor) {
            return SystemReading::Failed(i - 1, ReadFailure::TooLarge);
        }
        value += consonants * factor;
    }
    return SystemReading::Of(value);
}

}  // namespace

const NumeralReader kEthiopicReader{IsEthiopicSign, ReadEthiopic};
const NumeralReader kArmenianReader{IsArmenianLetter, ReadBySlots<ArmenianLetter, kArmenianSlots>};
const NumeralReader kIonicReader{IsGreekSign, ReadIonic};
const NumeralReader kHebrewReader{IsHebrewSign, ReadHebrew};
const NumeralReader kGothicReader{IsGothicLetter, ReadBySlots<GothicLetter, kGothicSlots>};
const NumeralReader kAryabhataReader{IsAryabhataSign, ReadAryabhata};

}  // namespace numoral
