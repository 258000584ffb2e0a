#pragma once
// Shared helpers of the frequency, recalculation and handler tests: a
// simulator window with a recording message service, and ways to drive it
// either method by method (handlers unbound) or the way a user's clicks
// arrive (handlers bound, through the form model's setters).
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"
#include "support/popup_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing_freq {

inline const std::vector<std::string_view>& variantRows()
{
    static const std::vector<std::string_view> rows{
        "Choose a PLL type...", "Cobra 25LTD", "Cobra 29LTD", "LC7120 (V1)", "LC7120 (V2)", "LC7130",
        "LC7131 (AM)", "LC7131 (SSB)", "LC7132", "LC7135", "LC7136/LC7137", "MB8719 (Pin10 high)",
        "MB8719 (Pin10 low)", "MC145106 (V1)", "MC145106 (V2)", "PLL02A (SSB)", "PLL02A (AM) 3 Crystal",
        "PLL02A (AM) 2 Crystal", "SM5104", "TC9106", "TC9119", "uPD858 (SSB)", "uPD858 (AM) 3 Crystal",
        "uPD858 (AM) 2 Crystal", "uPD861 (Binary) 3 Crystal V1", "uPD861 (Binary) 3 Crystal V2",
        "uPD861 (Binary) 3 Crystal V3", "uPD861 (BCD/ROM) 2 Crystal", "uPD2814", "uPD2816 (AM)",
        "uPD2816 (SSB)", "uPD2824"};
    return rows;
}

// The variants with a transmit/receive pair of channel tables.
inline bool hasTxRxPair(std::string_view text)
{
    for (std::string_view v : {"Cobra 25LTD", "Cobra 29LTD", "LC7120 (V1)", "LC7120 (V2)", "LC7130", "LC7131 (AM)",
                               "LC7132", "LC7135", "LC7136/LC7137", "TC9106", "TC9119", "uPD2814", "uPD2816 (AM)"})
        if (v == text)
            return true;
    return false;
}

// A window whose fourteen handlers are unbound, so each method can be run on
// its own over label texts a test sets.
class MethodFixture : public ::testing::Test {
protected:
    testing::FakeMessages messages;
    CBPLLDataWin w{messages};

    void SetUp() override
    {
        for (auto name : {"TabPanel1", "PopupMenu2", "PopupMenu3", "PopupMenu8", "PopupMenu1"})
            w.get<Control>(name).bind(Event::Change, {});
        w.Slider1().bind(Event::ValueChanged, {});
        for (auto name : {"RadioButton1", "RadioButton2", "PushButton2", "PushButton3", "CheckBox1", "PushButton5",
                          "RadioButton5", "RadioButton6"})
            w.get<Control>(name).bind(Event::Action, {});
    }

    // Shows `text` as the variant, adding a row for a text that is no variant.
    void variant(std::string_view text) { testing::selectOrAddRow(w.PopupMenu1(), text); }

    void transmit(bool tx)
    {
        if (tx)
            w.RadioButton5().setValue(true);
        else
            w.RadioButton6().setValue(true);
    }
};

// A window driven only through the form model's setters, as clicks arrive.
class UserFixture : public ::testing::Test {
protected:
    testing::FakeMessages messages;
    CBPLLDataWin w{messages};

    void pickVariant(std::string_view text)
    {
        const int row = testing::rowOf(variantRows(), text);
        ASSERT_GE(row, 0) << text;
        w.PopupMenu1().setSelectedRow(row);
    }
    void pickChannel(int channel) { w.PopupMenu8().setSelectedRow(channel - 1); }
    void pickTab(int tab) { w.TabPanel1().setSelectedTab(tab); }
};

} // namespace vantrel::testing_freq
