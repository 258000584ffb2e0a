#pragma once
// The program's own question whether the compositor still draws a window,
// answered synchronously for a test.
#include "desktop/on_screen.h"
#include "support/gui_input.h"

#include <QObject>
#include <QWidget>

#include <optional>

namespace vantrel::testing {

// Asked beside `drawn`, a shown window that the compositor draws. Empty when
// no answer came at all.
inline std::optional<bool> askOnScreen(QWidget& window, QWidget& drawn)
{
    QObject context;
    std::optional<bool> answer;
    whenOnScreen(window, drawn, &context, [&](bool onScreen) { answer = onScreen; });
    waitFor([&] { return answer.has_value(); });
    return answer;
}

} // namespace vantrel::testing
