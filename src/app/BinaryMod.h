#pragma once
// Byte-string codecs of the preference file: base-256 numbers, bit texts,
// length-prefixed fields, and a Boolean stored as one character. One character
// is one byte (0 to 255); positions count from 1.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// A field whose content does not fit the three length characters.
class FieldTooLong : public std::length_error {
public:
    using std::length_error::length_error;
};

namespace BinaryMod {

// The largest content a length-prefixed field can announce.
inline constexpr std::size_t kMaxFieldLength = 0xFFFFFF;

// Whole groups of eight bit characters, most significant first; a negative
// value gives the empty text.
std::string DecimalToBinary(std::int64_t value);
// Every character other than "0" counts as a set bit. Values of 2^63 or more
// saturate at the largest 64-bit value.
std::int64_t BinaryToDecimal(std::string_view bits);
// One character per group of eight bit characters (a short last group is read
// as it stands).
std::string BinaryToAscii(std::string_view bits);
// Base-256 value of the character codes, first character most significant;
// leading zero characters add nothing; 2^63 or more saturates.
std::int64_t AsciiToDecimal(std::string_view digits);
// The shortest base-256 text; 0 gives one character of code 0, a negative
// value the empty text.
std::string DecimalToAscii(std::int64_t value);
// Three big-endian length characters and the content. Throws FieldTooLong for
// content longer than kMaxFieldLength: such a field cannot be written.
std::string MakeLenField(std::string_view content);
// Content of field n (from 1) of a record, or the empty text; a last field cut
// short gives the characters present.
std::string nthLenField(std::string_view record, std::int64_t n);

// All fields of a record in one walk, as nthLenField reads them: element i is
// field i + 1. At most `limit` fields are taken.
std::vector<std::string_view> splitLenFields(std::string_view record, std::size_t limit = SIZE_MAX);

} // namespace BinaryMod

namespace VorBotConversions {

// Code 1 for True, code 0 for False.
std::string BoolToAscii(bool value);
// False exactly when the first character has code 0 (the empty text is True).
bool AsciiToBool(std::string_view text);

} // namespace VorBotConversions

} // namespace vantrel
