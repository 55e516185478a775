// Numoral tests — ICU's ways of writing a whole number, for comparing the rows with.
#pragma once

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace numoral {

inline std::string Utf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// One of ICU's ways of writing a whole number.
class IcuWriter {
  public:
    // Decimal digits of a numbering system ("arab", "jpan", ...), without grouping.
    static IcuWriter Digits(const char* numberingSystem) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(("und@numbers=" + std::string(numberingSystem)).c_str());
        std::unique_ptr<icu::NumberFormat> format(
            icu::NumberFormat::createInstance(locale, status));
        EXPECT_TRUE(U_SUCCESS(status)) << numberingSystem << ": " << u_errorName(status);
        if (format) format->setGroupingUsed(false);
        return IcuWriter(std::move(format), {});
    }

    // A rule set of the root locale's numbering-system rules ("%roman-upper", ...).
    static IcuWriter Rules(const char* ruleSet) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_NUMBERING_SYSTEM,
                                                                   icu::Locale::getRoot(), status);
        EXPECT_TRUE(U_SUCCESS(status)) << ruleSet << ": " << u_errorName(status);
        return IcuWriter(std::move(format), icu::UnicodeString::fromUTF8(ruleSet));
    }

    icu::UnicodeString operator()(int32_t value) const {
        icu::UnicodeString text;
        if (!format_) return text;
        if (ruleSet_.isEmpty()) return format_->format(value, text);
        UErrorCode status = U_ZERO_ERROR;
        icu::FieldPosition position;
        static_cast<const icu::RuleBasedNumberFormat&>(*format_).format(value, ruleSet_, text,
                                                                        position, status);
        EXPECT_TRUE(U_SUCCESS(status)) << value << ": " << u_errorName(status);
        return text;
    }

  private:
    IcuWriter(std::unique_ptr<icu::NumberFormat> format, icu::UnicodeString ruleSet)
        : format_(std::move(format)), ruleSet_(std::move(ruleSet)) {}

    std::unique_ptr<icu::NumberFormat> format_;
    icu::UnicodeString ruleSet_;  // empty for a numbering system's digits
};

}  // namespace numoral
