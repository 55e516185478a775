// Numoral tests — Qt values in failure messages.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Pictures are compared whole; a failure names their size only.
inline void PrintTo(const QImage& i, std::ostream* os) {
    *os << i.width() << " x " << i.height() << " picture";
}
inline void PrintTo(const QRawFont& f, std::ostream* os) {
    *os << f.familyName().toStdString() << " at " << f.pixelSize() << " px";
}
