// Numoral — a row as the clipboard and screen readers get it: its Unicode text, or, for
// a row whose signs are drawings or pictures, a note that tells the row in words; and
// the row's value area as a picture.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "numoral/glyph_text.h"
#include "numoral/row_text.h"
#include "numoral/rows.h"
#include "window_layout.h"

class QMimeData;

namespace numoral {

struct ShownRow {
    RowReading reading;  // what the tool prints for the row
    QString spoken;  // the row told in words, translated; empty where the row has no rule for it
};

// What `row` shows for `entry`, computed afresh as a change would.
ShownRow ReadShownRow(const NumeralRow& row, const Entry& entry);

// The Unicode text, or for a row with no Unicode form its note: "gezeichnet – Ziffern
// 1 9 8 7" or "Bilder – Stellen zur Basis 60: 33, 7", in the installed language.
QString TextOrNote(const ShownRow& shown);

// The value area of the row (right of its caption, the row's height) as drawn, at the
// row's device pixel ratio, on white. A paint box is drawn from the strip it shows, so
// that taking the picture runs none of its routines.
QImage ValueAreaImage(const RowControl& control);

// Clipboard data for a picture: Qt's image and PNG.
QMimeData* ImageMimeData(const QImage& image);

}  // namespace numoral
