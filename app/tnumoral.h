// Numoral — the main window and its event handlers.
//
// Every change of the entry field's text, typed, stepped or set by the program, runs
// ze1Change at once, inside the operation that changed it; what a change computes, and
// in which order, is told in numoral/refresh.h. The four picture routines are also the
// paint handlers of their paint boxes, so a repaint of a box draws its row again, and a
// repaint of the Maya box runs the whole main refresh. This class only wires events to
// the core and hands its results to the controls.
#pragma once

#include <QWidget>
#include <string>

#include "embedded_fonts.h"
#include "window_layout.h"

namespace numoral {

class Tnumoral : public QWidget {
    Q_OBJECT

  public:
    // `fontRegistry` registers and removes the program's own fonts; by default Qt's
    // font database.
    explicit Tnumoral(QWidget* parent = nullptr, FontRegistry fontRegistry = {});

    // The slots of the program's own fonts, as the first activation left them.
    const EmbeddedFonts& Fonts() const { return fonts_; }

    // Event handlers, named after the control and the event they serve.
    void ze1Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void FormActivate();
    void FormClose();
    void schl1Click();
    void PB2Paint();         // Korean row
    void PB1Paint();         // Hieratic row
    void PB9Paint();         // Assyrian row
    void PaintBox11Paint();  // the main refresh, and the Maya row

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::string EntryText() const;
    // Sets the entry field; a text equal to the one shown changes nothing.
    void SetEntryText(const std::string& text);
    void SetMessage(const std::string& message);
    // The head checks of a picture row's own routine, then its strip.
    void PaintPictureRow(const RowControl& control);
    void ShowStrip(const RowControl& control, const GlyphStripLayout& layout);
    void AssignPanelFonts();

    // Alive for the whole run: what the first activation registers, the close removes.
    EmbeddedFonts fonts_;
    WindowControls controls_;
    bool activated_ = false;
};

}  // namespace numoral
