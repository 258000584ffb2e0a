#include "simulator/model/freq_text.h"

#include "platform/text.h"

namespace vantrel {

std::string eightCharMHzText(double mhz) { return left(numberToText(mhz) + "000", 8); }

std::string decimalPointFixup(std::string_view text)
{
    if (text.size() >= 6)
        return std::string(text);
    // Integral values of one or two digits print without a point; the point
    // goes after the second character, so "5000" reads "50.00".
    std::string fixed = left(text, 2) + "." + mid(text, 3);
    return fixed == "." ? std::string() : fixed;
}

} // namespace vantrel
