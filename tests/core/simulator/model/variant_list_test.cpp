// The fixed list of variants, written out by hand once: the rows of the
// variant popup in their order, and the variants that switch between a
// transmit and a receive table. Every other test finds a variant by its name
// in the window's popup or goes over the variant table itself, so a row
// added or moved there fails here and in no sweep of another variant.
#include "simulator/CBPLLDataWin.h"
#include "simulator/model/variants.h"
#include "support/fake_messages.h"
#include "support/variant_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

TEST(VariantList, ThePopupListsTheseThirtyTwoRowsInThisOrder)
{
    const std::vector<std::string> expected{
        "Choose a PLL type...", "Cobra 25LTD", "Cobra 29LTD", "LC7120 (V1)", "LC7120 (V2)", "LC7130",
        "LC7131 (AM)", "LC7131 (SSB)", "LC7132", "LC7135", "LC7136/LC7137", "MB8719 (Pin10 high)",
        "MB8719 (Pin10 low)", "MC145106 (V1)", "MC145106 (V2)", "PLL02A (SSB)", "PLL02A (AM) 3 Crystal",
        "PLL02A (AM) 2 Crystal", "SM5104", "TC9106", "TC9119", "uPD858 (SSB)", "uPD858 (AM) 3 Crystal",
        "uPD858 (AM) 2 Crystal", "uPD861 (Binary) 3 Crystal V1", "uPD861 (Binary) 3 Crystal V2",
        "uPD861 (Binary) 3 Crystal V3", "uPD861 (BCD/ROM) 2 Crystal", "uPD2814", "uPD2816 (AM)",
        "uPD2816 (SSB)", "uPD2824"};
    testing::FakeMessages messages;
    CBPLLDataWin w(messages);
    EXPECT_EQ(w.PopupMenu1().rows(), expected);
}

TEST(VariantList, TheseThirteenVariantsHaveATransmitReceivePair)
{
    const std::vector<std::string> expected{"Cobra 25LTD", "Cobra 29LTD", "LC7120 (V1)", "LC7120 (V2)", "LC7130",
                                            "LC7131 (AM)", "LC7132", "LC7135", "LC7136/LC7137", "TC9106",
                                            "TC9119", "uPD2814", "uPD2816 (AM)"};
    std::vector<std::string> paired;
    for (const auto* v : testing::everyVariant())
        if (testing::hasTxRxPair(*v))
            paired.emplace_back(v->name);
    EXPECT_EQ(paired, expected);
}

} // namespace
} // namespace vantrel
