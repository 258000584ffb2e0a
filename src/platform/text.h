#pragma once
// Number <-> text conversions and the 1-based string helpers every window uses.
// One implementation for the whole program, independent of the C locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// At most 7 significant digits, never an exponent, "." as decimal point,
// integral values without a point, no trailing zeros.
std::string numberToText(double value);

// The leading number of the text: blanks, sign, digits, fraction, exponent.
// "&H" reads hexadecimal, "&B" binary, "&O" octal (64-bit two's complement).
// 0 when the text holds no number.
double textToNumber(std::string_view text);

// Truncation toward zero that saturates: NaN gives 0, out-of-range values and
// infinities give the nearest 64-bit limit.
std::int64_t truncToInt64(double value);

// A whole number with every digit: codes and counts, where 7 significant
// digits would lose some.
std::string integerToText(std::int64_t value);

// Upper-case hexadecimal and binary without leading zeros; negative values as
// 64-bit two's complement.
std::string hexText(std::int64_t value);
std::string binText(std::int64_t value);

// True when the text is a canonical non-negative decimal numeral: digits only,
// no sign, no blanks, no leading zero unless the numeral is "0".
bool isCanonicalNumeral(std::string_view text);

// 1-based string helpers, counted in bytes (all texts here are ASCII).
std::string mid(std::string_view s, std::int64_t start, std::int64_t length = -1);
std::string left(std::string_view s, std::int64_t count);
std::string right(std::string_view s, std::int64_t count);
// Position (from 1) of `what` in `s` at or after `start`, 0 when absent.
std::int64_t inStr(std::string_view s, std::string_view what, std::int64_t start = 1);
std::int64_t countFields(std::string_view s, std::string_view sep);
std::string nthField(std::string_view s, std::string_view sep, std::int64_t n);

} // namespace vantrel
