// How the application's process ends: once the last window has closed and
// the preferences are written, it does not wait for an update check's name
// lookup that never comes back.
#include "qt/app/shell_fixture.h"

#include "qtui/update_qt.h"
#include "support/child_test.h"
#include "support/gui_input.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

using namespace vantrel;
using namespace vantrel::shelltest;

namespace {

// A name whose lookup never returns, as with a name server that swallows
// every query.
constexpr const char* kStuckHost = "swallowed-lookup.invalid";
std::atomic<bool> lookupStuck{false};

} // namespace

// Stands in for the C library's name lookup in this test executable (Qt's
// lookup thread calls it): the stuck name blocks for ever, every other name
// goes to the real lookup.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (node && std::strcmp(node, kStuckHost) == 0) {
        lookupStuck = true;
        for (;;)
            ::pause();
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto real = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, result);
}

namespace {

constexpr const char* kPrefsVariable = "VANTREL_TEST_STUCK_LOOKUP_PREFS";

// The stored switch is on, so the second start-up stage starts a check; the
// version field differs from what a save writes, so the file shows the save.
std::string storedBeforeTheRun()
{
    std::string file = defaultsFile(false);
    file.replace(file.find("1.3.3"), 5, "1.0.0");
    return file;
}

TEST(ProcessEnd, QuitDuringAStuckNameLookupEndsOnceThePreferencesAreWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefs = dir.filePath("config/VantrelPrefs.dat");
    writeFile(prefs, storedBeforeTheRun());
    QProcessEnvironment handOver;
    handOver.insert(kPrefsVariable, prefs);
    vantrel::testing::ChildTest child("ProcessEnd.DISABLED_QuitWhileTheUpdateCheckLooksUpItsHost", handOver);
    // The lookup never ends: a process that waited for it would never end.
    ASSERT_TRUE(child.ended(vantrel::testing::kChildPatienceMs)) << "the process waited for the stuck lookup\n" << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_EQ(readFile(prefs), defaultsFile(false)) << "the preferences were written before the end";
}

// The child: the application as main() runs it, quit while its update check
// waits for the name of its host.
TEST(ProcessEnd, DISABLED_QuitWhileTheUpdateCheckLooksUpItsHost)
{
    const QString prefs = vantrel::testing::fromParent(kPrefsVariable);
    if (prefs.isEmpty())
        GTEST_SKIP() << "runs as the child of QuitDuringAStuckNameLookupEndsOnceThePreferencesAreWritten";
    // Before anything looks up a name, as in main().
    static int status = 0;
    endProcessWithApplication(*QCoreApplication::instance(), status);

    FakeMessages messages;
    FakeBrowser browser;
    AppShellOptions options;
    options.prefsPath = prefs;
    options.messages = &messages;
    options.browser = &browser;
    options.updates = [&] {
        return std::make_unique<QtUpdateCheck>(messages, browser, UpdateWindowOpener{},
                                               UpdateEndpoint{kStuckHost, 80});
    };
    {
        AppShell shell(options);
        shell.start();
        shell.app().StartupAfterSplash();
        ASSERT_TRUE(vantrel::testing::waitFor([] { return lookupStuck.load(); }))
            << "the check looks up its host";
        // Ctrl+Q: the menu command quits the event loop.
        QTimer::singleShot(0, [&] { shell.app().menuCommand("FileQuit"); });
        status = QCoreApplication::exec();
        shell.close();
        EXPECT_EQ(readFile(prefs), defaultsFile(false));
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
