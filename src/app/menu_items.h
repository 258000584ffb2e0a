#pragma once
// The application's menu items that its commands read and set, each found by
// its name in the one menu bar at every call.
#include "app/menu_bar.h"

namespace vantrel {

#define VANTREL_MENU_ITEM(N) \
    inline MenuItem& N() { return *MenuBar1().find(#N); }
VANTREL_MENU_ITEM(AppleAbout)
VANTREL_MENU_ITEM(WebDonate5)
VANTREL_MENU_ITEM(WebGotoTheTunerhauswebsite)
VANTREL_MENU_ITEM(WindowsCBPLLData)
VANTREL_MENU_ITEM(WindowsNCodeConverter)
VANTREL_MENU_ITEM(WindowsPLLdataBase)
VANTREL_MENU_ITEM(CheckforUpdate)
VANTREL_MENU_ITEM(WebAutoUpdateCheck)
VANTREL_MENU_ITEM(HelpOnlineHelp)
VANTREL_MENU_ITEM(WebTunerhaus)
VANTREL_MENU_ITEM(TunerhausBrowseAlignmentsSection)
VANTREL_MENU_ITEM(TunerhausBrowseComponentDatabase)
VANTREL_MENU_ITEM(TunerhausBrowseModificationsSection)
VANTREL_MENU_ITEM(WindowsChannelFrequencies)
#undef VANTREL_MENU_ITEM

} // namespace vantrel
