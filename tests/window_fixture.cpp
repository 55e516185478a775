// Numoral tests — a main window shown on the offscreen platform.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>

namespace numoral::test {

void WindowTest::SetUp() {
    window_ = std::make_unique<Tnumoral>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

// Closed before it goes, as the program's window is, so that it gives back the fonts it
// registered and the next test's window starts from the same font database.
void WindowTest::TearDown() {
    if (window_ && window_->isVisible()) window_->close();
    window_.reset();
}

void ActiveWindowTest::SetUp() {
    WindowTest::SetUp();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::clipboard()->clear();
}

void ActiveWindowTest::TearDown() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    WindowTest::TearDown();
}

void WindowTest::Type(const QString& text) {
    Entry()->selectAll();
    QTest::keyClicks(Entry(), text);
}

void WindowTest::Repaint(const QString& box) {
    QCoreApplication::processEvents();
    Box(box)->repaint();
}

}  // namespace numoral::test
