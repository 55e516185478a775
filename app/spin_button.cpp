// Numoral — the spin control.
#include "spin_button.h"

#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace numoral {
namespace {

enum class Pointing { Up, Down };

// A black triangle, 7 px wide at its base and 4 px high, on a transparent 9 x 6 px
// picture.
QPixmap TrianglePicture(Pointing pointing) {
    constexpr int kWidth = 9, kHeight = 6, kRows = 4, kApexX = 4, kFirstRow = 1;
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int row = 0; row < kRows; ++row) {
        const int y = kFirstRow + (pointing == Pointing::Up ? row : kRows - 1 - row);
        for (int x = kApexX - row; x <= kApexX + row; ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
    }
    return QPixmap::fromImage(picture);
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& spokenName,
                        Pointing pointing) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spokenName);
    button->setIcon(QIcon(TrianglePicture(pointing)));
    button->setIconSize(QSize(9, 6));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(SpinButton::kFirstRepeatMs);
    button->setAutoRepeatInterval(SpinButton::kRepeatMs);
    return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(MakeButton(this, "SpinButton1Up", tr("Eins mehr"), Pointing::Up)),
      down_(MakeButton(this, "SpinButton1Down", tr("Eins weniger"), Pointing::Down)) {
    setFocusPolicy(Qt::NoFocus);
    // pressed() comes at the press and with every repetition; clicked() only at release.
    connect(up_, &QToolButton::pressed, this, &SpinButton::upClick);
    connect(down_, &QToolButton::pressed, this, &SpinButton::downClick);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int upperHalf = height() / 2;
    up_->setGeometry(0, 0, width(), upperHalf);
    down_->setGeometry(0, upperHalf, width(), height() - upperHalf);
}

}  // namespace numoral
