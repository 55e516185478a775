// Numoral — JSON output of the command-line tool. Numbers and punctuation are
// written directly, because 80,000 values go through in one run; every string goes
// through the JSON library's own escaping, the fixed names of controls and pictures
// once per run.
#include "codes_json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace numoral::cli {
namespace {

std::string Quoted(std::string_view s) {
    // Invalid UTF-8 in a typed text is shown as U+FFFD rather than refused.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendString(std::string& out, std::string_view s) { out += Quoted(s); }

// The quoted names of a fixed table, in its order.
template <typename Entry, typename Name>
std::vector<std::string> QuotedNames(std::span<const Entry> table, Name name) {
    std::vector<std::string> quoted;
    for (const Entry& entry : table) quoted.push_back(Quoted(entry.*name));
    return quoted;
}

const std::string& QuotedControl(const NumeralRow& row) {
    static const auto quoted = QuotedNames<NumeralRow>(AllRows(), &NumeralRow::control);
    return quoted[static_cast<size_t>(&row - AllRows().data())];
}

const std::string& QuotedPicture(const PictureInfo& picture) {
    static const auto quoted = QuotedNames<PictureInfo>(AllPictures(), &PictureInfo::name);
    return quoted[static_cast<size_t>(&picture - AllPictures().data())];
}

void AppendInt(std::string& out, int value) {
    char buffer[16];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendCodes(std::string& out, const GlyphText& text) {
    // Written in place: at most ", 255" per code, and this is most of the output.
    const size_t start = out.size();
    out.resize(start + 2 + 5 * text.size());
    char* cursor = out.data() + start;
    *cursor++ = '[';
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            *cursor++ = ',';
            *cursor++ = ' ';
        }
        cursor = std::to_chars(cursor, cursor + 3, CharCode(text[i])).ptr;
    }
    *cursor++ = ']';
    out.resize(static_cast<size_t>(cursor - out.data()));
}

void AppendStrip(std::string& out, const GlyphStripLayout& strip) {
    out += "{\"pictures\": [";
    for (size_t i = 0; i < strip.pictures.size(); ++i) {
        const PlacedPicture& picture = strip.pictures[i];
        if (i > 0) out += ", ";
        out += '[';
        out += QuotedPicture(*picture.picture);
        out += ", ";
        AppendInt(out, picture.x);
        out += ", ";
        AppendInt(out, picture.y);
        out += ']';
    }
    out += "], \"cursor\": ";
    AppendInt(out, strip.cursor);
    out += '}';
}

void AppendRowValue(std::string& out, const NumeralRow& row, const RowValue& value) {
    if (value.strip) {
        AppendStrip(out, *value.strip);
    } else if (!value.text) {
        out += "null";
    } else if (row.kind == ValueKind::Label) {
        AppendString(out, *value.text);
    } else {
        AppendCodes(out, *value.text);
    }
}

}  // namespace

void AppendCodesLine(std::string& out, std::string_view text, const ChangeOutcome& outcome) {
    out += "{\"text\": ";
    AppendString(out, text);
    out += ", \"shown\": ";
    AppendString(out, outcome.shown);
    out += ", \"message\": ";
    AppendString(out, outcome.message);
    out += ", \"rows\": {";
    const auto rows = AllRows();
    bool first = true;
    for (const NumeralRow* row : RowsInWindowOrder()) {
        if (!first) out += ", ";
        first = false;
        out += QuotedControl(*row);
        out += ": ";
        AppendRowValue(out, *row, outcome.rows[static_cast<size_t>(row - rows.data())]);
    }
    out += "}}";
}

}  // namespace numoral::cli
