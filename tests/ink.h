// Numoral tests — reading drawn pixels back: where there is ink.
#pragma once

#include <QImage>
#include <utility>
#include <vector>

namespace numoral::test {

// Half-open [first, last) stretches of a line that hold ink.
using Runs = std::vector<std::pair<int, int>>;

// Columns with ink anywhere in rows [top, bottom), and rows with ink anywhere in the
// image. Ink is any pixel darker than mid-grey.
Runs InkColumns(const QImage& image, int top, int bottom);
Runs InkColumns(const QImage& image);
Runs InkRows(const QImage& image);

}  // namespace numoral::test
