#pragma once
// The channel-frequency chart window: the frequency of one CB channel under
// one of seven band plans, and a side panel charting all 40 channels of the
// chosen plan. The window keeps all its state in its controls.
#include "form/form.h"

namespace vantrel {

class CBChannelFreqWin : public Form {
public:
    // The two widths the chart panel switches between: at the narrow one the
    // chart list lies wholly beyond the right edge, at the wide one all of it
    // is in view.
    static constexpr int kChartHiddenWidth = 248;
    static constexpr int kChartShownWidth = 411;

    // Builds the window and its controls; no handler runs while building.
    // The opener shows the window and raises onOpen, which builds the chart.
    CBChannelFreqWin();

    // ---- Construction --------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors, one per control, strict about the kind ---------
    Label& StaticText13() const { return get<Label>("StaticText13"); }
    Label& StaticText55() const { return get<Label>("StaticText55"); }
    GroupBox& GroupBox1() const { return get<GroupBox>("GroupBox1"); }
    Label& StaticText6() const { return get<Label>("StaticText6"); }
    PopupMenu& PopupMenu1() const { return get<PopupMenu>("PopupMenu1"); }
    GroupBox& GroupBox2() const { return get<GroupBox>("GroupBox2"); }
    Label& StaticText7() const { return get<Label>("StaticText7"); }
    Label& StaticText15() const { return get<Label>("StaticText15"); }
    RadioButton& RadioButton1() const { return get<RadioButton>("RadioButton1"); }
    RadioButton& RadioButton4() const { return get<RadioButton>("RadioButton4"); }
    Label& StaticText1() const { return get<Label>("StaticText1"); }
    RadioButton& RadioButton3() const { return get<RadioButton>("RadioButton3"); }
    Label& StaticText2() const { return get<Label>("StaticText2"); }
    RadioButton& RadioButton5() const { return get<RadioButton>("RadioButton5"); }
    Label& StaticText3() const { return get<Label>("StaticText3"); }
    RadioButton& RadioButton2() const { return get<RadioButton>("RadioButton2"); }
    Label& StaticText4() const { return get<Label>("StaticText4"); }
    RadioButton& RadioButton6() const { return get<RadioButton>("RadioButton6"); }
    Label& StaticText5() const { return get<Label>("StaticText5"); }
    RadioButton& RadioButton7() const { return get<RadioButton>("RadioButton7"); }
    Separator& Separator1() const { return get<Separator>("Separator1"); }
    Separator& Separator2() const { return get<Separator>("Separator2"); }
    Separator& Separator3() const { return get<Separator>("Separator3"); }
    Separator& Separator4() const { return get<Separator>("Separator4"); }
    DisclosureTriangle& DisclosureTriangle1() const { return get<DisclosureTriangle>("DisclosureTriangle1"); }
    Label& StaticText8() const { return get<Label>("StaticText8"); }
    ListBox& ListBox1() const { return get<ListBox>("ListBox1"); }

    // ---- Handlers bound to control events ------------------------------------
    void PopupMenu1_Change();
    void RadioButton1_Action();
    void RadioButton4_Action();
    void RadioButton3_Action();
    void RadioButton5_Action();
    void RadioButton2_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void DisclosureTriangle1_Action();

    // ---- Window events -------------------------------------------------------
    void Event_Resized();
    void Event_Open();

    // ---- Lookup, band plans and the full chart -------------------------------
    // Runs the band-plan method of every plan button that is on.
    void GenerateChannelFreq();
    // Each writes its plan's text for the popup's channel into StaticText55;
    // a channel outside 1 to 40 leaves the label as it is.
    void NZ();
    void FCC();
    void LowLow();
    void Low();
    void High();
    void HighHigh();
    void UK();
    // Rebuilds the 40-row chart of the selected plan; the popup ends on "1".
    void BuildFullChannelChart();
};

} // namespace vantrel
