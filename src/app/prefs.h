#pragma once
// The preference record, its window-location list and the preference file.
//
// The file is three length-prefixed fields: the tag "VORLEX", the program
// version (ignored on reading) and the preference record. A file with the
// check on and no list entries is exactly 31 bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Window-location texts for up to 24 slots, carried from run to run.
class defaultpreffOnlydata {
public:
    defaultpreffOnlydata();
    virtual ~defaultpreffOnlydata() = default;

    // Index 0 exists from creation, holds the empty text and is never stored;
    // the entries are indexes 1 to the highest index.
    std::vector<std::string> DefaultOnlyPaths;

    virtual std::string ToString() const;
    // Appends the entries that the list record holds. A count beyond the
    // entry fields present gives an empty entry per missing field, but never
    // more entries than the record has characters, so a damaged count cannot
    // exhaust memory.
    virtual void PopFromString(std::string_view record);
    virtual void SaveWindowLocation(std::int64_t slot, const std::string& location);
    virtual std::string GetWindowLocation(std::int64_t slot);
    virtual std::string MakeWinLocationString(bool flag, std::int64_t first, std::int64_t second) const;

    std::int64_t highestIndex() const { return static_cast<std::int64_t>(DefaultOnlyPaths.size()) - 1; }
};

class VantrelPrefs {
public:
    virtual ~VantrelPrefs() = default;

    // True: no automatic update check at start-up.
    bool noautoupdate = false;
    std::shared_ptr<defaultpreffOnlydata> DefaultOnly;

    // Needs the list: Default or PopFromString has run (a record without one
    // serialises an empty list).
    virtual std::string ToString() const;
    virtual void PopFromString(std::string_view record);
    // A second record sharing the same list object.
    virtual std::unique_ptr<VantrelPrefs> Copy() const;
    virtual void Default();
};

// The declared file type of the preference file.
struct FileType {
    std::string name;
    std::string macType;
    std::string macCreator;
};
namespace FileTypes {
const FileType& Text();
}

// Where the preference file lives. Reading and writing go through this so
// tests point it at temporary places and the Qt layer writes atomically.
class PrefsFile {
public:
    virtual ~PrefsFile() = default;
    // The file exists (start-up decides between the terms and splash windows).
    virtual bool exists() const = 0;
    // The whole file, or nothing when it is not a regular file, cannot be read
    // or is larger than maxBytes.
    virtual std::optional<std::string> readAll(std::size_t maxBytes) const = 0;
    // Replaces the whole file at once: either the new bytes are in place or
    // the old file stays as it was. Creates the folder when needed.
    virtual bool writeAll(const std::string& bytes) = 0;
};

// What reading the preference file found.
struct StoredPrefs {
    // The stored preference record, or the empty text.
    std::string record;
    // The file exists but could not be read whole (no permission, over the
    // size bound, no regular file): its content is unknown, not empty.
    bool unread = false;
};

namespace VorPreffMod {

inline constexpr const char* kFileName = "VantrelPrefs.dat";
inline constexpr const char* kTag = "VORLEX";
// Larger files read as unreadable: the system writes a few dozen bytes.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;

// Writes tag, version and payload; nothing without a file or with an empty
// payload. False when nothing was written (the old file stays).
bool WritePreffs(std::string_view payload, PrefsFile* file);
// The stored preference record, or the empty text.
std::string ReadPreffs(const PrefsFile* file);
// The same, and whether an existing file could not be read.
StoredPrefs ReadStoredPrefs(const PrefsFile* file);

} // namespace VorPreffMod

} // namespace vantrel
