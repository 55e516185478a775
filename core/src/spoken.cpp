// Numoral — rows told in words.
#include "numoral/spoken.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "numoral/number_entry.h"
#include "numoral/pictures.h"

namespace numoral {
namespace {

// The words of a typed character that is no decimal digit; letters stand for themselves.
std::string_view CharacterName(char c) {
    switch (c) {
        case ' ':
            return "Leerzeichen";
        case '+':
            return "plus";
        case '-':
            return "minus";
        case '$':
            return "Dollar";
        default:
            return {};
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

std::string Joined(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    for (const int n : numbers) parts.push_back(std::to_string(n));
    return Joined(parts);
}

std::string DigitWords(std::string_view digits) {
    std::string text = "Ziffern";
    for (const char c : digits) {
        text += ' ';
        text += c;
    }
    return text;
}

}  // namespace

std::string SpokenTypedCharacters(const Entry& entry) {
    if (std::ranges::all_of(entry.digits, IsDecimalDigit)) return DigitWords(entry.digits);
    std::string text = "Zeichen";
    for (const char c : entry.digits) {
        text += ' ';
        const std::string_view name = CharacterName(c);
        if (name.empty()) {
            text += c;
        } else {
            text += name;
        }
    }
    return text;
}

std::string SpokenBarCode(const Entry& entry) {
    std::string digits;
    std::ranges::copy_if(entry.digits, std::back_inserter(digits), IsDecimalDigit);
    return "Strichcode der " + DigitWords(digits);
}

std::string SpokenPlaces(int32_t value, int base) {
    return "Stellen zur Basis " + std::to_string(base) + ": " + Joined(ToBaseDigits(value, base));
}

std::string SpokenValueDigits(const Entry& entry) {
    return DigitWords(std::to_string(entry.value));
}

std::string SpokenMayaPlaces(const Entry& entry) {
    return "Stellen " + Joined(MayaPlaces(entry.value)) +
           "; die zweite Stelle von rechts z\xC3\xA4hlt bis 18";
}

std::string SpokenHieraticSigns(const Entry& entry) {
    std::vector<std::string> parts;
    if (const int n = entry.value / 10000; n > 0) {
        parts.push_back(std::to_string(n) + " \xC3\x97 10000");  // n × 10000
    }
    for (const int size : {1000, 100, 10, 1}) {
        if (const int n = entry.value / size % 10; n > 0) parts.push_back(std::to_string(n * size));
    }
    if (parts.empty()) return "kein Zeichen";
    return "Zeichen f\xC3\xBCr " + Joined(parts);
}

}  // namespace numoral
