/*
 * Builds a new tool window on each call and hands its ownership to the caller, so no call here
 * returns nullptr.
 */
#include "app/tool_windows.h"

#include "tools/CBChannelFreqWin.h"
#include "tools/NcodeConverterWin.h"
#include "tools/PLLdataBaseWin.h"

namespace vantrel {

std::unique_ptr<Form> StandardToolWindows::makeChannelFrequencies() { return std::make_unique<CBChannelFreqWin>(); }

std::unique_ptr<Form> StandardToolWindows::makeDatabase() { return std::make_unique<PLLdataBaseWin>(); }

std::unique_ptr<Form> StandardToolWindows::makeConverter() { return std::make_unique<NcodeConverterWin>(); }

} // namespace vantrel
