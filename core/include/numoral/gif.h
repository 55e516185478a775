// Numoral — decoding the glyph pictures: the first frame of a GIF image (87a or 89a),
// as colours, with nothing cached from one call to the next.
//
// The picture rows decode every picture afresh each time they draw it, some thirty per
// change of the entry field, so the decoder does only what those pictures need: the
// first image of the stream, its own or the global colour table, interlaced or not,
// every extension block skipped. It reads untrusted bytes: whatever they are, it gives
// a picture or nothing, and never reads outside them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace numoral {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    // One opaque colour per pixel, 0xFFRRGGBB, row by row from the top.
    std::vector<uint32_t> pixels;
};

// The first frame of the GIF stream `data`, drawn over the logical screen's size filled
// with the background colour; nothing when `data` is no GIF stream or breaks off before
// the frame is complete.
std::optional<DecodedPicture> DecodeGif(std::span<const uint8_t> data);

}  // namespace numoral
