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

namespace vantrel::testing_freq {

// A window whose handlers are all unbound, so each method can be run on its
// own over label texts a test sets.
class MethodFixture : public ::testing::Test {
protected:
    testing::FakeMessages messages;
    CBPLLDataWin w{messages};

    void SetUp() override
    {
        for (const auto& c : w.controls())
            for (Event e : {Event::Change, Event::Action, Event::ValueChanged, Event::MouseDown})
                if (c->hasHandler(e))
                    c->bind(e, {});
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
        const int row = testing::rowOf(w.PopupMenu1(), text);
        ASSERT_GE(row, 0) << "no variant popup row reads " << text;
        w.PopupMenu1().setSelectedRow(row);
    }
    void pickChannel(int channel) { w.PopupMenu8().setSelectedRow(channel - 1); }
    void pickTab(int tab) { w.TabPanel1().setSelectedTab(tab); }
};

} // namespace vantrel::testing_freq
