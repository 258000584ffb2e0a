// Labels, text fields and text areas: typing, line breaks, fonts, colours,
// fitting, the typing limit, tab stops and the focus.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/field_colours.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// Text typed into a field and into an area must reach the model. The area also gets a Return
// between two letters, so the check below shows how the model stores a line break the user types.
TEST_F(Binder, TypingReachesTheModelText)
{
    build(everyKind());
    showView();
    keyClicks(w<QLineEdit>("Field1"), "12");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "12");
    auto* area = w<QPlainTextEdit>("Area1");
    keyClicks(area, "a");
    keyClick(area, Qt::Key_Return, "\r");
    keyClicks(area, "b");
    // Lines typed by the user reach the model joined by carriage returns.
    EXPECT_EQ(form->get<TextArea>("Area1").text(), "a\rb");
}

// ---- Texts, fonts, colours ----------------------------------------------------------------------

TEST_F(Binder, CarriageReturnsShowAsLineBreaks)
{
    // Two labels: a Multiline one with alignment code 0, and a plain one whose text breaks with
    // "\r\n".
    build({
        row(Kind::Label, "Note", 10, 10, 200, 60, "Note:\rThe second line", {{"Multiline", true}, {"TextAlignment", 0}}),
        row(Kind::Label, "Single", 10, 80, 200, 20, "a\r\nb"),
    });
    auto* note = w<QLabel>("Note");
    // Each carriage return in the design's text shows as a newline in the widget.
    EXPECT_EQ(note->text(), "Note:\nThe second line");
    EXPECT_TRUE(note->wordWrap());
    // Alignment code 0 on a multiline label gives left and top alignment, both checked as flags.
    EXPECT_TRUE(note->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(note->alignment() & Qt::AlignTop);
    // The "\r\n" pair becomes a single "\n", not two breaks. Without Multiline the label still
    // shows the break but does not wrap.
    EXPECT_EQ(w<QLabel>("Single")->text(), "a\nb");
    EXPECT_FALSE(w<QLabel>("Single")->wordWrap());
    // Texts set later through the model are converted the same way, so "x\ry\rz" shows as
    // "x\ny\nz".
    form->get<Label>("Note").setText("x\ry\rz");
    EXPECT_EQ(note->text(), "x\ny\nz");
}

TEST_F(Binder, LabelTextIsNeverMarkup)
{
    build({row(Kind::Label, "L", 10, 10, 200, 20, "<b>bold</b>")});
    // A text that looks like markup stays plain, so its tags show as typed.
    EXPECT_EQ(w<QLabel>("L")->textFormat(), Qt::PlainText);
}

TEST_F(Binder, LabelAlignmentFollowsTheDesign)
{
    // Codes 0 and 1 both give left alignment, 2 gives centre and 3 gives right. Only the
    // horizontal part of the alignment is compared, through the mask.
    const std::pair<int, Qt::Alignment> cases[] = {
        {0, Qt::AlignLeft}, {1, Qt::AlignLeft}, {2, Qt::AlignHCenter}, {3, Qt::AlignRight}};
    for (const auto& [code, expected] : cases) {
        // Each code gets a form built anew, with a single label.
        build({row(Kind::Label, "L", 10, 10, 100, 20, "t", {{"TextAlignment", code}})});
        EXPECT_EQ(w<QLabel>("L")->alignment() & Qt::AlignHorizontal_Mask, expected) << code;
    }
}

TEST_F(Binder, FontSizesArePixelsAndTheDesignFontsMapToTheDefaultSans)
{
    build({
        row(Kind::Label, "System0", 10, 10, 100, 20, "t"),
        row(Kind::Label, "System12", 10, 30, 100, 20, "t", {{"FontSize", 12}}),
        row(Kind::Label, "BoldLabel", 10, 50, 100, 20, "t", {{"Bold", true}}),
        row(Kind::PopupMenu, "Geneva12", 10, 70, 100, 20, "r"),
        row(Kind::ListBox, "Geneva11", 10, 90, 100, 50, "h"),
        row(Kind::GroupBox, "Underlined", 120, 10, 100, 50, "g", {{"Underline", true}}),
    });
    // The label without FontSize gets kDefaultFontPixels. The popup, list box and group box get
    // 12, 11 and 12 though their rows give no FontSize. Every one takes the application font's
    // family.
    const std::pair<const char*, int> sizes[] = {
        {"System0", kDefaultFontPixels}, {"System12", 12}, {"Geneva12", 12}, {"Geneva11", 11}, {"Underlined", 12}};
    for (const auto& [name, pixels] : sizes) {
        const QFont font = view->widget(name)->font();
        EXPECT_EQ(font.pixelSize(), pixels) << name;
        EXPECT_EQ(font.family(), QApplication::font().family()) << name;
    }
    EXPECT_TRUE(view->widget("BoldLabel")->font().bold());
    EXPECT_TRUE(view->widget("Underlined")->font().underline());
}

TEST_F(Binder, LabelTextTooWideForItsRectangleStepsDownToFit)
{
    // The width of the text at the designed size sets the rectangles below. Roomy has 20 px to
    // spare, Tight is 6 px short, and Hopeless is only 10 px wide.
    QFont designed = QApplication::font();
    designed.setPixelSize(kDefaultFontPixels);
    const int wide = QFontMetrics(designed).horizontalAdvance("Programmable Divider");
    build({
        row(Kind::Label, "Roomy", 10, 10, wide + 20, 20, "Programmable Divider"),
        row(Kind::Label, "Tight", 10, 40, wide - 6, 20, "Programmable Divider"),
        row(Kind::Label, "Hopeless", 10, 70, 10, 20, "Programmable Divider"),
        row(Kind::Label, "Wrapped", 10, 100, wide - 6, 2 * QFontMetrics(designed).lineSpacing() - 2,
            "Programmable Divider\r(Divide by 1024)", {{"Multiline", true}}),
    });
    EXPECT_EQ(view->widget("Roomy")->font().pixelSize(), kDefaultFontPixels);
    const QFont tight = view->widget("Tight")->font();
    EXPECT_LT(tight.pixelSize(), kDefaultFontPixels);
    // The smaller size is chosen so that the text's advance fits in the rectangle.
    EXPECT_LE(QFontMetrics(tight).horizontalAdvance("Programmable Divider"), wide - 6);
    // Even when no size fits, the font stops at three quarters of the default. With a default of
    // 12 pixels the floor would be 12 * 3 / 4 = 9.
    EXPECT_GE(view->widget("Hopeless")->font().pixelSize(), kDefaultFontPixels * 3 / 4) << "never below three quarters";
    EXPECT_LT(view->widget("Wrapped")->font().pixelSize(), kDefaultFontPixels);

    // A text that fits again gets the designed size back.
    form->get<Label>("Tight").setText("PD");
    // Fitting runs again on each new text, so a short text returns the label to its designed size.
    EXPECT_EQ(view->widget("Tight")->font().pixelSize(), kDefaultFontPixels);
}

TEST_F(Binder, ExplicitTextColourIsKeptAndBlackFollowsThePalette)
{
    build({
        row(Kind::Label, "Plain", 10, 10, 100, 20, "t"),
        row(Kind::Label, "Red", 10, 30, 100, 20, "t", {{"TextColor", Color{0xFF0000}}}),
    });
    // The palette changes after the build. The label without a TextColor follows it to white,
    // while the red one keeps its own colour.
    QPalette dark = view->content()->palette();
    dark.setColor(QPalette::WindowText, Qt::white);
    view->content()->setPalette(dark);
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(view->widget("Red")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // Made red by code, then black again: it follows the palette once more.
    form->get<Label>("Plain").setTextColor(Color{0x0000FF});
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    // Setting black hands the colour back to the palette, so the label shows the palette's white,
    // not black.
    form->get<Label>("Plain").setTextColor(Color{0x000000});
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// ---- Text fields -------------------------------------------------------------------------------------

// A disabled field shows that it takes no typing the way the style shows it,
// on the style's disabled background, and keeps its text as readable as
// typed text; a background of the design's own stays the design's.
struct DisabledCase {
    const char* name;
    std::vector<DesignValue> values; // the design both fields share
    QColor designed;                 // the design's own background, invalid for the kind's white
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const DisabledCase& c, std::ostream* os) { *os << c.name; }

class DisabledField : public Binder, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(DisabledField, LooksDisabledAndKeepsItsTextReadable)
{
    const auto& c = GetParam();
    // Both fields share the case's design and differ only in the Enabled value added here.
    const auto design = [&c](bool enabled) {
        auto values = c.values;
        values.emplace_back("Enabled", enabled);
        return values;
    };
    build({
        row(Kind::TextField, "Typed", 10, 10, 90, 22, {}, design(true)),
        row(Kind::TextField, "Result", 10, 40, 90, 22, {}, design(false)),
    });
    // Both fields get the same text, so their backgrounds and their text compare like for like.
    for (const char* name : {"Typed", "Result"})
        form->get<TextField>(name).setText("5481");
    showView();
    const QImage typed = w<QLineEdit>("Typed")->grab().toImage();
    const QImage result = w<QLineEdit>("Result")->grab().toImage();

    // A background of the design's own stays on both fields. Otherwise the disabled field must
    // differ from the enabled one and take the palette's disabled Base.
    if (c.designed.isValid()) {
        EXPECT_EQ(backgroundOf(typed), c.designed);
        EXPECT_EQ(backgroundOf(result), c.designed);
    } else {
        EXPECT_NE(backgroundOf(result), backgroundOf(typed)) << "the disabled field looks like the enabled one";
        EXPECT_EQ(backgroundOf(result), QApplication::palette().color(QPalette::Disabled, QPalette::Base));
    }
    // This threshold holds in every case, whatever background the field shows.
    EXPECT_GE(textContrast(result), 4.5) << "the disabled field's text against its background";
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DisabledField,
    ::testing::Values(DisabledCase{"KindsWhite", {}, QColor()},
                      DisabledCase{"DesignedWhite", {{"BackgroundColor", Color{0xFFFFFF}}}, QColor()},
                      DisabledCase{"WithoutBorder", {{"HasBorder", false}}, QColor()},
                      DisabledCase{"DarkRedText", {{"TextColor", Color{0xA00000}}}, QColor()},
                      DisabledCase{"DesignedYellow", {{"BackgroundColor", Color{0xFFFFB0}}}, QColor(0xFF, 0xFF, 0xB0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, TypingLimitHoldsButCodeTextIsShownWhole)
{
    build(everyKind()); // Field1 takes the kind's limit of 7 characters
    showView();
    auto* edit = w<QLineEdit>("Field1");
    // Nine characters are typed and only the first seven are kept.
    keyClicks(edit, "123456789");
    EXPECT_EQ(edit->text(), "1234567");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "1234567");

    // Text set by code passes the limit: all 12 characters show.
    form->get<TextField>("Field1").setText("123456789012");
    EXPECT_EQ(edit->text(), "123456789012");

    // Moves the cursor to the end without selecting, so Backspace removes the last character.
    edit->end(false);
    keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12345678901") << "a long text can still be shortened";
    EXPECT_EQ(form->get<TextField>("Field1").text(), "12345678901");
    // At 11 characters, more than the limit of 7, any further typing is refused.
    keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "12345678901") << "but not lengthened";

    // Typing over the whole selection replaces it, and the new text is cut at seven: "abcdefghij"
    // becomes "abcdefg".
    edit->selectAll();
    keyClicks(edit, "abcdefghij");
    EXPECT_EQ(edit->text(), "abcdefg");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "abcdefg");
}

TEST_F(Binder, ControlWithoutTabStopIsPassedOverByTheTabKey)
{
    build({
        row(Kind::TextField, "Stops", 10, 10, 80, 22, {}, {{"Enabled", true}}),
        row(Kind::TextField, "Skipped", 10, 40, 80, 22, {}, {{"Enabled", true}, {"TabStop", false}}),
    });
    EXPECT_TRUE(view->widget("Stops")->focusPolicy() & Qt::TabFocus);
    // TabStop false removes only tab focus. The field can still take focus by a click.
    EXPECT_FALSE(view->widget("Skipped")->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(view->widget("Skipped")->focusPolicy() & Qt::ClickFocus);
}

// A text area designed without AllowTabs (the kind's default) hands the Tab
// key on to the next control, as a field does; one designed with it types a
// tab.
struct TabCase {
    const char* name;
    std::vector<DesignValue> values;
    // Whether Tab leaves the area for Next.
    bool movesFocus;
    // The area's model text after the Tab.
    const char* textAfter;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabInATextArea : public Binder, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabInATextArea, MovesTheFocusUnlessTheDesignAllowsTabs)
{
    const auto& c = GetParam();
    auto values = c.values;
    // TabIndex 0 puts the area before Next, which has TabIndex 1, in the tab order.
    values.emplace_back("TabIndex", 0);
    build({
        row(Kind::TextArea, "Area1", 10, 10, 200, 60, "terms", values),
        row(Kind::TextField, "Next", 10, 80, 80, 22, {}, {{"Enabled", true}, {"TabIndex", 1}}),
    });
    showView();
    auto* area = w<QPlainTextEdit>("Area1");
    area->setFocus();
    // The key is sent only once the area holds focus, so any move to Next comes from the Tab
    // itself.
    ASSERT_TRUE(waitFor([&] { return area->hasFocus(); }));
    keyClick(area, Qt::Key_Tab, "\t");
    EXPECT_EQ(view->focusWidget() == view->widget("Next"), c.movesFocus) << c.name;
    // With tabs allowed, the tab goes in before the existing text: "terms" becomes "\tterms".
    EXPECT_EQ(form->get<TextArea>("Area1").text(), c.textAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Designs, TabInATextArea,
                         ::testing::Values(TabCase{"Default", {}, true, "terms"},
                                           TabCase{"AllowTabsFalse", {{"AllowTabs", false}}, true, "terms"},
                                           TabCase{"AllowTabsTrue", {{"AllowTabs", true}}, false, "\tterms"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, ControlDesignedWithoutAllowFocusTakesNoFocusWhateverItsKind)
{
    // Every control but the last shares this design, whatever its kind.
    const std::vector<DesignValue> noFocus{{"Enabled", true}, {"AllowFocus", false}};
    build({
        row(Kind::TextField, "Field", 10, 10, 80, 22, {}, noFocus),
        row(Kind::PushButton, "Button", 10, 40, 80, 22, "Go", noFocus),
        row(Kind::PopupMenu, "Popup", 10, 70, 80, 22, "a\rb", noFocus),
        row(Kind::DisclosureTriangle, "Triangle", 10, 100, 20, 20, {}, noFocus),
        row(Kind::DisclosureTriangle, "Focusable", 40, 100, 20, 20),
    });
    // Each of the four gets NoFocus, so neither the mouse nor the Tab key gives it focus.
    for (const char* name : {"Field", "Button", "Popup", "Triangle"})
        EXPECT_EQ(view->widget(name)->focusPolicy(), Qt::NoFocus) << name;
    // The same kind without AllowFocus false still takes tab focus.
    EXPECT_TRUE(view->widget("Focusable")->focusPolicy() & Qt::TabFocus) << "a triangle may take focus by design";
}

TEST_F(Binder, FocusRequestGivesTheFieldTheFocus)
{
    build(everyKind());
    showView();
    // A focus request made through the model moves the widget focus in the view that is shown.
    form->get<TextField>("Field1").requestFocus();
    EXPECT_EQ(view->focusWidget(), view->widget("Field1"));
}

} // namespace
} // namespace vantrel
