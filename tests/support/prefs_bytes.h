#pragma once
// Preference-file bytes written out by hand, for the tests that read or
// expect the file.
#include <initializer_list>
#include <string>

namespace vantrel::testing {

// A byte string from character codes.
inline std::string bytes(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}

// The file as the application writes it with the default record: the tag,
// the version and the record, each a field behind its 3-byte length; the
// record's fourth byte is the automatic-check switch (1: off).
inline std::string defaultsFile(bool autoCheckOff)
{
    return bytes({0, 0, 6}) + "VORLEX" + bytes({0, 0, 5}) + "1.3.3" +
           bytes({0, 0, 0x0B, 0, 0, 1, autoCheckOff ? 1 : 0, 0, 0, 4, 0, 0, 1, 0});
}

} // namespace vantrel::testing
