// Numoral tests — the changes of the long run.
#include "soak_mix.h"

namespace numoral::test {
namespace {

constexpr int kMaxPaste = 1000;

// How often each kind comes, in percent, in the order of SoakKind.
constexpr std::array<int, kSoakKindCount> kShares = {24, 15, 10, 10, 2, 16, 8, 10, 5};

// Characters that never make a number, alone or after digits: no digit, no sign, no
// blank, no "$" and no "x" or "X", which would start a hexadecimal number.
constexpr char kNoNumberAscii[] = "abcdefghijklmnopqrstuvwyzGHIJKLMNOPQRSTUVWYZ.,;:!?#%&*()/=_'\"";
// Letters and signs beyond ASCII, one character each in UTF-8, among them digits of
// other scripts, a full-width 5 and a no-break space, which the entry reads as no
// number either; the last two lie beyond 16 bits.
constexpr std::array<const char*, 16> kNoNumberOther = {
    "ä", "ö", "ß", "€", "£", "µ", "½", "\u00a0", "١", "٣", "०", "七", "漢", "５", "🙂", "𓏺"};

}  // namespace

std::string_view NameOf(SoakKind kind) {
    constexpr std::array<std::string_view, kSoakKindCount> kNames = {
        "typed over the text", "typed at its end", "spin up",
        "spin down",           "spin at a bound",  "pasted",
        "out of range",        "no number",        "emptied"};
    return kNames[static_cast<size_t>(kind)];
}

QString SoakMix::InRangeNumber() {
    const int form = Pick(1, 100);
    if (form <= 60) return QString::number(Pick(0, 79999));
    if (form <= 85) return QString::number(Pick(0, 999));
    const QString zeros(Pick(1, 3), u'0');  // leading zeros
    return zeros + QString::number(Pick(0, 9999));
}

QString SoakMix::OutOfRangeNumber() {
    switch (Pick(1, 5)) {
        case 1:
            return QString::number(Pick(80000, 2147483647));
        case 2: {
            const int64_t magnitude = Pick(1, 2147483647);
            return QString::number(-magnitude - Pick(0, 1));  // down to -2147483648
        }
        case 3:
            return "$" + QString::number(Pick(0x13880, 0x7fffffff), 16).toUpper();
        case 4:
            return "0x" +
                   QString::number(0x80000000u + static_cast<uint32_t>(Pick(0, 0x7fffffff)), 16);
        default: {
            static const std::array<const char*, 6> kBounds = {
                "80000", "-1", "2147483647", "-2147483648", "$FFFFFFFF", "+80000"};
            return kBounds[static_cast<size_t>(Pick(0, static_cast<int>(kBounds.size()) - 1))];
        }
    }
}

// Ends in a character that is no digit, so that typed key by key it leaves the field
// at "0": each key after a reset lands behind that "0".
QString SoakMix::NoNumber(bool asciiOnly) {
    QString text;
    if (Chance(30)) text += QString::number(Pick(0, 79999));
    const int length = Pick(1, 12);
    const int asciiCount = static_cast<int>(sizeof kNoNumberAscii) - 1;
    for (int i = 0; i < length; ++i) {
        if (!asciiOnly && Chance(40)) {
            const int other = Pick(0, static_cast<int>(kNoNumberOther.size()) - 1);
            text += QString::fromUtf8(kNoNumberOther[static_cast<size_t>(other)]);
        } else {
            text += QChar(kNoNumberAscii[Pick(0, asciiCount - 1)]);
        }
    }
    return text;
}

// A clipboard text of up to 1,000 characters, in one of six shapes.
QString SoakMix::Paste() {
    const auto zeros = [this](int most) { return QString(Pick(0, most), u'0'); };
    switch (Pick(1, 6)) {
        case 1: {
            const QString leading = zeros(kMaxPaste - 10);
            return leading + QString::number(Pick(0, 79999));
        }
        case 2: {
            static const std::array<const char*, 5> kPrefixes = {"$", "x", "X", "0x", "0X"};
            QString text(Pick(0, 3), u' ');
            text += kPrefixes[static_cast<size_t>(Pick(0, 4))];
            text += zeros(3);
            const QString hex = QString::number(Pick(0, 0x1387f), 16);
            return text + (Chance(50) ? hex.toUpper() : hex);
        }
        case 3: {
            QString text = Chance(50) ? "+" : "-";
            text += zeros(500);
            return text + QString::number(Pick(0, 79999));
        }
        case 4: {
            const QString blanks(Pick(1, 500), u' ');
            const QString number = QString::number(Pick(0, 79999));
            return Chance(70) ? blanks + number : number + blanks;  // trailing: no number
        }
        case 5: {
            QString digits(Pick(1, kMaxPaste), Qt::Uninitialized);
            for (QChar& c : digits) c = QChar(u'0' + Pick(0, 9));
            return digits;
        }
        default: {
            // Pieces of at most 29 characters, until the text is as long as drawn.
            const int length = Pick(1, kMaxPaste - 29);
            QString mixed;
            while (mixed.size() < length) {
                mixed += Chance(50) ? QString::number(Pick(0, 99999)) : NoNumber(false);
            }
            return mixed;
        }
    }
}

SoakStep SoakMix::Next() {
    int pick = Pick(1, 100);
    int index = 0;
    while (pick > kShares[static_cast<size_t>(index)]) {
        pick -= kShares[static_cast<size_t>(index++)];
    }
    const auto kind = static_cast<SoakKind>(index);
    ++counts_[static_cast<size_t>(index)];

    SoakStep step{kind, {}, true, false, false};
    switch (kind) {
        case SoakKind::TypedOver:
            step.text = InRangeNumber();
            step.typed = true;
            break;
        case SoakKind::TypedAfter:  // an empty text stands for a Backspace
            if (Chance(80)) step.text = QString::number(Pick(0, 9));
            step.whole = false;
            step.typed = true;
            break;
        case SoakKind::SpinUp:
        case SoakKind::SpinDown:
            break;
        case SoakKind::SpinAtBound:
            step.up = Chance(50);
            break;
        case SoakKind::Pasted:
            step.text = Paste();
            step.whole = Chance(70);
            break;
        case SoakKind::OutOfRange:
            // Typed key by key, a sign or a hexadecimal prefix alone is kept until the
            // digits follow, so every form is typed as well as set.
            step.typed = Chance(40);
            step.text = OutOfRangeNumber();
            break;
        case SoakKind::NoNumber:
            step.typed = Chance(40);
            step.text = NoNumber(step.typed);
            break;
        case SoakKind::Empty:
            step.typed = Chance(50);
            break;
    }
    return step;
}

}  // namespace numoral::test
