#pragma once
// A simulator window with the variant and channel popups unbound, so a test
// picks a variant and a channel without running their handlers, and a
// message service that records what it was asked to show.
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"
#include "support/popup_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing_ncode {

class NcodeWindow : public ::testing::Test {
protected:
    NcodeWindow()
    {
        win.PopupMenu1().bind(Event::Change, nullptr);
        win.PopupMenu8().bind(Event::Change, nullptr);
    }

    Label& label(int n) const { return win.get<Label>("StaticText" + std::to_string(n)); }

    // A text no row holds is added as a row of its own.
    void selectVariant(std::string_view text) { testing::selectOrAddRow(win.PopupMenu1(), text); }

    // Selects the channel popup row with this text, adding it when the popup
    // has none ("0", "41", "40.9" ...); "" selects no row.
    void selectChannelText(std::string_view text)
    {
        auto& popup = win.PopupMenu8();
        if (text.empty()) {
            popup.setSelectedRow(-1);
            return;
        }
        testing::selectOrAddRow(popup, text);
    }

    void selectChannel(int channel) { win.PopupMenu8().setSelectedRow(channel - 1); }

    // Texts of ten consecutive labels, e.g. the pin-state row from 29.
    std::vector<std::string> texts(int first, int count = 10) const
    {
        std::vector<std::string> out;
        for (int n = first; n < first + count; ++n)
            out.push_back(label(n).text());
        return out;
    }
    std::vector<bool> visibility(int first, int count = 10) const
    {
        std::vector<bool> out;
        for (int n = first; n < first + count; ++n)
            out.push_back(label(n).visible());
        return out;
    }
    void setTexts(int first, const std::vector<std::string>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            label(first + static_cast<int>(i)).setText(values[i]);
    }

    testing::FakeMessages messages;
    CBPLLDataWin win{messages};
};

// "1"/"0" texts of the low `count` bits of `bits`, bit 0 first.
inline std::vector<std::string> bitTexts(unsigned bits, int count = 10)
{
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k)
        out.push_back((bits >> k) & 1u ? "1" : "0");
    return out;
}

// The ten texts written as a string of digits, "1000000010" meaning
// StaticText29 (or P0) reads "1" and so on.
inline std::vector<std::string> row(std::string_view digits)
{
    std::vector<std::string> out;
    for (char c : digits)
        out.emplace_back(1, c);
    return out;
}

inline const std::vector<std::string> kBlankRow(10, "");
inline const std::vector<std::string> kMarkerRow = {"x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9"};

} // namespace vantrel::testing_ncode
