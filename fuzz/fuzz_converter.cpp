// Feeds arbitrary text to the "N" code converter: the parsing of every source
// kind, and a whole window converting from each source field.
#include "tools/NcodeConverterWin.h"
#include "tools/converter_codec.h"

#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Below 2^53 every integer survives the trip through a double, so the texts
// the converter writes must read back as the same code.
void checkRoundTrip(std::int64_t n)
{
    constexpr std::int64_t exact = std::int64_t{1} << 53;
    if (n <= -exact || n >= exact)
        return;
    using vantrel::NcodeSource;
    if (vantrel::parseNcode(NcodeSource::Hexadecimal, vantrel::hexText(n)) != n)
        std::abort();
    if (vantrel::parseNcode(NcodeSource::Binary, vantrel::binText(n)) != n)
        std::abort();
    if (vantrel::parseNcode(NcodeSource::Decimal, vantrel::ncodeDecimalText(n)) != n)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    using vantrel::NcodeSource;
    for (NcodeSource source : {NcodeSource::Decimal, NcodeSource::Hexadecimal, NcodeSource::Binary})
        checkRoundTrip(vantrel::parseNcode(source, text));

    vantrel::NcodeConverterWin win;
    const char* buttons[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    const char* fields[] = {"EditField1", "EditField2", "EditField3"};
    for (int i = 0; i < 3; ++i) {
        win.get<vantrel::RadioButton>(buttons[i]).setValue(true);
        win.get<vantrel::TextField>(fields[i]).setText(text);
        win.PushButton1().push();
        // The source field keeps exactly what was typed.
        if (win.get<vantrel::TextField>(fields[i]).text() != text)
            std::abort();
    }
    return 0;
}
