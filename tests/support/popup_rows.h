#pragma once
// Finding a popup's row by its text.
#include "form/form.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::testing {

// The index of the first of `rows` that reads `text`, -1 when none does.
template <class Rows> int rowOf(const Rows& rows, std::string_view text)
{
    std::size_t i = 0;
    for (const auto& row : rows) {
        if (row == text)
            return static_cast<int>(i);
        ++i;
    }
    return -1;
}

inline int rowOf(const PopupMenu& popup, std::string_view text) { return rowOf(popup.rows(), text); }

// Selects the row that reads `text`; a text no row holds is added as a row
// of its own first (reaching what the popup itself never offers).
inline void selectOrAddRow(PopupMenu& popup, std::string_view text)
{
    int row = rowOf(popup, text);
    if (row < 0) {
        popup.addRow(std::string(text));
        row = popup.rowCount() - 1;
    }
    popup.setSelectedRow(row);
}

} // namespace vantrel::testing
