// libFuzzer target: any bytes as the preference file. Reading must never
// crash, hang or grow without bound, and what is read must write back and
// read again to the same record.
#include "app/BinaryMod.h"
#include "app/prefs.h"
#include "support/memory_prefs_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using vantrel::testing::MemoryPrefsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryPrefsFile file;
    file.content = std::string(reinterpret_cast<const char*>(data), size);

    const std::string record = vantrel::VorPreffMod::ReadPreffs(&file);
    vantrel::VantrelPrefs prefs;
    prefs.Default();
    if (!record.empty())
        prefs.PopFromString(record);
    // Entries are bounded by what the file holds.
    if (prefs.DefaultOnly->DefaultOnlyPaths.size() > size + 1)
        std::abort();

    MemoryPrefsFile again;
    if (!vantrel::VorPreffMod::WritePreffs(prefs.ToString(), &again))
        return 0; // too large to store: refused, nothing written
    vantrel::VantrelPrefs back;
    back.Default();
    back.PopFromString(vantrel::VorPreffMod::ReadPreffs(&again));
    if (back.noautoupdate != prefs.noautoupdate || back.DefaultOnly->DefaultOnlyPaths != prefs.DefaultOnly->DefaultOnlyPaths)
        std::abort();

    // The field reader on the raw bytes, at a few field numbers.
    for (std::int64_t n : {std::int64_t{-1}, std::int64_t{1}, std::int64_t{3}, static_cast<std::int64_t>(size)})
        (void)vantrel::BinaryMod::nthLenField(file.content.value(), n);
    return 0;
}
