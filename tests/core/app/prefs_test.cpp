// The preference record, its list and the preference file, byte for byte.
#include "app/BinaryMod.h"
#include "app/prefs.h"
#include "support/memory_prefs_file.h"
#include "support/prefs_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <ostream>

using namespace vantrel;
using vantrel::testing::bytes;
using vantrel::testing::MemoryPrefsFile;

namespace {

// File header: the tag field "VORLEX" (3 + 6 characters) and the version field "1.3.3" (3 + 5), 17
// characters in all.
const std::string kHeader = bytes({0, 0, 6}) + "VORLEX" + bytes({0, 0, 5}) + "1.3.3";
// The header plus one field of length 0x0B holding the 11-character default record: 17 + 3 + 11 =
// 31.
const std::string kDefaultsFile = kHeader + bytes({0, 0, 0x0B, 0, 0, 1, 0, 0, 0, 4, 0, 0, 1, 0});

VantrelPrefs newRecord()
{
    VantrelPrefs p;
    p.Default();
    return p;
}

// ---- Writing -----------------------------------------------------------------------

TEST(PreferenceFile, DefaultsAreExactlyThe31Bytes)
{
    MemoryPrefsFile file;
    ASSERT_TRUE(VorPreffMod::WritePreffs(newRecord().ToString(), &file));
    ASSERT_TRUE(file.content);
    EXPECT_EQ(file.content->size(), 31u);
    EXPECT_EQ(*file.content, kDefaultsFile);
}

TEST(PreferenceFile, SwitchOffChangesOnlyOffset23)
{
    auto p = newRecord();
    p.noautoupdate = true;
    MemoryPrefsFile file;
    ASSERT_TRUE(VorPreffMod::WritePreffs(p.ToString(), &file));
    auto expected = kDefaultsFile;
    // Offset 23 is the switch character: 17 header characters, 3 for the record field's length,
    // then 3 for field 1's length.
    expected[23] = '\x01';
    EXPECT_EQ(*file.content, expected);

    VantrelPrefs back;
    back.Default();
    // Reading the file back gives the switch set and an empty list (highest index 0).
    back.PopFromString(VorPreffMod::ReadPreffs(&file));
    EXPECT_TRUE(back.noautoupdate);
    EXPECT_EQ(back.DefaultOnly->highestIndex(), 0);
}

TEST(PreferenceFile, EmptyPayloadOrNoFileWritesNothing)
{
    // An empty payload is refused whether or not a file exists, and an existing file keeps its
    // content.
    MemoryPrefsFile none;
    EXPECT_FALSE(VorPreffMod::WritePreffs("", &none));
    EXPECT_FALSE(none.content.has_value());

    MemoryPrefsFile existing;
    existing.content = "old";
    EXPECT_FALSE(VorPreffMod::WritePreffs("", &existing));
    EXPECT_EQ(*existing.content, "old");

    // A null file writes nothing and reads as empty text.
    EXPECT_FALSE(VorPreffMod::WritePreffs("x", nullptr));
    EXPECT_EQ(VorPreffMod::ReadPreffs(nullptr), "");
}

TEST(PreferenceFile, RecordTooLargeToReadBackIsNotWrittenAndTheOldFileStays)
{
    auto p = newRecord();
    // A path as long as kMaxFileSize by itself pushes the file over the size the reader accepts.
    p.DefaultOnly->DefaultOnlyPaths.push_back(std::string(VorPreffMod::kMaxFileSize, 'x'));
    MemoryPrefsFile file;
    file.content = kDefaultsFile;
    EXPECT_FALSE(VorPreffMod::WritePreffs(p.ToString(), &file));
    EXPECT_EQ(*file.content, kDefaultsFile);
    // writes stays 0 because the size is refused before writeAll is called, so the old content is
    // kept.
    EXPECT_EQ(file.writes, 0);

    // A field beyond what three length characters can say fails as cleanly.
    auto huge = newRecord();
    huge.DefaultOnly->DefaultOnlyPaths.push_back(std::string(BinaryMod::kMaxFieldLength + 1, 'y'));
    // Serialising a field longer than kMaxFieldLength throws, rather than writing a length prefix
    // that misstates it.
    EXPECT_THROW(huge.ToString(), FieldTooLong);
}

// ---- Reading -------------------------------------------------------------------------------

struct ReadCase {
    // Case label, the file content, and the record ReadPreffs is expected to return.
    const char* what;
    std::string file;
    std::string record; // what ReadPreffs gives
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadPreffsCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPreffsCases, GivesTheStoredRecordOrNothing)
{
    MemoryPrefsFile file;
    file.content = GetParam().file;
    EXPECT_EQ(VorPreffMod::ReadPreffs(&file), GetParam().record) << GetParam().what;
}

// Default record: field 1 holds code 0 (the switch on), and field 2 holds the four-character list
// record {0, 0, 1, 0}, whose count is 0.
const std::string kDefaultRecord = bytes({0, 0, 1, 0, 0, 0, 4, 0, 0, 1, 0});

// The tag is compared ignoring letter case, and the version is not checked. substr(9) drops the
// tag field and substr(17) drops the whole header. Cutting the file at 25 leaves 5 characters of
// the record field, which are returned as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadPreffsCases,
    ::testing::Values(
        ReadCase{"defaults", kDefaultsFile, kDefaultRecord}, ReadCase{"empty file", "", ""},
        ReadCase{"tag only", bytes({0, 0, 6}) + "VORLEX", ""},
        ReadCase{"shorter than the tag field", bytes({0, 0, 6}) + "VOR", ""},
        ReadCase{"another tag", bytes({0, 0, 6}) + "VORLEZ" + kDefaultsFile.substr(9), ""},
        ReadCase{"tag in other letter case", bytes({0, 0, 6}) + "vorlex" + kDefaultsFile.substr(9), kDefaultRecord},
        ReadCase{"another version", bytes({0, 0, 6}) + "VORLEX" + bytes({0, 0, 3}) + "9.9" + kDefaultsFile.substr(17),
                 kDefaultRecord},
        ReadCase{"record cut short", kDefaultsFile.substr(0, 25), kDefaultRecord.substr(0, 5)},
        ReadCase{"announced lengths beyond the file", bytes({0, 0, 6}) + "VORLEX" + bytes({255, 255, 255}), ""},
        ReadCase{"garbage", std::string(1000, '\xFF'), ""}));

TEST(PreferenceFile, EveryTruncationOfAFileReadsWithoutFailing)
{
    auto p = newRecord();
    p.DefaultOnly->DefaultOnlyPaths = {"", "x", "ab", p.DefaultOnly->MakeWinLocationString(true, 5, 70000)};
    MemoryPrefsFile full;
    ASSERT_TRUE(VorPreffMod::WritePreffs(p.ToString(), &full));
    // Tries every prefix length from empty to whole. Each prefix must parse, and the list may hold
    // at most one entry more than the characters read.
    for (std::size_t n = 0; n <= full.content->size(); ++n) {
        MemoryPrefsFile cut;
        cut.content = full.content->substr(0, n);
        VantrelPrefs r;
        r.Default();
        const auto record = VorPreffMod::ReadPreffs(&cut);
        r.PopFromString(record);
        EXPECT_LE(r.DefaultOnly->DefaultOnlyPaths.size(), n + 1);
    }
}

struct StoredCase {
    const char* what;
    // No value means that no file exists.
    std::optional<std::string> file; // nothing: no file
    bool readFails;
    // The unread flag ReadStoredPrefs is expected to report.
    bool unread; // what ReadStoredPrefs says
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.what; }

class StoredPrefsCases : public ::testing::TestWithParam<StoredCase> {};

// Only a file that exists and could not be read is unread; one read whole
// without a record in it is not.
TEST_P(StoredPrefsCases, TellsAFileNotReadFromOneWithoutARecord)
{
    MemoryPrefsFile file;
    file.content = GetParam().file;
    // readFails makes the file exist but refuse to be read.
    file.unreadable = GetParam().readFails;
    const StoredPrefs stored = VorPreffMod::ReadStoredPrefs(&file);
    EXPECT_EQ(stored.unread, GetParam().unread) << GetParam().what;
    // An unread file must yield no record.
    if (stored.unread) {
        EXPECT_EQ(stored.record, "") << GetParam().what;
    }
}

// kDefaultsFile is 31 characters long. Padding it with kMaxFileSize - 31 characters gives exactly
// the bound, and padding with kMaxFileSize - 30 gives one character over it.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredPrefsCases,
    ::testing::Values(StoredCase{"no file", std::nullopt, false, false},
                      StoredCase{"empty file", std::string(), false, false},
                      StoredCase{"another tag", bytes({0, 0, 6}) + "VORLEZ" + kDefaultsFile.substr(9), false, false},
                      StoredCase{"defaults", kDefaultsFile, false, false},
                      StoredCase{"no read permission", kDefaultsFile, true, true},
                      StoredCase{"one byte over the size bound",
                                 kDefaultsFile + std::string(VorPreffMod::kMaxFileSize - 30, '\0'), false, true},
                      StoredCase{"at the size bound", kDefaultsFile + std::string(VorPreffMod::kMaxFileSize - 31, '\0'),
                                 false, false}));

TEST(PreferenceFile, OversizedFileReadsAsUnreadable)
{
    MemoryPrefsFile file;
    // kMaxFileSize characters on top of the 31 put the file well over the bound, so nothing is
    // read.
    file.content = kDefaultsFile + std::string(VorPreffMod::kMaxFileSize, '\0');
    EXPECT_EQ(VorPreffMod::ReadPreffs(&file), "");
}

// ---- The record and its list ---------------------------------------------------------------

TEST(VantrelPrefs, EmptyRecordKeepsTheSwitchAndGivesANewList)
{
    VantrelPrefs p;
    p.noautoupdate = true;
    // PopFromString of an empty record leaves noautoupdate as it was and replaces the list with a
    // new empty one, dropping "old".
    p.Default();
    p.DefaultOnly->DefaultOnlyPaths.push_back("old");
    p.PopFromString("");
    EXPECT_TRUE(p.noautoupdate);
    EXPECT_EQ(p.DefaultOnly->highestIndex(), 0);
}

// The switch reads on only when field 1 starts with character code 0. An empty field 1 and the
// digit '0' both read off.
TEST(VantrelPrefs, SwitchReadsOffUnlessTheFirstCharacterIsZero)
{
    struct {
        std::string record;
        bool off;
    } cases[] = {
        {kDefaultRecord, false},
        {bytes({0, 0, 1, 1}), true},
        {bytes({0, 0, 0}), true},          // empty field 1
        {bytes({0, 0, 2, 0, 1}), false},  // code 0 first
        {bytes({0, 0, 1}) + "0", true},   // the digit, not code 0
    };
    for (const auto& c : cases) {
        VantrelPrefs p;
        p.PopFromString(c.record);
        EXPECT_EQ(p.noautoupdate, c.off);
        // The list exists after PopFromString even when Default was never called.
        ASSERT_TRUE(p.DefaultOnly);
    }
}

TEST(VantrelPrefs, CopySharesTheList)
{
    auto p = newRecord();
    p.noautoupdate = true;
    // The copy holds the same list pointer as the original, so changes to the list through either
    // are seen by both.
    auto copy = p.Copy();
    EXPECT_TRUE(copy->noautoupdate);
    EXPECT_EQ(copy->DefaultOnly, p.DefaultOnly);
}

TEST(DefaultOnlyList, TwoEntriesMakeThe13ByteListRecord)
{
    auto p = newRecord();
    // Entry 0 is not written. The list record is the count 2 as a field, then "x" and "ab" as
    // fields: 4 + 4 + 5 = 13.
    p.DefaultOnly->DefaultOnlyPaths = {"", "x", "ab"};
    const auto list = p.DefaultOnly->ToString();
    EXPECT_EQ(list, bytes({0, 0, 1, 2, 0, 0, 1}) + "x" + bytes({0, 0, 2}) + "ab");
    EXPECT_EQ(list.size(), 13u);
    // The full record is the switch field {0, 0, 1, 0} followed by the list as a field of length
    // 0x0D.
    EXPECT_EQ(p.ToString(), bytes({0, 0, 1, 0, 0, 0, 0x0D}) + list);

    defaultpreffOnlydata back;
    back.PopFromString(list);
    EXPECT_EQ(back.DefaultOnlyPaths, (std::vector<std::string>{"", "x", "ab"}));
}

TEST(DefaultOnlyList, CountBeyondTheFieldsGivesEmptyEntries)
{
    defaultpreffOnlydata list;
    // The count says 2 but only one entry follows, so the missing entry is filled with empty text.
    list.PopFromString(bytes({0, 0, 1, 2, 0, 0, 1}) + "a");
    EXPECT_EQ(list.DefaultOnlyPaths, (std::vector<std::string>{"", "a", ""}));
}

TEST(DefaultOnlyList, AppendsAfterTheEntriesAlreadyHeld)
{
    defaultpreffOnlydata list;
    list.DefaultOnlyPaths.push_back("kept");
    // Entries read are appended after those already held, so "n" follows "kept".
    list.PopFromString(bytes({0, 0, 1, 1, 0, 0, 1}) + "n");
    EXPECT_EQ(list.DefaultOnlyPaths, (std::vector<std::string>{"", "kept", "n"}));
}

TEST(DefaultOnlyList, HostileCountIsBoundedByTheRecord)
{
    // A count of 2^63 - 1 would ask for an entry per unit: it is bounded by
    // what the record holds.
    const std::string record = bytes({0, 0, 8, 127, 255, 255, 255, 255, 255, 255, 255, 0, 0, 1}) + "z";
    defaultpreffOnlydata list;
    list.PopFromString(record);
    // There is at most one entry per record character plus one, and the entry "z" that is present
    // is still read.
    EXPECT_LE(list.DefaultOnlyPaths.size(), record.size() + 1);
    ASSERT_GE(list.DefaultOnlyPaths.size(), 2u);
    EXPECT_EQ(list.DefaultOnlyPaths[1], "z");
}

TEST(DefaultOnlyList, MissingEntriesStopAtTheSlotsSoTheListStaysWritable)
{
    // 60000 announced, one present: empty entries only up to the 24 slots, so
    // the list written back stays as small as the file it came from.
    const std::string record = bytes({0, 0, 2, 0xEA, 0x60, 0, 0, 1}) + "z";
    defaultpreffOnlydata list;
    list.PopFromString(record);
    EXPECT_LE(list.highestIndex(), 24);
    EXPECT_EQ(list.DefaultOnlyPaths[1], "z");
    EXPECT_LT(list.ToString().size(), 100u);

    // A long record of zero-length entries announcing far more: the entries
    // present count, nothing beyond them.
    std::string padded = bytes({0, 0, 2, 0xEA, 0x60});
    for (int i = 0; i < 40; ++i)
        padded += bytes({0, 0, 0});
    defaultpreffOnlydata zeros;
    zeros.PopFromString(padded);
    // All 40 zero-length entries are present in the record, so all of them are kept, even beyond
    // the 24 slots.
    EXPECT_EQ(zeros.highestIndex(), 40);

    // Entries that are present all count, beyond the slots too.
    std::string many = bytes({0, 0, 1, 30});
    for (int i = 0; i < 30; ++i)
        many += bytes({0, 0, 1}) + "e";
    defaultpreffOnlydata full;
    full.PopFromString(many);
    EXPECT_EQ(full.highestIndex(), 30);
}

TEST(DefaultOnlyList, WindowLocations)
{
    defaultpreffOnlydata list;
    // The fallback location: a flag field holding code 0, then an 8-character field holding two
    // one-character fields of 100.
    const auto fallback = list.MakeWinLocationString(false, 100, 100);
    EXPECT_EQ(fallback, bytes({0, 0, 1, 0, 0, 0, 8, 0, 0, 1, 100, 0, 0, 1, 100}));
    // Indexes 0 and 25 lie outside the slots and read as the fallback.
    EXPECT_EQ(list.GetWindowLocation(0), fallback);
    EXPECT_EQ(list.GetWindowLocation(25), fallback);

    defaultpreffOnlydata fresh;
    // Reading from a new list pads it to 24 slots.
    EXPECT_EQ(fresh.GetWindowLocation(1), fallback);
    EXPECT_EQ(fresh.highestIndex(), 24);

    defaultpreffOnlydata saved;
    saved.SaveWindowLocation(3, "here");
    EXPECT_EQ(saved.highestIndex(), 24);
    EXPECT_EQ(saved.GetWindowLocation(3), "here");
    saved.SaveWindowLocation(30, "nowhere"); // out of the slots: only the padding
    EXPECT_EQ(saved.highestIndex(), 24);
}

TEST(FileTypes, TheOneTextType)
{
    EXPECT_EQ(FileTypes::Text().name, "text");
    EXPECT_EQ(FileTypes::Text().macType, "TEXT");
    EXPECT_EQ(FileTypes::Text().macCreator, "VxCB");
}

} // namespace
