// The splash, terms and About windows as designed.
#include "app/AboutWin.h"
#include "app/SplashWin.h"
#include "app/TermsWin.h"
#include "app/terms_design.h"
#include "support/fake_browser.h"
#include "support/fake_timers.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const std::string kCopyrightLine = "Copyright (c) Quillmarsh. All rights reserved.";

// The whole expected content of the terms edit field. Paragraphs are joined by "\r\r" and there is
// no '\n' anywhere, which the loop over `termsText()` below checks: five paragraphs give exactly
// four double breaks.
const std::string kTermsText =
    "This program may be passed on freely, but only in the form in which it was issued and only as long as all of "
    "the documentation that came with it stays together with the application.\r"
    "\r"
    "The program must not be modified, and no part of it may be reproduced, taken apart, decompiled or otherwise "
    "altered without prior written permission from Quillmarsh. Quillmarsh may stop all support of this product at "
    "any time and without notice.\r"
    "\r"
    "The accuracy of the functions and calculations of this program is not guaranteed. The program has been tested "
    "extensively, but it cannot be assured to be entirely correct and it should be used with care. Quillmarsh is "
    "not responsible for any losses that may arise from the direct or indirect use of this program, nor for the way "
    "in which the program is used. Using it safely and legally is entirely the responsibility of the user.\r"
    "\r"
    "Brand names and product names mentioned in this program belong to their respective owners, and no claim is "
    "laid to any of them.\r"
    "\r"
    "If you do not agree to these terms and conditions, you may not use this program and you must delete all "
    "copies of it in your possession.";

// One expected control, in creation order. `text` is compared with a Label's text or a
// PushButton's caption and is ignored for other kinds. `rect` is ignored for timers.
struct ControlCase {
    const char* name;
    Kind kind;
    Rect rect;
    const char* text;
};

// Matches the form's controls to `cases` by index, so `cases` must be listed in creation order.
// The size is asserted first so the loop never indexes past either vector. A size mismatch returns
// from this helper only, and the calling test goes on.
void expectControls(const Form& form, const std::vector<ControlCase>& cases)
{
    ASSERT_EQ(form.controls().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = *form.controls()[i];
        // Tags every failure inside this iteration with the expected control name, so a mismatch
        // says which row failed.
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(c.name(), cases[i].name) << "creation order";
        EXPECT_EQ(c.kind(), cases[i].kind);
        // A timer has no design rectangle, so its empty `{}` in the case is never compared.
        if (c.kind() != Kind::Timer) {
            EXPECT_EQ(c.designRect(), cases[i].rect);
        }
        // The text check is chosen by the control's actual type. A TextArea such as EditField1
        // gets neither check, so its "" is unused and its text is tested on its own.
        if (auto* l = dynamic_cast<const Label*>(&c)) {
            EXPECT_EQ(l->text(), cases[i].text);
        }
        if (auto* b = dynamic_cast<const PushButton*>(&c)) {
            EXPECT_EQ(b->caption(), cases[i].text);
        }
        // Every listed control must be visible, including the empty-text label.
        EXPECT_TRUE(c.visible());
    }
}

TEST(SplashWindow, DesignAndOpen)
{
    FakeTimers timers;
    FakeBrowser browser;
    // The third argument is the callback the splash window runs for its next stage. Here it does
    // nothing.
    SplashWin w(timers, browser, [] {});
    EXPECT_EQ(w.title(), "");
    EXPECT_EQ(w.width(), 423);
    EXPECT_EQ(w.height(), 241);
    EXPECT_TRUE(w.visible());
    expectControls(w, {{"StaticText1", Kind::Label, {11, 152, 400, 37}, "Developed by Quillmarsh for the Tunerhaus community"},
                       {"StaticText2", Kind::Label, {12, 194, 400, 20}, "Copyright"},
                       {"StaticText3", Kind::Label, {61, 99, 300, 29}, "Visit the Vantrel Web Site"},
                       {"StaticText4", Kind::Label, {13, 22, 396, 31}, "Vorlex's Vantrel"},
                       {"StaticText5", Kind::Label, {13, 53, 397, 37},
                        "Simulator and troubleshooting tool for CB radio's"},
                       {"StaticText6", Kind::Label, {363, 216, 45, 18}, ""},
                       {"Timer1", Kind::Timer, {}, ""},
                       {"StaticText7", Kind::Label, {11, 216, 320, 18}, "Loading..."}});
    // A 3000 ms period with Mode 1, the same Mode value that the form test's single-shot timer
    // drops to 0 after firing once.
    EXPECT_EQ(w.Timer1().period(), 3000);
    EXPECT_EQ(w.Timer1().mode(), 1);
    // StaticText3 is the web-site link label. It carries a text colour and an underline that plain
    // labels lack.
    EXPECT_EQ(w.StaticText3().textColor(), Color{0x1822CD});
    EXPECT_TRUE(w.StaticText3().design().boolean("Underline"));
    // The timer has already started at construction, before `onOpen` is called.
    EXPECT_EQ(timers.started, 1) << "the timer counts from the window's creation";

    w.onOpen();
    EXPECT_EQ(w.StaticText6().text(), "1.3.3");
    EXPECT_EQ(w.StaticText2().text(), kCopyrightLine);
}

TEST(SplashWindow, ClosingStopsTheTimer)
{
    FakeTimers timers;
    FakeBrowser browser;
    int stages = 0;
    {
        // `stages` counts calls of the next-stage callback. It must stay 0 even though the timer
        // period passes later.
        SplashWin w(timers, browser, [&] { ++stages; });
        w.close();
        // Closing must cancel the pending timer itself, not just hide the window.
        EXPECT_TRUE(timers.pending.empty());
        w.onMouseDown(); // a press arriving after the close
    }
    // The window is destroyed at the closing brace above. Advancing 5000 ms, past the 3000 ms
    // period, would expose a timer that outlived the window.
    timers.advance(5000);
    EXPECT_EQ(stages, 0);
}

TEST(TermsWindow, DesignAndButtons)
{
    int agreed = 0, disagreed = 0;
    // The two callbacks count the Agree and Disagree handlers separately.
    TermsWin w([&] { ++agreed; }, [&] { ++disagreed; });
    EXPECT_EQ(w.title(), "Terms and Conditions");
    EXPECT_EQ(w.width(), 475);
    EXPECT_EQ(w.height(), 318);
    EXPECT_TRUE(w.visible());
    expectControls(w, {{"PushButton1", Kind::PushButton, {386, 278, 69, 20}, "Agree"},
                       {"PushButton2", Kind::PushButton, {282, 278, 78, 20}, "Disagree"},
                       {"StaticText2", Kind::Label, {15, 231, 441, 35},
                        "You must agree to all of the above terms and conditions, otherwise you must delete all "
                        "copies in your possession."},
                       {"EditField1", Kind::TextArea, {14, 14, 447, 205}, ""}});
    EXPECT_TRUE(w.PushButton1().enabled());
    // Neither button is marked Default or Cancel in the design, although Agree is enabled.
    EXPECT_FALSE(w.PushButton1().design().boolean("Default"));
    EXPECT_FALSE(w.PushButton2().design().boolean("Cancel"));
    EXPECT_EQ(w.EditField1().text(), kTermsText);

    // Five paragraphs, one empty line between them, carriage returns only.
    const auto& text = termsText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::size_t breaks = 0;
    // Searching again from `p + 2` skips the pair just found. With five paragraphs joined by
    // "\r\r" this finds exactly 4 matches.
    for (std::size_t p = text.find("\r\r"); p != std::string::npos; p = text.find("\r\r", p + 2))
        ++breaks;
    EXPECT_EQ(breaks, 4u);

    // Disagree is pushed first so the test can see that it calls its handler but leaves the window
    // open. Only Agree closes it.
    w.PushButton2().push();
    EXPECT_EQ(disagreed, 1);
    EXPECT_FALSE(w.closed());
    w.PushButton1().push();
    EXPECT_EQ(agreed, 1);
    EXPECT_TRUE(w.closed());
}

TEST(TermsWindow, ResizingFollowsTheAnchors)
{
    // Empty callbacks are fine because no button is pushed here.
    TermsWin w({}, {});
    // The window grows by 100 in each direction, from 475x318. PushButton1 moves right and down by
    // 100 at the same size. StaticText2 keeps its left edge, moves down 100 and widens by 100.
    // EditField1 keeps its origin and grows 100 both ways.
    w.setSize(575, 418);
    EXPECT_EQ(w.placedRect(w.PushButton1()), (Rect{486, 378, 69, 20}));
    EXPECT_EQ(w.placedRect(w.StaticText2()), (Rect{15, 331, 541, 35}));
    EXPECT_EQ(w.placedRect(w.EditField1()), (Rect{14, 14, 547, 305}));
    // A request below the window's minimum is raised to 64x64.
    w.setSize(10, 10);
    EXPECT_EQ(w.width(), 64);
    EXPECT_EQ(w.height(), 64);
}

TEST(AboutWindow, DesignOpenAndLink)
{
    FakeBrowser browser;
    AboutWin w(browser);
    EXPECT_EQ(w.title(), "About");
    EXPECT_EQ(w.width(), 493);
    EXPECT_EQ(w.height(), 285);
    // "V no." is the designed placeholder. `onOpen` replaces it with the version string.
    EXPECT_EQ(w.StaticText4().text(), "V no.");
    w.onOpen();
    EXPECT_EQ(w.StaticText4().text(), "1.3.3");
    EXPECT_EQ(w.StaticText8().text(), "Version:");
    EXPECT_EQ(w.StaticText2().text(), kCopyrightLine);
    EXPECT_EQ(w.StaticText2().parentName(), "GroupBox1");
    EXPECT_EQ(w.GroupBox2().parentName(), "GroupBox1");
    // Each press opens the browser again. Two presses give two entries and nothing is merged.
    w.StaticText3().press();
    w.StaticText3().press();
    EXPECT_EQ(browser.opened.size(), 2u);
    // The description carries a paragraph break before its suggestions sentence.
    EXPECT_TRUE(w.StaticText1().text().find("\r\rIf you have any suggestions") != std::string::npos);

    // Widening stretches the description and the link; the version line keeps
    // its place sideways and its distance from the bottom.
    w.setSize(593, 385);
    EXPECT_EQ(w.placedRect(w.StaticText1()).width, 554);
    EXPECT_EQ(w.placedRect(w.StaticText3()).width, 380);
    EXPECT_EQ(w.placedRect(w.StaticText4()), (Rect{191, 299, 92, 18}));
}

} // namespace
