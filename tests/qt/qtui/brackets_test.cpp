// Brackets around a code in any alignment, as the real widgets draw them in
// the desktop's default font: each bracket stays on its side of the code,
// clear of its ink and whole inside its label.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/ink_runs.h"
#include "support/paint.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// A pair of brackets set in its label by `alignment` (TextAlignment: 1 left,
// 2 centre, 3 right) and the code label the design sets between them, placed
// from the pair's left edge: the same rectangle where the pair is centred; a
// left-aligned code starting after "(" where the pair stands at the left
// edge, and the mirror of that at the right edge, so the code grows away from
// the bracket at the edge.
struct AlignedPair {
    const char* name;
    int alignment;
    int codeLeft;
    int codeWidth;
    int codeAlignment;
};

std::ostream& operator<<(std::ostream& os, const AlignedPair& pair) { return os << pair.name; }

constexpr int kPairLeft = 20;
constexpr int kPairWidth = 100;

const AlignedPair kPairs[] = {
    {"left", 1, 8, 60, 1},
    {"centred", 2, 0, kPairWidth, 2},
    {"right", 3, kPairWidth - 8 - 60, 60, 3},
};

// The pair's left edge: on a whole device pixel at every scale, and one point
// further, a fraction of a device pixel past one at scales 1.25 and 1.5,
// where each edge's room for a bracket is rounded to whole device pixels.
const int kPairLefts[] = {kPairLeft, kPairLeft + 1};

class BracketsInAnyAlignment : public Binder, public ::testing::WithParamInterface<std::tuple<AlignedPair, int>> {
protected:
    void SetUp() override
    {
        const auto& [pair, left] = GetParam();
        view.reset();
        form = makeForm({row(Kind::Label, "Brackets", left, 10, kPairWidth, 20, "(      )",
                             {{"TextAlignment", pair.alignment}}),
                         row(Kind::Label, "Code", left + pair.codeLeft, 10, pair.codeWidth, 20, "",
                             {{"TextAlignment", pair.codeAlignment}})});
        form->frameWithBrackets(form->get<Label>("Brackets"), form->get<Label>("Code"));
        view = std::make_unique<FormWindow>(*form, messages);
        showView();
    }

    // The device pixels the brackets' label covers, painted afresh. The
    // window is painted from its left edge, so that the label's text falls
    // on the same fractions of a device pixel as on screen.
    QImage strip() const
    {
        const int left = std::get<1>(GetParam());
        const QImage band = view->content()->grab(QRect(0, 10, left + kPairWidth + 1, 20)).toImage();
        const qreal ratio = band.devicePixelRatio();
        const int first = static_cast<int>(std::floor(left * ratio));
        const int last = static_cast<int>(std::ceil((left + kPairWidth) * ratio));
        return band.copy(first, 0, last - first, band.height());
    }

    // Where the design puts the brackets: drawn with nothing inside them.
    std::vector<std::pair<int, int>> designRuns()
    {
        form->get<Label>("Code").setText("");
        return inkRuns(strip());
    }

    static int width(std::pair<int, int> run) { return run.second - run.first + 1; }

    // The codes of one to four wide digits.
    static constexpr const char* kCodes[] = {"8", "88", "888", "8888"};

    // The same rectangle with only the code painted in it.
    QImage codeAlone()
    {
        QWidget* brackets = view->widget("Brackets");
        brackets->hide();
        const QImage image = strip();
        brackets->show();
        return image;
    }
};

TEST_P(BracketsInAnyAlignment, EachBracketStaysOnItsSideClearOfTheCodeAndWhole)
{
    const auto design = designRuns();
    ASSERT_EQ(design.size(), 2u) << "two brackets, nothing between them";
    for (const std::string code : kCodes) {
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

// A test's name: the pair's and where its left edge stands.
std::string placedPairName(const ::testing::TestParamInfo<std::tuple<AlignedPair, int>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_at_" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Alignments, BracketsInAnyAlignment,
                         ::testing::Combine(::testing::ValuesIn(kPairs), ::testing::ValuesIn(kPairLefts)),
                         placedPairName);

// The pairs above, and pairs at an edge around a code centred in the blanks
// between the brackets, which grows toward the bracket at the edge as well.
// The blanks are about 25 pixels wide in the design's font.
const AlignedPair kPairsAndCodesInTheBlanks[] = {
    kPairs[0],
    kPairs[1],
    kPairs[2],
    {"left_code_in_the_blanks", 1, 5, 26, 2},
    {"right_code_in_the_blanks", 3, kPairWidth - 5 - 26, 26, 2},
};

class BracketsBesideTheCode : public BracketsInAnyAlignment {};

// Whatever room a bracket finds, nothing of it is drawn over the code, and
// each bracket shows whole on its own side: one moved past its label's edge
// would be cut there.
TEST_P(BracketsBesideTheCode, NeverOverTheCodeAndEachWholeOnItsSide)
{
    const auto design = designRuns();
    ASSERT_EQ(design.size(), 2u) << "two brackets, nothing between them";
    for (const std::string code : kCodes) {
        form->get<Label>("Code").setText(code);
        const QImage window = strip();
        const QImage alone = codeAlone();
        const QRgb blank = background(alone);
        const auto codeRuns = inkRuns(alone, blank);
        ASSERT_FALSE(codeRuns.empty()) << "code " << code;
        const int codeStart = codeRuns.front().first;
        const int codeEnd = codeRuns.back().second;
        int differ = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = codeStart; x <= codeEnd; ++x)
                differ += window.pixel(x, y) != alone.pixel(x, y);
        EXPECT_EQ(differ, 0) << "code " << code << ": pixels across the code's ink, columns " << codeStart << " to "
                             << codeEnd << ", that are not the code's own";

        // Beside the code's ink, only the brackets, which may stand right
        // against it where their label leaves no more room.
        std::vector<std::pair<int, int>> before, after;
        for (const auto& run : inkRuns(window, blank)) {
            if (run.first < codeStart)
                before.emplace_back(run.first, std::min(run.second, codeStart - 1));
            if (run.second > codeEnd)
                after.emplace_back(std::max(run.first, codeEnd + 1), run.second);
        }
        ASSERT_EQ(before.size(), 1u) << "code " << code << ": '(' left of the code";
        ASSERT_EQ(after.size(), 1u) << "code " << code << ": ')' right of the code";
        EXPECT_EQ(width(before.front()), width(design.front())) << "code " << code << ": '(' is whole";
        EXPECT_EQ(width(after.front()), width(design.back())) << "code " << code << ": ')' is whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, BracketsBesideTheCode,
                         ::testing::Combine(::testing::ValuesIn(kPairsAndCodesInTheBlanks),
                                            ::testing::ValuesIn(kPairLefts)),
                         placedPairName);

// A pair whose own font changes after it has painted moves its brackets as
// a pair made in that font does.
TEST_F(Binder, BracketsFollowTheirOwnNewFont)
{
    const auto pairOf = [](int fontSize) {
        return std::vector<ControlDesign>{
            row(Kind::Label, "Brackets", kPairLeft, 10, kPairWidth, 40, "(      )",
                {{"TextAlignment", 2}, {"FontSize", fontSize}}),
            row(Kind::Label, "Code", kPairLeft, 10, kPairWidth, 40, "8888", {{"TextAlignment", 2}})};
    };
    const auto brackets = [](FormWindow& window) { return qobject_cast<BracketsWidget*>(window.widget("Brackets")); };
    const QRect pair(kPairLeft, 10, kPairWidth, 40);

    view.reset();
    form = makeForm(pairOf(9));
    form->frameWithBrackets(form->get<Label>("Brackets"), form->get<Label>("Code"));
    view = std::make_unique<FormWindow>(*form, messages);
    showView();
    const QImage before = view->content()->grab(pair).toImage();
    ASSERT_NE(brackets(*view), nullptr);
    EXPECT_FALSE(brackets(*view)->spread().none()) << "four digits need more room than small brackets give";

    FakeMessages freshMessages;
    auto fresh = makeForm(pairOf(20));
    fresh->frameWithBrackets(fresh->get<Label>("Brackets"), fresh->get<Label>("Code"));
    FormWindow freshView(*fresh, freshMessages);
    fresh->show();
    ASSERT_TRUE(waitExposed(&freshView));
    settlePaint(freshView);

    brackets(*view)->setDesignFont(brackets(freshView)->designFont());
    settlePaint(*view);
    EXPECT_EQ(brackets(*view)->spread(), brackets(freshView)->spread());
    const QImage after = view->content()->grab(pair).toImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, freshView.content()->grab(pair).toImage()) << "drawn as the fresh pair";
}

} // namespace
} // namespace vantrel
