// The preference file on an unlucky machine, with real files and whole
// processes: a file-size limit at the moment of a save, two copies of the
// program saving the same file at once, a file that cannot be read.
#include "qt/app/shell_fixture.h"
#include "support/qt_printers.h"

#include "support/child_test.h"

#include <QAction>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>
#include <ostream>

using namespace vantrel;
using namespace vantrel::shelltest;

namespace {

constexpr const char* kLimitPrefsVariable = "VANTREL_TEST_SIZE_LIMIT_PREFS";

TEST(PrefsFileLimit, SaveAtTheFileSizeLimitFailsAndTheProgramLivesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefs = dir.filePath("config/VantrelPrefs.dat");
    writeFile(prefs, defaultsFile(false));
    QProcessEnvironment handOver;
    handOver.insert(kLimitPrefsVariable, prefs);
    // The limit stops every file write, also the shared-memory buffers a
    // Wayland client draws into: the child draws offscreen.
    handOver.insert(QStringLiteral("VANTREL_TEST_PLATFORM"), QStringLiteral("offscreen"));
    vantrel::testing::ChildTest child("Shell.DISABLED_ToggleUnderAFileSizeLimitOfZero", handOver);
    ASSERT_TRUE(child.ended(vantrel::testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << "not killed by SIGXFSZ\n" << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
    EXPECT_EQ(readFile(prefs), defaultsFile(false));
}

// The child: started under "ulimit -f 0", as from a shell that set it.
TEST_F(Shell, DISABLED_ToggleUnderAFileSizeLimitOfZero)
{
    prefsPath = vantrel::testing::fromParent(kLimitPrefsVariable);
    if (prefsPath.isEmpty())
        GTEST_SKIP() << "runs as the child of SaveAtTheFileSizeLimitFailsAndTheProgramLivesOn";
    // The parent may ignore the signal, and an ignored signal stays ignored
    // in its children: start from the default, which ends the process.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit none{0, RLIM_INFINITY};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);

    start();
    pressSplash();
    QAction* toggle = shell->menus().action("WebAutoUpdateCheck");
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked()) << "the choice stands for this run";
    EXPECT_TRUE(shell->app().DontAutoUpdate);
    EXPECT_EQ(readFile(prefsPath), defaultsFile(false)) << "the old file stays whole";
}

// ---- A file that cannot be read ----------------------------------------------------------

struct UnreadableCase {
    const char* name;
    std::string file;
    QFileDevice::Permissions permissions; // none: as written
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public Shell, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        if (GetParam().permissions && ::geteuid() == 0) {
            GTEST_SKIP() << "root reads a file whatever its permissions say";
        }
        writeFile(prefsPath, GetParam().file);
        if (GetParam().permissions) {
            ASSERT_TRUE(QFile::setPermissions(prefsPath, GetParam().permissions));
        }
        start();
        pressSplash();
    }
    // The bytes on disk, whatever the file's permissions.
    std::string onDisk()
    {
        QFile::setPermissions(prefsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return readFile(prefsPath);
    }
};

TEST_P(UnreadableFile, QuittingLeavesItByteForByte)
{
    EXPECT_TRUE(shell->menus().action("WebAutoUpdateCheck")->isChecked()) << "this run uses the defaults";
    shell->close();
    EXPECT_EQ(onDisk(), GetParam().file);
}

TEST_P(UnreadableFile, AChoiceInTheWebMenuIsSaved)
{
    shell->menus().action("WebAutoUpdateCheck")->trigger();
    shell->close();
    EXPECT_EQ(onDisk(), defaultsFile(true));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    ::testing::Values(
        // The stored switch is off, then more than the 64 KiB read bound.
        UnreadableCase{"OverTheReadBound", defaultsFile(true) + std::string(64 * 1024, 'x'), {}},
        UnreadableCase{"NoReadPermission", defaultsFile(true), QFileDevice::WriteOwner}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Two copies saving at once ----------------------------------------------------------

constexpr const char* kRacePathVariable = "VANTREL_TEST_RACE_PREFS";
constexpr const char* kRaceCopyVariable = "VANTREL_TEST_RACE_COPY";
constexpr const char* kRaceSavesVariable = "VANTREL_TEST_RACE_SAVES";
// A clean-up that took any temporary beside the file took the other copy's
// live one in one to three saves of a thousand: enough saves that such a
// clean-up fails nearly every run (the variable sets another number).
constexpr int kRaceSaves = 5000;

// What copy `copy` writes in its save `n`: one letter throughout, then the
// number, so a file made of two saves shows.
std::string raceContent(char copy, int n)
{
    std::string number = std::to_string(n);
    return std::string(90, copy) + std::string(10 - number.size(), '0') + number;
}

bool isWholeSave(const std::string& bytes)
{
    if (bytes.size() != 100 || (bytes[0] != 'A' && bytes[0] != 'B'))
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (i < 90 ? bytes[i] != bytes[0] : (bytes[i] < '0' || bytes[i] > '9'))
            return false;
    return true;
}

TEST(PrefsFileRace, TwoCopiesSavingTheSameFileLoseNoSaveAndNeverTearIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config/VantrelPrefs.dat");
    const QString saves = qEnvironmentVariable(kRaceSavesVariable, QString::number(kRaceSaves));
    std::vector<std::unique_ptr<vantrel::testing::ChildTest>> copies;
    for (const char* copy : {"A", "B"}) {
        QProcessEnvironment handOver;
        handOver.insert(kRacePathVariable, path);
        handOver.insert(kRaceCopyVariable, copy);
        handOver.insert(kRaceSavesVariable, saves);
        copies.push_back(
            std::make_unique<vantrel::testing::ChildTest>("PrefsFileRace.DISABLED_SaveAgainAndAgain", handOver));
    }
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->ended(vantrel::testing::kChildPatienceMs)) << copy->output().toStdString();
        EXPECT_TRUE(copy->exitedWith(0)) << copy->output().toStdString();
        EXPECT_TRUE(copy->passed()) << copy->output().toStdString();
        const QByteArray& output = copy->output();
        const auto line = output.indexOf("copy ");
        std::cout << output.mid(line, output.indexOf('\n', line) + 1 - line).toStdString();
    }
    EXPECT_TRUE(isWholeSave(readFile(path)));
    const auto left = QDir(dir.filePath("config")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{"VantrelPrefs.dat"}) << "no temporary stays behind";
}

TEST(PrefsFileRace, ATemporaryIsLeftAloneWhileAnotherCopyIsSaving)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("config");
    const QString temporary = folder + "/VantrelPrefs.dat.QxWvUt";
    writeFile(temporary, "another copy is writing this");
    QtPrefsFile file(folder + "/VantrelPrefs.dat");
    {
        // Another copy's save, between opening its temporary and committing it.
        const int other = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_SH), 0);
        EXPECT_TRUE(file.writeAll(defaultsFile(true)));
        EXPECT_EQ(readFile(temporary), "another copy is writing this");
        ::close(other);
    }
    EXPECT_EQ(readFile(file.path()), defaultsFile(true));
    // With no save under way it can only be a killed save's, and goes.
    EXPECT_TRUE(file.writeAll(defaultsFile(false)));
    EXPECT_FALSE(QFileInfo::exists(temporary));
}

// The child: one copy of the program saving again and again, checking after
// each save that the file is one whole save, its own or the other copy's.
TEST(PrefsFileRace, DISABLED_SaveAgainAndAgain)
{
    const QString path = vantrel::testing::fromParent(kRacePathVariable);
    const QString copy = vantrel::testing::fromParent(kRaceCopyVariable);
    if (path.isEmpty() || copy.size() != 1)
        GTEST_SKIP() << "runs as a child of TwoCopiesSavingTheSameFileLoseNoSaveAndNeverTearIt";
    const int saves = vantrel::testing::fromParent(kRaceSavesVariable).toInt();
    QtPrefsFile file(path);
    int failed = 0;
    int torn = 0;
    for (int n = 0; n < saves; ++n) {
        if (!file.writeAll(raceContent(copy[0].toLatin1(), n)))
            ++failed;
        if (!isWholeSave(file.readAll(1000).value_or("")))
            ++torn;
    }
    std::cout << "copy " << copy.toStdString() << ": " << saves << " saves, " << failed << " failed, " << torn
              << " read torn\n";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
}

} // namespace
