// The preference file on an unlucky machine, with real files and whole
// processes: a file-size limit at the moment of a save.
#include "qt/app/shell_fixture.h"

#include "support/child_test.h"

#include <QAction>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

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
    vantrel::testing::ChildTest child("Shell.DISABLED_ToggleUnderAFileSizeLimitOfZero", handOver);
    ASSERT_TRUE(child.ended(60000)) << child.output().toStdString();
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

} // namespace
