// Numoral tests — a main window shown on the offscreen platform, and its controls by
// name, as tests and accessibility tools find them.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <memory>
#include <string>

#include "glyph_text_panel.h"
#include "paint_box.h"
#include "qt_printers.h"
#include "tnumoral.h"

namespace numoral::test {

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Control>
    Control* Find(const QString& name) const {
        auto* control = window_->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* Entry() const { return Find<QLineEdit>("ze1"); }
    GlyphTextPanel* Panel(const QString& name) const { return Find<GlyphTextPanel>(name); }
    PaintBox* Box(const QString& name) const { return Find<PaintBox>(name); }
    std::string Message() const { return Find<QLabel>("l3")->text().toStdString(); }

    // Replaces the entry's text by typing it, key by key, over a selection of it all.
    void Type(const QString& text);
    // Sets the entry's text as the program does.
    void Set(const QString& text) { Entry()->setText(text); }
    // A repaint by the window system, once what the program drew has reached the screen.
    void Repaint(const QString& box);

    std::unique_ptr<Tnumoral> window_;
};

// The window active, as a user works with it, the clipboard empty; a menu a test left
// open is closed after it.
class ActiveWindowTest : public WindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace numoral::test
