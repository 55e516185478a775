// Numoral fuzzer — the glyph pictures' GIF decoder, fed with arbitrary bytes. It must
// give either no picture or a whole one, read nothing outside the bytes (which
// AddressSanitizer checks) and never ask for more memory than a glyph picture needs.
#include <cstddef>
#include <cstdint>
#include <span>

#include "numoral/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto picture = numoral::DecodeGif(std::span(data, size));
    if (picture) {
        const size_t pixels = static_cast<size_t>(picture->width) * picture->height;
        if (picture->pixels.size() != pixels || pixels > (size_t{1} << 16)) __builtin_trap();
        for (const uint32_t colour : picture->pixels) {
            if ((colour >> 24) != 0xFF) __builtin_trap();  // every pixel opaque
        }
    }
    return 0;
}
