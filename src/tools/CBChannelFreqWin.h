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
#define VANTREL_CONTROL(K, N) \
    K& N() const { return get<K>(#N); }
#include "tools/CBChannelFreqWin_controls.inc"
#undef VANTREL_CONTROL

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
