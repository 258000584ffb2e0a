#include "app/BinaryMod.h"

#include <limits>

namespace vantrel {
namespace BinaryMod {

namespace {
constexpr std::uint64_t kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

std::string DecimalToBinary(std::int64_t value)
{
    if (value < 0)
        return {};
    const auto v = static_cast<std::uint64_t>(value);
    int k = 1;
    while (k < 8 && (v >> (8 * k)) != 0)
        ++k;
    std::string out;
    out.reserve(static_cast<std::size_t>(8 * k));
    for (int bit = 8 * k - 1; bit >= 0; --bit)
        out.push_back(((v >> bit) & 1U) ? '1' : '0');
    return out;
}

std::int64_t BinaryToDecimal(std::string_view bits)
{
    // Weights from the last character; a set bit at weight 2^63 or beyond
    // cannot be held, so the result saturates rather than wrapping.
    std::uint64_t result = 0;
    const std::size_t n = bits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (bits[i] == '0')
            continue;
        const std::size_t weight = n - 1 - i;
        if (weight >= 63)
            return std::numeric_limits<std::int64_t>::max();
        result |= std::uint64_t{1} << weight;
    }
    return static_cast<std::int64_t>(result);
}

std::string BinaryToAscii(std::string_view bits)
{
    std::string out;
    out.reserve(bits.size() / 8 + 1);
    for (std::size_t pos = 0; pos < bits.size(); pos += 8) {
        auto group = bits.substr(pos, 8);
        out.push_back(static_cast<char>(static_cast<unsigned char>(BinaryToDecimal(group) & 0xFF)));
    }
    return out;
}

std::int64_t AsciiToDecimal(std::string_view digits)
{
    // The same value as joining the bit texts of the codes, computed directly
    // so that a long run of leading zero characters costs no memory.
    std::uint64_t result = 0;
    for (char ch : digits) {
        const auto code = static_cast<unsigned char>(ch);
        if (result > (kInt64Max - code) / 256)
            return std::numeric_limits<std::int64_t>::max();
        result = result * 256 + code;
    }
    return static_cast<std::int64_t>(result);
}

std::string DecimalToAscii(std::int64_t value) { return BinaryToAscii(DecimalToBinary(value)); }

std::string MakeLenField(std::string_view content)
{
    if (content.size() > kMaxFieldLength)
        throw FieldTooLong("A field of " + std::to_string(content.size()) + " characters cannot be written");
    const auto len = static_cast<std::uint32_t>(content.size());
    std::string out;
    out.reserve(3 + content.size());
    out.push_back(static_cast<char>((len >> 16) & 0xFF));
    out.push_back(static_cast<char>((len >> 8) & 0xFF));
    out.push_back(static_cast<char>(len & 0xFF));
    out.append(content);
    return out;
}

std::vector<std::string_view> splitLenFields(std::string_view record, std::size_t limit)
{
    std::vector<std::string_view> fields;
    // The walk of nthLenField with 0-based positions: it goes on while at
    // least two characters are left; the length is at most three characters,
    // so the position cannot overflow.
    std::size_t pos = 0;
    while (pos + 1 < record.size() && fields.size() < limit) {
        const auto rest = record.substr(pos);
        const auto c = static_cast<std::size_t>(AsciiToDecimal(rest.substr(0, 3)));
        fields.push_back(rest.size() > 3 ? rest.substr(3, c) : std::string_view{});
        pos += 3 + c;
    }
    return fields;
}

std::string nthLenField(std::string_view record, std::int64_t n)
{
    if (n < 1)
        return {};
    const auto limit = static_cast<std::uint64_t>(n) > record.size() ? record.size() : static_cast<std::size_t>(n);
    auto fields = splitLenFields(record, limit);
    if (static_cast<std::uint64_t>(n) > fields.size())
        return {};
    return std::string(fields[static_cast<std::size_t>(n - 1)]);
}

} // namespace BinaryMod

namespace VorBotConversions {

std::string BoolToAscii(bool value) { return std::string(1, value ? '\x01' : '\x00'); }

bool AsciiToBool(std::string_view text) { return text.empty() || text.front() != '\0'; }

} // namespace VorBotConversions
} // namespace vantrel
