// Each row's tooltip: resting the mouse on its caption or its value area explains the
// system and the number the row shows.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QToolTip>

#include "row_explanation.h"
#include "window_fixture.h"

namespace numoral::test {
namespace {

class RowToolTip : public WindowTest {
  protected:
    void TearDown() override {
        QToolTip::hideText();
        WindowTest::TearDown();
    }

    // The tooltip that resting the mouse on `widget` shows, as plain text.
    static std::string ToolTipOver(QWidget* widget) {
        QToolTip::hideText();
        const QPoint inside(widget->width() / 2, widget->height() / 2);
        QHelpEvent help(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &help);
        QTextDocument document;
        document.setHtml(QToolTip::text());
        return document.toPlainText().toStdString();
    }
    // The caption label of the row whose value control is `control`.
    QWidget* CaptionOf(const QString& control) const {
        return Find<QWidget>(control)->parentWidget()->findChildren<QLabel*>().first();
    }
};

TEST_F(RowToolTip, CaptionAndValueAreaExplainTheNumberShown) {
    Type("1987");
    const std::string overCaption = ToolTipOver(CaptionOf("l2"));
    EXPECT_NE(overCaption.find("R\xC3\xB6mische Zahlschrift"), std::string::npos) << overCaption;
    EXPECT_NE(overCaption.find("1987 = M (1000) + CM (900) + LXXX (80) + VII (7)"),
              std::string::npos)
        << overCaption;
    EXPECT_EQ(ToolTipOver(Find<QWidget>("l2")), overCaption);

    const std::string overBox = ToolTipOver(Box("PB9"));
    EXPECT_NE(overBox.find("Basis 60: 1987 = 33 \xC3\x97 60 + 7"), std::string::npos) << overBox;
}

// A number out of range and an emptied field leave the rows as they were; so does
// their explanation.
TEST_F(RowToolTip, FollowsWhatTheRowShowsNotWhatWasTyped) {
    Set("1987");
    Set("80000");
    EXPECT_NE(ToolTipOver(Panel("P42")).find("1987 = "), std::string::npos);
    Type("");
    EXPECT_NE(ToolTipOver(Panel("P42")).find("1987 = "), std::string::npos);
    Set("20");
    const std::string maya = ToolTipOver(Box("PB7"));
    EXPECT_NE(maya.find("20 = 0 \xC3\x97 360 + 1 \xC3\x97 20 + 0: "), std::string::npos) << maya;
    EXPECT_EQ(maya.find("1987"), std::string::npos) << maya;
}

TEST_F(RowToolTip, EveryRowHasOne) {
    Type("79999");
    for (const NumeralRow& row : AllRows()) {
        const QString control = QString::fromUtf8(row.control);
        const std::string text = ToolTipOver(Find<QWidget>(control));
        const bool explainsTheNumber =
            text.find("79999") != std::string::npos || text.find("7 9 9 9 9") != std::string::npos;
        EXPECT_TRUE(explainsTheNumber) << row.caption << ": " << text;
    }
}

TEST_F(RowToolTip, WakesWithinHalfASecond) {
    EXPECT_LE(Panel("P42")->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

}  // namespace
}  // namespace numoral::test
