/*
 * Turns the preference record and its window-location list into nested length-prefixed fields, and
 * moves them to and from the preference file. VantrelPrefs writes its update flag and then the
 * list as one field holding a count and the entries. Its PopFromString resets to a fresh list,
 * which the list's PopFromString then appends to. WritePreffs puts the tag and version before the
 * record; ReadStoredPrefs checks the tag and returns the third field.
 */
#include "app/prefs.h"

#include "app/BinaryMod.h"
#include "platform/version.h"

#include <algorithm>

namespace vantrel {

using BinaryMod::AsciiToDecimal;
using BinaryMod::DecimalToAscii;
using BinaryMod::MakeLenField;
using BinaryMod::nthLenField;

namespace {
constexpr std::int64_t kSlots = 24;
}

// ---- defaultpreffOnlydata ------------------------------------------------------

defaultpreffOnlydata::defaultpreffOnlydata() : DefaultOnlyPaths(1) {}

std::string defaultpreffOnlydata::ToString() const
{
    // m is the size minus one because index 0 holds no entry; a fresh list gives m = 0 and a
    // record holding only the count field.
    const auto m = highestIndex();
    std::string out = MakeLenField(DecimalToAscii(m));
    for (std::int64_t i = 1; i <= m; ++i)
        out += MakeLenField(DefaultOnlyPaths[static_cast<std::size_t>(i)]);
    return out;
}

void defaultpreffOnlydata::PopFromString(std::string_view record)
{
    // The first field holds the entry count as text, and the entries follow it.
    auto count = AsciiToDecimal(nthLenField(record, 1));
    // No record can hold more fields than it has bytes; one walk over them.
    const auto limit = static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(record.size())));
    const auto fields = BinaryMod::splitLenFields(record, limit + 1);
    // A count beyond the fields present asks for empty entries; a damaged
    // count would ask for thousands, which written back would outgrow what
    // the reader accepts and block every later save. Empty entries beyond
    // the window-location slots carry nothing, so they stop there.
    const std::size_t present = fields.empty() ? 0 : fields.size() - 1;
    // With a count of 3 and 3 entries present, limit is 3 and m is 3. With a count of 5000 in a
    // 120-byte record holding 2 entries, limit is 120, present is 2, and m = min(120, 24) = 24
    // entries, the last 22 of them empty.
    const auto m = std::min(limit, std::max(present, static_cast<std::size_t>(kSlots)));
    // Entries are appended after whatever the list holds, so a fresh list is expected;
    // VantrelPrefs::PopFromString creates one first.
    DefaultOnlyPaths.reserve(DefaultOnlyPaths.size() + m);
    for (std::size_t i = 1; i <= m; ++i)
        DefaultOnlyPaths.emplace_back(i < fields.size() ? std::string(fields[i]) : std::string());
}

void defaultpreffOnlydata::SaveWindowLocation(std::int64_t slot, const std::string& location)
{
    // A list with fewer than 24 entries gets 24 empty ones added, so 5 entries become 29 and every
    // slot index is then in range.
    if (highestIndex() < kSlots)
        DefaultOnlyPaths.resize(DefaultOnlyPaths.size() + kSlots);
    if (slot >= 1 && slot <= kSlots)
        DefaultOnlyPaths[static_cast<std::size_t>(slot)] = location;
}

std::string defaultpreffOnlydata::GetWindowLocation(std::int64_t slot)
{
    // Here a short list is cut back to index 0 and refilled with exactly 24 empty slots, dropping
    // the entries it held.
    if (highestIndex() < kSlots) {
        DefaultOnlyPaths.resize(1);
        DefaultOnlyPaths.resize(1 + kSlots);
    }
    if (slot >= 1 && slot <= kSlots && !DefaultOnlyPaths[static_cast<std::size_t>(slot)].empty())
        return DefaultOnlyPaths[static_cast<std::size_t>(slot)];
    // A slot out of range, or one never saved, falls back to the string built from false, 100 and
    // 100.
    return MakeWinLocationString(false, 100, 100);
}

std::string defaultpreffOnlydata::MakeWinLocationString(bool flag, std::int64_t first, std::int64_t second) const
{
    // The two numbers are nested in one field, so the result is two fields: the flag, then the
    // pair.
    return MakeLenField(VorBotConversions::BoolToAscii(flag)) +
           MakeLenField(MakeLenField(DecimalToAscii(first)) + MakeLenField(DecimalToAscii(second)));
}

// ---- VantrelPrefs ----------------------------------------------------------------

std::string VantrelPrefs::ToString() const
{
    // With no list, a temporary empty list serialises as the count 0.
    const std::string list = DefaultOnly ? DefaultOnly->ToString() : defaultpreffOnlydata().ToString();
    return MakeLenField(VorBotConversions::BoolToAscii(noautoupdate)) + MakeLenField(list);
}

void VantrelPrefs::PopFromString(std::string_view record)
{
    // Every call starts from a fresh list, even when the record is empty or damaged.
    Default();
    if (record.empty())
        return;
    const auto fields = BinaryMod::splitLenFields(record, 2);
    noautoupdate = VorBotConversions::AsciiToBool(fields.empty() ? std::string_view{} : fields[0]);
    DefaultOnly->PopFromString(fields.size() > 1 ? fields[1] : std::string_view{});
}

std::unique_ptr<VantrelPrefs> VantrelPrefs::Copy() const
{
    auto copy = std::make_unique<VantrelPrefs>();
    // Window locations saved through the copy are seen by the original.
    copy->noautoupdate = noautoupdate;
    copy->DefaultOnly = DefaultOnly;
    return copy;
}

void VantrelPrefs::Default() { DefaultOnly = std::make_shared<defaultpreffOnlydata>(); }

// ---- FileTypes ---------------------------------------------------------------------

const FileType& FileTypes::Text()
{
    static const FileType text{"text", "TEXT", "VxCB"};
    return text;
}

// ---- VorPreffMod ---------------------------------------------------------------------

namespace VorPreffMod {

bool WritePreffs(std::string_view payload, PrefsFile* file)
{
    if (!file || payload.empty())
        return false;
    std::string content;
    try {
        // A FieldTooLong from building any of the three fields means nothing is written.
        content = MakeLenField(kTag) + MakeLenField(kProgramVersion) + MakeLenField(payload);
    } catch (const FieldTooLong&) {
        return false;
    }
    // A file the reader would refuse is not written: the old one stays.
    if (content.size() > kMaxFileSize)
        return false;
    return file->writeAll(content);
}

namespace {
bool sameTag(std::string_view a, std::string_view b)
{
    // The tag compares without regard to letter case, like the system's other
    // text comparisons of stored names.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the ASCII letters A to Z are folded; every other byte must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}
} // namespace

StoredPrefs ReadStoredPrefs(const PrefsFile* file)
{
    if (!file || !file->exists())
        return {};
    const auto bytes = file->readAll(kMaxFileSize);
    if (!bytes)
        return {.record = {}, .unread = true};
    const auto fields = BinaryMod::splitLenFields(*bytes, 3);
    if (fields.empty() || !sameTag(fields[0], kTag))
        return {};
    // The version in fields[1] is skipped, and a file holding only the tag and version yields the
    // empty record.
    return {.record = fields.size() > 2 ? std::string(fields[2]) : std::string()};
}

// The unread flag is dropped, so an unreadable file and a missing one look alike here.
std::string ReadPreffs(const PrefsFile* file) { return ReadStoredPrefs(file).record; }

} // namespace VorPreffMod
} // namespace vantrel
