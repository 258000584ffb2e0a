#pragma once
// The "N" code conversions without a window: every text gives one signed
// 64-bit integer, and that integer gives the three texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

enum class NcodeSource { Decimal, Hexadecimal, Binary };

// The source text as typed (a hexadecimal or binary text without its "&H" /
// "&B" prefix) read as a number and truncated toward zero, saturating at the
// 64-bit limits. Never fails: a text without a number gives 0.
std::int64_t parseNcode(NcodeSource source, std::string_view text);

// Base 10 with a leading "-" for negative values, every digit kept.
std::string ncodeDecimalText(std::int64_t value);

} // namespace vantrel
