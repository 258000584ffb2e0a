#include "tools/NcodeConverterWin.h"

#include "platform/text.h"
#include "tools/converter_codec.h"

#include <string>

namespace vantrel {

std::int64_t parseNcode(NcodeSource source, std::string_view text)
{
    std::string number;
    switch (source) {
    case NcodeSource::Decimal: break;
    // The prefix goes in front of an empty text too; it makes the reading
    // hexadecimal or binary whatever the user typed.
    case NcodeSource::Hexadecimal: number = "&H"; break;
    case NcodeSource::Binary: number = "&B"; break;
    }
    number += text;
    // One truncation per conversion; NaN, infinities and out-of-range values
    // saturate instead of reaching a plain cast.
    return truncToInt64(textToNumber(number));
}

std::string ncodeDecimalText(std::int64_t value)
{
    // The general number-to-text form keeps 7 significant digits; an "N" code
    // is shown with every digit.
    return integerToText(value);
}

// Each conversion makes one integer from its source field and writes it into
// the other two fields, whole, whatever their typing limits; the source field
// keeps what the user typed.

void NcodeConverterWin::ConvertFromDecimalNcode()
{
    const std::int64_t n = parseNcode(NcodeSource::Decimal, EditField1().text());
    EditField3().setText(binText(n));
    EditField2().setText(hexText(n));
}

void NcodeConverterWin::ConvertFromHEXNcode()
{
    const std::int64_t n = parseNcode(NcodeSource::Hexadecimal, EditField2().text());
    EditField1().setText(ncodeDecimalText(n));
    EditField3().setText(binText(n));
}

void NcodeConverterWin::ConvertFromBinaryNcode()
{
    const std::int64_t n = parseNcode(NcodeSource::Binary, EditField3().text());
    EditField1().setText(ncodeDecimalText(n));
    EditField2().setText(hexText(n));
}

} // namespace vantrel
