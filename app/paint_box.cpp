// Numoral — a paint box.
#include "paint_box.h"

#include <QPainter>
#include <utility>

namespace numoral {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::setPaintRoutine(std::function<void()> routine) { routine_ = std::move(routine); }

void PaintBox::drawStrip(const QImage& strip, QPoint offset) {
    strip_ = strip;
    offset_ = offset;
    if (repainting_ || !isVisible()) return;
    drawnSinceLastPaint_ = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!std::exchange(drawnSinceLastPaint_, false) && routine_) {
        strip_ = QImage();
        repainting_ = true;
        routine_();
        repainting_ = false;
    }
    if (strip_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(offset_, strip_);
}

}  // namespace numoral
