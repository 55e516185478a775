// Numoral tests — reading drawn pixels back.
#include "ink.h"

#include <QColor>

namespace numoral::test {
namespace {

bool IsInk(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

template <typename HasInk>
Runs RunsOf(int length, HasInk hasInk) {
    Runs runs;
    for (int i = 0; i < length; ++i) {
        if (!hasInk(i)) continue;
        if (!runs.empty() && runs.back().second == i) {
            runs.back().second = i + 1;
        } else {
            runs.emplace_back(i, i + 1);
        }
    }
    return runs;
}

}  // namespace

Runs InkColumns(const QImage& image, int top, int bottom) {
    return RunsOf(image.width(), [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (IsInk(image, x, y)) return true;
        }
        return false;
    });
}

Runs InkColumns(const QImage& image) { return InkColumns(image, 0, image.height()); }

Runs InkRows(const QImage& image) {
    return RunsOf(image.height(), [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image, x, y)) return true;
        }
        return false;
    });
}

}  // namespace numoral::test
