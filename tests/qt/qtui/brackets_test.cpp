// Brackets around a code in any alignment, as the real widgets draw them in
// the desktop's default font: each bracket stays on its side of the code,
// clear of its ink and whole inside its label.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/ink_runs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// A pair of brackets set in its label by `alignment` (TextAlignment: 1 left,
// 2 centre, 3 right) and the code label the design sets between them: the
// same rectangle where the pair is centred; a left-aligned code starting
// after "(" where the pair stands at the left edge, and the mirror of that
// at the right edge, so the code grows away from the bracket at the edge.
struct AlignedPair {
    const char* name;
    int alignment;
    ControlDesign code;
};

std::ostream& operator<<(std::ostream& os, const AlignedPair& pair) { return os << pair.name; }

constexpr int kPairLeft = 20;
constexpr int kPairWidth = 100;

const AlignedPair kPairs[] = {
    {"left", 1, row(Kind::Label, "Code", kPairLeft + 8, 10, 60, 20, "", {{"TextAlignment", 1}})},
    {"centred", 2, row(Kind::Label, "Code", kPairLeft, 10, kPairWidth, 20, "", {{"TextAlignment", 2}})},
    {"right", 3, row(Kind::Label, "Code", kPairLeft + kPairWidth - 8 - 60, 10, 60, 20, "", {{"TextAlignment", 3}})},
};

class BracketsInAnyAlignment : public Binder, public ::testing::WithParamInterface<AlignedPair> {
protected:
    void SetUp() override
    {
        view.reset();
        form = makeForm({row(Kind::Label, "Brackets", kPairLeft, 10, kPairWidth, 20, "(      )",
                             {{"TextAlignment", GetParam().alignment}}),
                         GetParam().code});
        form->frameWithBrackets(form->get<Label>("Brackets"), form->get<Label>("Code"));
        view = std::make_unique<FormWindow>(*form, messages);
        showView();
    }

    // The brackets' own rectangle of the window, painted afresh.
    QImage strip() const { return view->content()->grab(QRect(kPairLeft, 10, kPairWidth, 20)).toImage(); }
};

TEST_P(BracketsInAnyAlignment, EachBracketStaysOnItsSideClearOfTheCodeAndWhole)
{
    // Where the design puts the brackets: drawn with nothing inside them.
    const auto design = inkRuns(strip());
    ASSERT_EQ(design.size(), 2u) << "two brackets, nothing between them";
    const auto width = [](std::pair<int, int> run) { return run.second - run.first + 1; };

    for (const std::string code : {"8", "88", "888", "8888"}) {
        form->get<Label>("Code").setText(code);
        const QImage image = strip();
        const auto runs = inkRuns(image);
        // A bracket, at least one run of code ink, a bracket.
        ASSERT_GE(runs.size(), 3u) << "code " << code << ": the code's ink meets a bracket";
        const auto open = runs.front();
        const auto close = runs.back();
        const int clearance = static_cast<int>(std::ceil(2 * image.devicePixelRatio()));
        EXPECT_GE(runs[1].first - open.second - 1, clearance) << "code " << code << ": clear pixels after '('";
        EXPECT_GE(close.first - runs[runs.size() - 2].second - 1, clearance)
            << "code " << code << ": clear pixels before ')'";
        // A bracket cut at the label's edge is narrower than it was drawn.
        EXPECT_EQ(width(open), width(design.front())) << "code " << code << ": '(' is whole";
        EXPECT_EQ(width(close), width(design.back())) << "code " << code << ": ')' is whole";
        if (code == "8888") {
            // Four wide digits need more room than the blanks give in any font.
            EXPECT_TRUE(open != design.front() || close != design.back()) << "the brackets moved";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, BracketsInAnyAlignment, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
