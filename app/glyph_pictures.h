// Numoral — the glyph pictures of the Maya, Assyrian, Korean and Hieratic rows, and
// the strip on which a row lays them side by side.
//
// Every picture a row shows is loaded afresh into the one picture holder of the window,
// zI2 (a hidden label that takes its picture's size), and drawn from there at the
// strip's cursor, which then moves on by the picture's width. The finished strip is
// copied onto the row's paint box.
#pragma once

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

namespace numoral {

// The bytes of the picture `name` ("ma0", "KOREA12", ...), in any letter case; empty
// when the program carries no picture of that name.
QByteArray GlyphPictureData(const QString& name);

// Decodes the picture `name` into `holder`, which takes its size. A picture that is
// missing or cannot be decoded leaves the holder as it was and gives false; the first
// failure for each name is reported on standard error.
bool LoadGlyphPicture(QLabel& holder, const QString& name);

// A row's strip: white, the paint box's size, with the cursor at 1.
struct GlyphStrip {
    explicit GlyphStrip(QSize size);
    QImage image;
    int cursor = 1;
};

// Draws the holder's picture on the strip at the cursor and `y`, where the row's layout
// sets it in its height, unscaled and opaque, and moves the cursor on by the picture's
// width.
void AppendGlyph(GlyphStrip& strip, const QLabel& holder, int y);

}  // namespace numoral
