// Numoral — the spin control: an up button above a down button.
#pragma once

#include <QWidget>

class QToolButton;

namespace numoral {

// Each button reports a click the moment it is pressed and, while held, again after
// 400 ms and then every 100 ms. Neither button takes the keyboard focus, so stepping
// leaves the focus in the entry field.
class SpinButton : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void upClick();
    void downClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace numoral
