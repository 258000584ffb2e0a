#pragma once
// Printers for the form model's values, so that a failing comparison prints a
// place, a kind or a colour the way a design table writes it
// ("Rect{24, 160, 80, 20}", "push button", "#FF0000"), not as raw bytes.
// googletest finds each PrintTo beside its type. Every file of a test program
// that compares these values includes this header: a type printed one way in
// one file and another way in the next is one template defined twice.
#include "form/design.h"
#include "form/form.h"
#include "form/menu.h"

#include <cstdio>
#include <ostream>

namespace vantrel {

inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "Rect{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

inline void PrintTo(Kind k, std::ostream* os) { *os << kindName(k); }

inline void PrintTo(Color c, std::ostream* os)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c.rgb & 0xFFFFFFu));
    *os << text;
}

inline void PrintTo(MenuItemKind k, std::ostream* os)
{
    switch (k) {
    case MenuItemKind::Plain: *os << "Plain"; return;
    case MenuItemKind::ApplicationMenu: *os << "ApplicationMenu"; return;
    case MenuItemKind::Quit: *os << "Quit"; return;
    }
    *os << "MenuItemKind " << static_cast<int>(k);
}

} // namespace vantrel
