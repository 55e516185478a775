// Numoral — a paint box: a value area that draws nothing by itself.
//
// Its routine draws the row's strip onto it, either when the entry changes or when
// the window system repaints the box. The two differ as on any canvas that keeps no
// picture of its own: a strip drawn on a change stays on screen until the next repaint;
// a repaint starts from an empty box and shows only what the routine draws then. So a
// routine that stops without drawing leaves the old strip after a change, and an empty
// box after a repaint.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace numoral {

class PaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The routine that draws this box, run on every repaint.
    void setPaintRoutine(std::function<void()> routine);

    // Puts `strip` on the box at `offset`, covering what was drawn before.
    void drawStrip(const QImage& strip, QPoint offset);

    // What the box shows: the last strip drawn, or a null image once a repaint found
    // nothing to draw.
    const QImage& shownStrip() const { return strip_; }
    // Where the shown strip lies on the box.
    QPoint stripOffset() const { return offset_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> routine_;
    QImage strip_;
    QPoint offset_;
    bool repainting_ = false;
    // A strip drawn on a change waits for the next paint event to reach the screen; that
    // paint event only shows it and is no repaint of the box.
    bool drawnSinceLastPaint_ = false;
};

}  // namespace numoral
