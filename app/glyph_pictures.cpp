// Numoral — glyph pictures and strips.
#include "glyph_pictures.h"

#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <span>

#include "named_resources.h"
#include "numoral/gif.h"

namespace numoral {
namespace {

// The resource folder of the pictures; the entries are named MA0, ASS10, KOREA12, ...
constexpr char kPictureFolder[] = ":/numoral/pictures";

// A failing picture fails on every drawing of its row; one report says it.
void ReportOnce(const QString& name, const char* what) {
    static QSet<QString> reported;
    const QString key = name.toLower();
    if (reported.contains(key)) return;
    reported.insert(key);
    qWarning("Numoral: glyph picture \"%s\" %s; its row is not drawn", qPrintable(name), what);
}

}  // namespace

QByteArray GlyphPictureData(const QString& name) { return ReadNamedResource(kPictureFolder, name); }

bool LoadGlyphPicture(QLabel& holder, const QString& name) {
    const QByteArray data = GlyphPictureData(name);
    if (data.isEmpty()) {
        ReportOnce(name, "is missing");
        return false;
    }
    const std::optional<DecodedPicture> decoded = DecodeGif(std::span(
        reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())));
    if (!decoded || decoded->pixels.empty()) {
        ReportOnce(name, "cannot be decoded");
        return false;
    }
    // The decoded colours are laid out as the lines of an opaque 32-bit image; the
    // holder gets its own copy of them.
    const QImage picture =
        QImage(reinterpret_cast<const uchar*>(decoded->pixels.data()), decoded->width,
               decoded->height, decoded->width * 4, QImage::Format_RGB32)
            .copy();
    holder.setPixmap(QPixmap::fromImage(picture));
    holder.resize(picture.size());
    return true;
}

GlyphStrip::GlyphStrip(QSize size) : image(size, QImage::Format_RGB32) { image.fill(Qt::white); }

void AppendGlyph(GlyphStrip& strip, const QLabel& holder, int y) {
    // Unscaled and opaque, the picture's lines are copied as they are, cut to the strip;
    // a painter, made afresh for each of some thirty pictures a change draws, would
    // cost more than the copying.
    const QImage picture = holder.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect target = QRect(QPoint(strip.cursor, y), picture.size()) & strip.image.rect();
    for (int line = target.top(); line <= target.bottom(); ++line) {
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(line - y)) +
                           (target.left() - strip.cursor);
        QRgb* to = reinterpret_cast<QRgb*>(strip.image.scanLine(line)) + target.left();
        std::copy_n(from, target.width(), to);
    }
    strip.cursor += holder.width();
}

}  // namespace numoral
