// Numoral tests — a main window shown on the offscreen platform.
#include "window_fixture.h"

#include <QCoreApplication>
#include <QTest>

namespace numoral::test {

void WindowTest::SetUp() {
    window_ = std::make_unique<Tnumoral>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::TearDown() { window_.reset(); }

void WindowTest::Type(const QString& text) {
    Entry()->selectAll();
    QTest::keyClicks(Entry(), text);
}

void WindowTest::Repaint(const QString& box) {
    QCoreApplication::processEvents();
    Box(box)->repaint();
}

}  // namespace numoral::test
