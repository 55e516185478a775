// Numoral tests — the Windows-1252 code page through which glyph codes reach the fonts.
#include "numoral/code_page.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

namespace numoral {
namespace {

// The ten characters of the symbol font Glyfoc behind codes 131 to 140, in code order.
TEST(CodePage, CodesOneThirtyOneToOneFortyReachTheTenExtraCharacters) {
    const std::u16string expected = u"\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152";
    for (int code = 131; code <= 140; ++code) {
        EXPECT_EQ(Windows1252Char(static_cast<uint8_t>(code)), expected[code - 131]) << code;
    }
}

TEST(CodePage, UnassignedBytesStayControlCharacters) {
    for (uint8_t code : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(Windows1252Char(code), code);
}

// Every assigned byte against the code page as the system's converter knows it.
TEST(CodePage, AgreesWithTheSystemsConverter) {
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    for (int code = 0; code < 256; ++code) {
        if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) continue;
        const char byte = static_cast<char>(code);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(decoded.size(), 1) << code;
        EXPECT_EQ(Windows1252Char(static_cast<uint8_t>(code)), decoded[0].unicode()) << code;
    }
}

}  // namespace
}  // namespace numoral
