// The bracketed ROM code as the real widgets draw it: whatever the default
// font, the code's ink stands clear of both brackets, and the pair stays
// centred where the design centres it.
#include "qtui/form_window.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/model/variants.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "support/ink_runs.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace vantrel {
namespace {

using testing::FakeMessages;
using namespace vantrel::testing;

class RomBrackets : public ::testing::Test {
protected:
    void SetUp() override
    {
        win.show();
        ASSERT_TRUE(waitExposed(&view));
    }

    // The strip of the window where the brackets and the code stand: the
    // brackets' own rectangle.
    QImage strip() const
    {
        const Rect r = win.placedRect(win.StaticText81());
        return view.content()->grab(QRect(r.left, r.top, r.width, r.height)).toImage();
    }

    FakeMessages messages;
    CBPLLDataWin win{messages};
    FormWindow view{win, messages};
};

TEST_F(RomBrackets, CodeStandsClearOfBothBracketsOnEveryRomChannel)
{
    const Rect brackets = win.placedRect(win.StaticText81());
    const Rect code = win.placedRect(win.StaticText80());
    ASSERT_EQ(brackets.left + brackets.width / 2, code.left + code.width / 2) << "the design centres both alike";
    const double centre = brackets.width / 2.0; // in the strip
    // Where the design puts the brackets: drawn with nothing inside them.
    // With the font the design was measured in, they stay there wherever
    // the code has room; a wider font may move them out a pixel early.
    const bool designFont = QFontInfo(view.widget("StaticText81")->font()).family() == QStringLiteral("DejaVu Sans");
    std::pair<int, int> designOpen, designClose;

    int roads = 0;
    // The popup's rows are the variant table's, in its order.
    int row = -1;
    for (const auto& v : variants::all()) {
        ++row;
        if (v.rom == variants::RomConversion::NoRom)
            continue;
        win.PopupMenu1().setSelectedRow(row);
        ASSERT_EQ(win.PopupMenu1().text(), v.name);
        for (const bool tx : {true, false}) {
            if (!tx && !v.rxTable)
                continue;
            (tx ? win.RadioButton5() : win.RadioButton6()).setValue(true);
            for (int channel = 1; channel <= 40; ++channel) {
                win.PopupMenu8().setSelectedRow(channel - 1);
                const std::string road = std::string(v.name) + (tx ? " TX" : " RX") + " channel " +
                                         std::to_string(channel) + " code " + win.StaticText80().text();
                ASSERT_TRUE(win.StaticText81().visible()) << road;
                ASSERT_FALSE(win.StaticText80().text().empty()) << road;
                if (roads++ == 0) {
                    QWidget* inner = view.widget("StaticText80");
                    inner->hide();
                    const QImage empty = strip();
                    inner->show();
                    const auto runs = inkRuns(empty, background(empty));
                    ASSERT_EQ(runs.size(), 2u) << "two brackets, nothing between them";
                    designOpen = runs.front();
                    designClose = runs.back();
                }

                const QImage image = strip();
                const double dpr = image.devicePixelRatio();
                const auto runs = inkRuns(image, background(image));
                // A bracket, at least one run of code ink, a bracket.
                ASSERT_GE(runs.size(), 3u) << road << ": the code's ink meets a bracket";
                EXPECT_TRUE(runs.front().first > 0 && runs.back().second < image.width() - 1)
                    << road << ": a bracket is cut at the edge of its label";
                const int clearLeft = runs[1].first - runs.front().second - 1;
                const int clearRight = runs.back().first - runs[runs.size() - 2].second - 1;
                // Two pixels, in whole device pixels: at scale 1.25 that is
                // three of them.
                const int clearance = static_cast<int>(std::ceil(2 * dpr));
                EXPECT_GE(clearLeft, clearance) << road << ": clear pixels between '(' and the code";
                EXPECT_GE(clearRight, clearance) << road << ": clear pixels between the code and ')'";
                const double pairCentre = (runs.front().first + runs.back().second + 1) / 2.0 / dpr;
                EXPECT_NEAR(pairCentre, centre, 1.0) << road << ": the brackets stay centred";
                const bool roomAtDesign = runs[1].first - designOpen.second - 1 >= clearance &&
                                          designClose.first - runs[runs.size() - 2].second - 1 >= clearance;
                const bool atDesign = runs.front() == designOpen && runs.back() == designClose;
                if (designFont && roomAtDesign) {
                    EXPECT_TRUE(atDesign) << road << ": the code has room, yet the brackets moved";
                }
            }
        }
    }
    EXPECT_GT(roads, 0);
}

} // namespace
} // namespace vantrel
