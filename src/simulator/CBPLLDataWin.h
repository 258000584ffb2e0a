#pragma once
// The simulator window: its 203 controls, its state fields, its handlers and
// the simulator logic, which reaches the controls only by name and passes
// values between methods through control texts and the state fields.
#include "form/form.h"
#include "platform/services.h"

#include <cstdint>

namespace vantrel {

class CBPLLDataWin : public Form {
public:
    // `messages` shows the window's error messages (out-of-range codes);
    // `menuBar` is the menu bar the window shows, none for a window alone.
    explicit CBPLLDataWin(MessageService& messages, MenuModel* menuBar = nullptr);

    // ---- Construction --------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();

    // ---- Control accessors, one per control, strict about the kind ---------
#define VANTREL_CONTROL(K, N) \
    K& N() const { return get<K>(#N); }
#include "simulator/CBPLLDataWin_controls.inc"
#undef VANTREL_CONTROL

    // ---- Handlers bound to control events ------------------------------------
    void TabPanel1_Change();
    void Slider1_ValueChanged();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void PopupMenu2_Change();
    void PopupMenu3_Change();
    void PopupMenu8_Change();
    void PushButton2_Action();
    void PushButton3_Action();
    void CheckBox1_Action();
    void PushButton5_Action();
    void PopupMenu1_Change();
    void RadioButton5_Action();
    void RadioButton6_Action();

    // ---- PLL type profiles ----------------------------------------------------
    void displayPLLcodeRange();
    void changetoBCDorBinary();
    void changePLLpinout();

    // ---- Channel and N code selection ---------------------------------------
    void Ncodeselect();
    void Ncodeselectpt2();
    void buildHEXNcodefromDec();
    // Channel-to-N tables: read the channel, write N into StaticText56 and,
    // for the binary and BCD tables, run the pin-state builder.
    void N79to123inBinary();
    void N91to135inBinary();
    void N127to171inBinary();
    void N128to172inBinary();
    void N143to187inBinary();
    void N172to216inBinary();
    void N192to236inBinary();
    void N196to240inBinary();
    void N224to268inBinary();
    void N255to211inBinary();
    void N330to286inBinary();
    void N91to135inBCD();
    void N109to153inBCD();
    void N182to226inBCD();
    void N182to270insidePLL();
    void N273to361insidePLL();
    void N364to452insidePLL();
    void N2760to2799insidePLL();
    void N3254to3342insidePLL();
    void N3345to3433insidePLL();
    void N3381to3459insidePLL();
    void N3472to3550insidePLL();
    void N5393to5481insidePLL();

    // ---- Pin-state builders and ROM input codes -------------------------------
    void buildBinaryNcodeListpt1();
    void buildBinaryNcodeListpt2();
    void buildBCDNcodeListpt1();
    void buildBCDNcodeListpt2();
    void ConvertNcodetoBCDROM140();
    void ConvertNcodetoBCDROM039();
    void ConvertNcodetoLEDrom140();
    void ConvertNcodetoLEDrom140Inverted();

    // ---- Frequency calculation ------------------------------------------------
    void GenerateFrequenciesForSimulator();
    void GenerateDownmixFreq();
    void GenerateVCOFrequency();
    void Generate1stRXIF();
    void CalculateChannelFreqFromSim();

    // ---- Central recalculation, block diagram, code list -----------------------
    void LockloopCalcs();
    void SetNcodeSliderRange();
    void HideOrShowforLockloopCalcs();
    void ChangeGraphicalLayoutTextForLockloop();
    void ChangeGraphicalLayoutForPLLtype();
    void BuildPLLNcodeList();

    // ---- State fields -----------------------------------------------------------
    bool Binary = false;
    bool BCD = false;
    bool OutOfRange = false;
    bool InternalPLLcode = false;
    bool FiveKHz = false;
    bool TwoPointFiveKHz = false;
    bool TRshift = false;
    bool isBCDROM140 = false;
    bool isBCDrom039 = false;
    bool isLEDrom140 = false;
    std::int64_t channelno = 0;

    MessageService& messages() const { return messages_; }

private:
    void createBatch(int batch);
    // The offset oscillator is picked in PopupMenu2 or, with "Other..."
    // ticked, typed into EditField2 and taken with PushButton3: only the way
    // the tick box chooses is usable.
    void enableOffsetEntry();
    MessageService& messages_;
    MenuModel* givenMenuBar_;
};

} // namespace vantrel
