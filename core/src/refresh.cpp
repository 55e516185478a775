// Numoral — one change of the entry field.
#include "numoral/refresh.h"

#include "numoral/number_entry.h"

namespace numoral {

EntryState ClassifyEntry(std::string_view text) {
    if (text.empty()) return EntryState::Empty;
    const std::optional<int32_t> value = ParseNumber(text);
    if (!value) return IsIncompleteNumber(text) ? EntryState::Incomplete : EntryState::NotANumber;
    return InRange(*value) ? EntryState::InRange : EntryState::OutOfRange;
}

PictureRowCheck CheckPictureRow(std::string_view text) {
    if (IsIncompleteNumber(text)) return {};  // the empty text too
    const int32_t value = ReadNumber(text);
    if (!InRange(value)) return {std::nullopt, LongRangeMessage()};
    return {value, {}};
}

RowValue ComputeRow(const NumeralRow& row, const Entry& entry) {
    if (row.strip != nullptr) return {std::nullopt, StripOf(row, entry.value)};
    return {row.text(entry), std::nullopt};
}

ChangeOutcome ComputeChange(std::string_view text) {
    ChangeOutcome outcome{std::string(text), {}, {}};
    const auto rows = AllRows();

    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].drawnBy != DrawnBy::OwnRoutine) continue;
        PictureRowCheck check = CheckPictureRow(text);
        outcome.message = std::move(check.message);
        if (check.valueToDraw) outcome.rows[i].strip = StripOf(rows[i], *check.valueToDraw);
    }

    outcome.message.clear();
    switch (ClassifyEntry(text)) {
        case EntryState::Empty:
        case EntryState::Incomplete:
            return outcome;
        case EntryState::OutOfRange:
            outcome.message = ShortRangeMessage();
            return outcome;
        case EntryState::NotANumber:
            // The field is set to "0": a complete change for "0" runs at once, and then
            // this refresh goes on with "0", writing the same values again.
            outcome = ComputeChange("0");
            break;
        case EntryState::InRange:
            break;
    }

    const Entry entry{outcome.shown, ReadNumber(outcome.shown)};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].drawnBy == DrawnBy::MainRefresh) outcome.rows[i] = ComputeRow(rows[i], entry);
    }
    return outcome;
}

}  // namespace numoral
