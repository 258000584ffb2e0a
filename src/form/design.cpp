/*
 * Turns design rows into values that a control or window can read. kindDefaults builds, on its
 * first call, a table holding a default list for every Kind by running makeDefaults once per
 * enumerator, and windowDefaults keeps one fixed list for windows. DesignValues copies a row's own
 * values and then appends each default whose key is still missing, so the row's own values win and
 * come first. Its typed getters search that merged list by key and convert between bool, integer
 * and double where they can. A missing key or a type they cannot convert gives the caller's
 * fallback.
 */
#include "form/design.h"

#include <algorithm>
#include <map>

namespace vantrel {

// Every enumerator has a case; the return after the switch only serves a value outside the
// enumerators, such as one made by a cast.
std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "label";
    case Kind::PushButton: return "push button";
    case Kind::PopupMenu: return "popup menu";
    case Kind::RadioButton: return "radio button";
    case Kind::CheckBox: return "check box";
    case Kind::Slider: return "slider";
    case Kind::TabPanel: return "tab panel";
    case Kind::TextField: return "text field";
    case Kind::TextArea: return "text area";
    case Kind::ListBox: return "list box";
    case Kind::GroupBox: return "group box";
    case Kind::Canvas: return "canvas";
    case Kind::Line: return "line";
    case Kind::Rectangle: return "rectangle";
    case Kind::RoundRectangle: return "rounded rectangle";
    case Kind::Separator: return "separator";
    case Kind::DisclosureTriangle: return "disclosure triangle";
    case Kind::Timer: return "timer";
    }
    return "control";
}

namespace {

// Keys are appended group by group, and each group is guarded by a test on the kind, so a kind's
// list holds only the keys that apply to it.
std::vector<DesignValue> makeDefaults(Kind kind)
{
    std::vector<DesignValue> d;
    const bool isLine = kind == Kind::Line;
    const bool isTimer = kind == Kind::Timer;
    // The value is passed as std::int64_t so that the int64 constructor is chosen directly and not
    // the int, bool or double overload.
    d.emplace_back("Index", std::int64_t{-2147483648LL});
    d.emplace_back("Visible", true);
    if (!isLine && !isTimer) {
        // Push buttons and text fields start with Enabled false; every other kind that gets this
        // group starts with it true.
        d.emplace_back("Enabled", kind != Kind::PushButton && kind != Kind::TextField);
        // Tab panels and list boxes lock all four edges by default; every other kind in this group
        // locks none.
        const bool lockAll = kind == Kind::TabPanel || kind == Kind::ListBox;
        d.emplace_back("LockLeft", lockAll);
        d.emplace_back("LockTop", lockAll);
        d.emplace_back("LockRight", lockAll);
        d.emplace_back("LockBottom", lockAll);
        d.emplace_back("AllowAutoDeactivate", true);
        d.emplace_back("Tooltip", "");
    }
    // Lines get TabStop and Transparent even though they skip the group above; timers get neither.
    // Transparent is true for every kind except labels.
    if (!isTimer) {
        d.emplace_back("TabStop", true);
        d.emplace_back("Transparent", kind != Kind::Label);
    }
    // Only these five kinds get the DataField and DataSource keys.
    if (kind == Kind::Label || kind == Kind::PopupMenu || kind == Kind::ListBox || kind == Kind::TextField ||
        kind == Kind::CheckBox) {
        d.emplace_back("DataField", "");
        d.emplace_back("DataSource", "");
    }
    // Kinds not listed in the switch keep TabIndex 0. For example, a Label gets 0 and a Line gets
    // 59.
    int tabIndex = 0;
    switch (kind) {
    case Kind::Line: tabIndex = 59; break;
    case Kind::Rectangle: tabIndex = 6; break;
    case Kind::GroupBox: tabIndex = 1; break;
    case Kind::RadioButton: tabIndex = 24; break;
    case Kind::PopupMenu: tabIndex = 18; break;
    case Kind::PushButton: tabIndex = 31; break;
    case Kind::Slider: tabIndex = 22; break;
    case Kind::TextField: tabIndex = 28; break;
    case Kind::CheckBox: tabIndex = 33; break;
    default: break;
    }
    d.emplace_back("TabIndex", tabIndex);

    // Only kinds that show text get the font keys. A Label's FontSize is 0.0, a ListBox's is 11.0
    // and every other text kind's is 12.0.
    const bool hasText = kind == Kind::Label || kind == Kind::GroupBox || kind == Kind::RadioButton ||
                         kind == Kind::PopupMenu || kind == Kind::PushButton || kind == Kind::TabPanel ||
                         kind == Kind::ListBox || kind == Kind::TextField || kind == Kind::TextArea ||
                         kind == Kind::CheckBox;
    if (hasText) {
        d.emplace_back("Bold", false);
        d.emplace_back("Italic", false);
        d.emplace_back("Underline", false);
        d.emplace_back("FontUnit", 0);
        if (kind == Kind::Label) {
            d.emplace_back("FontName", "System");
            d.emplace_back("FontSize", 0.0);
        } else if (kind == Kind::ListBox) {
            d.emplace_back("FontName", "Geneva");
            d.emplace_back("FontSize", 11.0);
        } else {
            d.emplace_back("FontName", "Geneva");
            d.emplace_back("FontSize", 12.0);
        }
    }
    // Kinds without a case here, such as Canvas, GroupBox or Separator, get no kind-specific keys.
    switch (kind) {
    case Kind::Label:
        d.emplace_back("TextColor", Color{0x000000});
        d.emplace_back("TextAlignment", 2);
        d.emplace_back("Multiline", false);
        d.emplace_back("Selectable", false);
        break;
    case Kind::TextField:
        d.emplace_back("TextColor", Color{0x000000});
        d.emplace_back("TextAlignment", 0);
        d.emplace_back("BackgroundColor", Color{0xFFFFFF});
        d.emplace_back("MaximumCharactersAllowed", 7);
        d.emplace_back("HasBorder", true);
        d.emplace_back("Password", false);
        d.emplace_back("ReadOnly", false);
        d.emplace_back("Format", "");
        d.emplace_back("Hint", "");
        d.emplace_back("ValidationMask", "");
        d.emplace_back("AllowTabs", false);
        d.emplace_back("AllowSpellChecking", false);
        d.emplace_back("AllowFocusRing", true);
        break;
    case Kind::TextArea:
        d.emplace_back("TextColor", Color{0x000000});
        d.emplace_back("BackgroundColor", Color{0xFFFFFF});
        d.emplace_back("ReadOnly", false);
        d.emplace_back("AllowTabs", false);
        break;
    case Kind::Line:
        d.emplace_back("LineColor", Color{0x000000});
        d.emplace_back("Thickness", 3.0);
        break;
    case Kind::Rectangle:
        d.emplace_back("FillColor", Color{0xA9A9A9});
        d.emplace_back("BorderThickness", 1.0);
        d.emplace_back("TopLeftColor", Color{0x000000});
        d.emplace_back("BottomRightColor", Color{0x000000});
        break;
    case Kind::RoundRectangle:
        d.emplace_back("FillColor", Color{0xB3B3B3});
        d.emplace_back("BorderColor", Color{0x000000});
        d.emplace_back("BorderThickness", 1.0);
        d.emplace_back("CornerWidth", 16.0);
        d.emplace_back("CornerHeight", 16.0);
        break;
    case Kind::RadioButton:
        d.emplace_back("Value", true);
        break;
    case Kind::PopupMenu:
        d.emplace_back("SelectedRowIndex", 0);
        break;
    case Kind::PushButton:
        d.emplace_back("Default", false);
        d.emplace_back("Cancel", false);
        d.emplace_back("MacButtonStyle", 0);
        break;
    case Kind::Slider:
        d.emplace_back("MinimumValue", 0);
        d.emplace_back("MaximumValue", 511);
        d.emplace_back("Value", 0);
        d.emplace_back("LineStep", 0);
        d.emplace_back("PageStep", 45);
        d.emplace_back("AllowLiveScrolling", true);
        d.emplace_back("TickMarkStyle", 0);
        break;
    case Kind::CheckBox:
        d.emplace_back("VisualState", 0);
        break;
    case Kind::TabPanel:
        d.emplace_back("Value", 0);
        break;
    case Kind::DisclosureTriangle:
        d.emplace_back("Value", false);
        break;
    case Kind::ListBox:
        d.emplace_back("ColumnCount", 1);
        d.emplace_back("HasHeader", false);
        break;
    case Kind::Timer:
        d.emplace_back("Period", 1000);
        d.emplace_back("Mode", 2); // 0 off, 1 single, 2 multiple
        break;
    default:
        break;
    }
    return d;
}

} // namespace

const std::vector<DesignValue>& kindDefaults(Kind kind)
{
    // The static table is filled once, on the first call, and C++ makes that first initialisation
    // thread-safe. The loop assumes that the enumerators run without gaps from 0 to Timer.
    static const std::map<Kind, std::vector<DesignValue>> table = [] {
        std::map<Kind, std::vector<DesignValue>> t;
        for (int k = 0; k <= static_cast<int>(Kind::Timer); ++k)
            t.emplace(static_cast<Kind>(k), makeDefaults(static_cast<Kind>(k)));
        return t;
    }();
    // at() throws std::out_of_range for a Kind that is not in the table, such as a value cast from
    // outside the loop's range.
    return table.at(kind);
}

// The list is built on the first call, and the returned reference stays valid for the rest of the
// program.
const std::vector<DesignValue>& windowDefaults()
{
    // LiveResize has no default here: the designs that set it say so.
    static const std::vector<DesignValue> defaults{
        {"Type", 0}, // document window
        {"DefaultLocation", 0},
        {"Visible", true},
        {"HasCloseButton", true},
        {"HasMinimizeButton", true},
        {"HasMaximizeButton", true},
        {"HasFullScreenButton", false},
        {"FullScreen", false},
        {"HasBackgroundColor", false},
        {"BackgroundColor", Color{0xFFFFFF}}, // kept, but unused while HasBackgroundColor is off
        {"Backdrop", ""},
        {"MenuBarVisible", true},
        {"Composite", false},
        {"MacProcID", 0},
    };
    return defaults;
}

// The row's own values are copied first, and then only defaults with new keys are added. For
// example, a PushButton row with {"Enabled", true} keeps true, and the default false is skipped.
DesignValues::DesignValues(Kind kind, const std::vector<DesignValue>& own) : values_(own)
{
    addMissing(kindDefaults(kind));
}

DesignValues::DesignValues(const WindowDesign& window) : values_(window.values) { addMissing(windowDefaults()); }

// Each default costs a linear search of the list built so far. Duplicate keys already in the row's
// own values are kept, and find returns the first of them.
void DesignValues::addMissing(const std::vector<DesignValue>& defaults)
{
    for (const auto& d : defaults)
        if (!has(d.key))
            values_.push_back(d);
}

// The search is linear and returns the first entry whose key matches, or nullptr when none does.
const DesignValue* DesignValues::find(std::string_view key) const
{
    auto it = std::find_if(values_.begin(), values_.end(), [&](const DesignValue& v) { return v.key == key; });
    return it == values_.end() ? nullptr : &*it;
}

bool DesignValues::has(std::string_view key) const { return find(key) != nullptr; }

// An integer value counts as true when it is nonzero, so {"Visible", 0} reads as false. A double,
// string or colour value gives the fallback.
bool DesignValues::boolean(std::string_view key, bool fallback) const
{
    auto* v = find(key);
    if (!v)
        return fallback;
    if (auto* b = std::get_if<bool>(&v->value))
        return *b;
    if (auto* i = std::get_if<std::int64_t>(&v->value))
        return *i != 0;
    return fallback;
}

// A double is truncated toward zero, so 3.9 gives 3 and -3.9 gives -3. A bool gives 1 or 0.
// Strings and colours give the fallback.
std::int64_t DesignValues::integer(std::string_view key, std::int64_t fallback) const
{
    auto* v = find(key);
    if (!v)
        return fallback;
    if (auto* i = std::get_if<std::int64_t>(&v->value))
        return *i;
    if (auto* d = std::get_if<double>(&v->value))
        return static_cast<std::int64_t>(*d);
    if (auto* b = std::get_if<bool>(&v->value))
        return *b ? 1 : 0;
    return fallback;
}

// Unlike integer(), a bool value is not converted here; it gives the fallback, as strings and
// colours do.
double DesignValues::number(std::string_view key, double fallback) const
{
    auto* v = find(key);
    if (!v)
        return fallback;
    if (auto* d = std::get_if<double>(&v->value))
        return *d;
    if (auto* i = std::get_if<std::int64_t>(&v->value))
        return static_cast<double>(*i);
    return fallback;
}

// Only string values are returned; a number is not formatted into text but gives the fallback.
std::string DesignValues::text(std::string_view key, std::string_view fallback) const
{
    auto* v = find(key);
    if (!v)
        return std::string(fallback);
    if (auto* s = std::get_if<std::string_view>(&v->value))
        return std::string(*s);
    return std::string(fallback);
}

// Only a Color value counts. An integer such as 0xFF0000 stored under a colour key gives the
// fallback.
Color DesignValues::color(std::string_view key, Color fallback) const
{
    auto* v = find(key);
    if (!v)
        return fallback;
    if (auto* c = std::get_if<Color>(&v->value))
        return *c;
    return fallback;
}

} // namespace vantrel
