#pragma once
// Design tables: one row per control, in creation order, holding only the
// design values that differ from the kind's defaults. The same rows build the
// headless model and the Qt widgets, so the two cannot drift apart.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

enum class Kind {
    Label,
    PushButton,
    PopupMenu,
    RadioButton,
    CheckBox,
    Slider,
    TabPanel,
    TextField,
    TextArea,
    ListBox,
    GroupBox,
    Canvas,
    Line,
    Rectangle,
    RoundRectangle,
    Separator,
    DisclosureTriangle,
    Timer,
};

std::string_view kindName(Kind kind);

struct Color {
    std::uint32_t rgb = 0; // 0xRRGGBB
    friend bool operator==(Color, Color) = default;
};

using DesignScalar = std::variant<bool, std::int64_t, double, std::string_view, Color>;

// One named design value, such as {"TabIndex", 10} or {"TextColor", Color{0xFF0000}}.
struct DesignValue {
    std::string_view key;
    DesignScalar value;

    DesignValue(std::string_view k, bool v) : key(k), value(v) {}
    DesignValue(std::string_view k, int v) : key(k), value(std::int64_t{v}) {}
    DesignValue(std::string_view k, std::int64_t v) : key(k), value(v) {}
    DesignValue(std::string_view k, double v) : key(k), value(v) {}
    DesignValue(std::string_view k, const char* v) : key(k), value(std::string_view(v)) {}
    DesignValue(std::string_view k, std::string_view v) : key(k), value(v) {}
    DesignValue(std::string_view k, Color v) : key(k), value(v) {}
};

// A control's row. Geometry is in window coordinates; a line uses
// left/top/width/height as X1/Y1/X2/Y2. `text` is the design text: a label's
// or button's caption, a group box's caption, a popup's rows or a tab panel's
// captions joined by carriage returns, a list box's headings joined by tabs.
struct ControlDesign {
    Kind kind;
    std::string_view name;
    std::string_view parent = {}; // empty: directly on the window
    int page = 0;                 // TabPanelIndex: 0 outside the tab panel, pages from 1
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text = {};
    std::vector<DesignValue> values = {};
};

// A window's design. Like a control's row, it lists only the window keys
// (Type, DefaultLocation, HasCloseButton ...) that differ from the window
// defaults.
struct WindowDesign {
    std::string_view title = {};
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 32000;
    int maxHeight = 32000;
    bool resizeable = true;
    std::vector<DesignValue> values = {};
};

// The design values of one control or window: its own values merged with the
// defaults of its kind or of windows; lookups fall back to those defaults.
class DesignValues {
public:
    DesignValues() = default;
    DesignValues(Kind kind, const std::vector<DesignValue>& own);
    explicit DesignValues(const WindowDesign& window);

    bool has(std::string_view key) const;
    bool boolean(std::string_view key, bool fallback = false) const;
    std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    Color color(std::string_view key, Color fallback = {}) const;

    const std::vector<DesignValue>& all() const { return values_; }

private:
    void addMissing(const std::vector<DesignValue>& defaults);
    const DesignValue* find(std::string_view key) const;
    std::vector<DesignValue> values_;
};

// The design defaults of a kind (Enabled, Visible, locks, fonts, colours ...).
const std::vector<DesignValue>& kindDefaults(Kind kind);

// The design defaults of a window: an ordinary document window with close,
// minimise and maximise buttons and no full-screen button, placed where the
// platform puts new windows, visible from its creation, on the standard
// background without a backdrop, with the menu bar shown while it is in front.
const std::vector<DesignValue>& windowDefaults();

} // namespace vantrel
