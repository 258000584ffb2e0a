#pragma once
// A preference file held in memory; reads and writes can be made to fail.
#include "app/prefs.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vantrel::testing {

struct MemoryPrefsFile : PrefsFile {
    std::optional<std::string> content; // nothing: the file does not exist
    bool failWrites = false;
    bool unreadable = false; // it exists, but reading it fails (no permission)
    int writes = 0;
    bool exists() const override { return content.has_value(); }
    std::optional<std::string> readAll(std::size_t maxBytes) const override
    {
        if (!content || unreadable || content->size() > maxBytes)
            return std::nullopt;
        return content;
    }
    bool writeAll(const std::string& bytes) override
    {
        ++writes;
        if (failWrites)
            return false;
        content = bytes;
        return true;
    }
};

} // namespace vantrel::testing
