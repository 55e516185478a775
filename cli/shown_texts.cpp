// Numoral — the core's texts as the command-line tool prints them.
#include "shown_texts.h"

#include <QString>
#include <algorithm>

#include "language.h"
#include "numoral/explain.h"
#include "numoral/number_entry.h"

namespace numoral::cli {
namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Characters of a UTF-8 text: every caption takes one column per character.
size_t CharacterCount(std::string_view s) {
    return static_cast<size_t>(std::ranges::count_if(
        s, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

size_t IndexOf(const NumeralRow& row) { return static_cast<size_t>(&row - AllRows().data()); }

}  // namespace

ShownTexts::ShownTexts(Language language) : language_(language) {
    for (const NumeralRow& row : AllRows()) {
        std::string& caption = captions_[IndexOf(row)];
        caption = language == Language::German
                      ? std::string(row.caption)
                      : Utf8(Translated(Source{kCaptionContext, row.caption}));
        widest_ = std::max(widest_, CharacterCount(caption));
    }
}

std::string_view ShownTexts::Caption(const NumeralRow& row) const {
    return captions_[IndexOf(row)];
}

std::string ShownTexts::Message(std::string_view message) const {
    if (language_ == Language::German || message.empty()) return std::string(message);
    return Utf8(Translated(Source{kMessageContext, message}));
}

std::vector<std::string> ShownTexts::Explanation(const NumeralRow& row, const Entry& entry) const {
    const numoral::Explanation explanation = ExplainRow(row, entry);
    const auto text = [this](const Phrase& phrase) {
        return language_ == Language::German ? InGerman(phrase) : Utf8(Translated(phrase));
    };
    std::vector<std::string> lines{text(Phrase{explanation.fullName, {}})};
    const std::string about = text(Phrase{explanation.about, {}});
    for (size_t start = 0; start <= about.size();) {
        const size_t end = std::min(about.find('\n', start), about.size());
        lines.push_back(about.substr(start, end - start));
        start = end + 1;
    }
    for (const Phrase& phrase : explanation.buildUp) lines.push_back(text(phrase));
    return lines;
}

const NumeralRow* FindRowNamed(std::string_view name) {
    if (const NumeralRow* row = FindRowByName(name)) return row;
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const auto named = [&](const auto& caption) {
        const auto it = std::ranges::find_if(AllRows(), [&](const NumeralRow& row) {
            return QString::compare(caption(row), wanted, Qt::CaseInsensitive) == 0;
        });
        return it == AllRows().end() ? nullptr : &*it;
    };
    // The language of the output first: should two languages give one caption to two
    // rows, the one the person reads wins.
    if (const NumeralRow* row = named([](const NumeralRow& r) {
            return Translated(Source{kCaptionContext, r.caption});
        })) {
        return row;
    }
    for (const QString& language : TranslatedLanguages()) {
        if (const NumeralRow* row = named([&](const NumeralRow& r) {
                return TranslatedIn(language, Source{kCaptionContext, r.caption});
            })) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace numoral::cli
