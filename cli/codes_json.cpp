// Numoral — JSON output of the command-line tool. Numbers and punctuation are
// written directly, because 80,000 values go through in one run; every string goes
// through the JSON library's own escaping, the fixed names of controls and pictures
// once per run.
#include "codes_json.h"

#include <array>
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

// The decimal text of every glyph code.
const std::array<std::string, 256>& CodeTexts() {
    static const auto texts = [] {
        std::array<std::string, 256> codes;
        for (int code = 0; code < 256; ++code)
            codes[static_cast<size_t>(code)] = std::to_string(code);
        return codes;
    }();
    return texts;
}

void AppendInt(std::string& out, int value) {
    char buffer[16];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendCodes(std::string& out, const GlyphText& text) {
    const auto& codeTexts = CodeTexts();
    out += '[';
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) out += ", ";
        out += codeTexts[static_cast<size_t>(CharCode(text[i]))];
    }
    out += ']';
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
