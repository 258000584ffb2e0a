// Every dialog and box the program opens stands over the window it acts
// for: transient for it (so a compositor keeps it above that window and a
// click on the window never buries it), modal, and with the keyboard. A box
// whose window goes moves over the window that takes its place.
#include "qt/app/shell_fixture.h"
#include "support/child_test.h"

#include "update/UpdateSocket.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace vantrel;
using namespace vantrel::shelltest;

namespace {

// What the test saw of the dialog before it answered it.
struct Seen {
    std::string kind;
    std::string text;
    bool overIt = false;
    bool shown = false;
    bool modal = false;
    bool keyboard = false;
};

class DialogsOverWindows : public Shell {
public:
    // For the rows of the table.
    using Shell::prefsPath;
    using Shell::pressSplash;
    using Shell::realSaveDialog;
    using Shell::shell;
    using Shell::simulatorView;
    using Shell::timers;
    using Shell::updates;

    void SetUp() override
    {
        Shell::SetUp();
        writeFile(prefsPath, defaultsFile(true));
    }

    // Starts the application with the real boxes (their refusals coming
    // from a browser that cannot start) and runs the splash's hand-over.
    void startWithBoxes()
    {
        realMessages = true;
        browserService = &failing;
        start();
        failing.messages = &shell->messages();
    }
    void startAndHandOver()
    {
        start();
        pressSplash();
    }
    FormWindow* splashView()
    {
        const Form* splash = shell->app().openSplash();
        return splash ? shell->host().viewOf(*splash) : nullptr;
    }

    // Watches for the dialog that the next step opens and answers it once it
    // stands over the window `over` finds (or once the test's patience is
    // out, so that a road that opens none cannot hang). `opened` runs once,
    // when the dialog is first seen with the keyboard.
    void answerWhenOver(std::function<QWidget*()> over, std::function<void(QDialog&)> opened = {})
    {
        auto* poll = new QTimer(&steps);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(poll, &QTimer::timeout, poll, [=, this]() mutable {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && opened && QApplication::activeWindow() == dialog)
                std::exchange(opened, {})(*dialog);
            QWidget* window = over();
            const bool standing = dialog && window && window->windowHandle() && dialog->windowHandle() &&
                                  dialog->windowHandle()->transientParent() == window->windowHandle();
            const bool ready = standing && QApplication::activeWindow() == dialog;
            if (!ready && !waited.hasExpired(vantrel::testing::kPatienceMs))
                return;
            poll->stop();
            poll->deleteLater();
            if (!dialog)
                return;
            seen.kind = dialog->metaObject()->className();
            seen.overIt = standing;
            seen.shown = dialog->isVisible();
            seen.modal = dialog->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == dialog;
            seen.keyboard = QApplication::activeWindow() == dialog;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                seen.text = box->text().toStdString();
                box->button(QMessageBox::Ok)->click();
            } else {
                dialog->reject();
            }
        });
        poll->start(10);
    }

    FailingBrowser failing;
    HeldTimers held;
    QObject steps;
    Seen seen;
};

struct DialogCase {
    const char* name;
    // Starts the application up to the moment before the dialog opens.
    std::function<void(DialogsOverWindows&)> begin;
    // Opens the dialog; returns once it has been answered.
    std::function<void(DialogsOverWindows&)> open;
    // The window the dialog must stand over when it is answered.
    std::function<QWidget*(DialogsOverWindows&)> over;
    const char* kind;
    std::string text;
    // Runs when the dialog is first seen with the keyboard.
    std::function<void(DialogsOverWindows&, QDialog&)> opened = {};
    // Runs in a process of its own, where the application's start is the
    // first thing that happens: what the program notes of its windows
    // before any dialog opens counts only there.
    bool ownProcess = false;
};

constexpr const char* kOwnProcessVariable = "VANTREL_TEST_DIALOG_IN_ITS_OWN_PROCESS";

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogOver : public DialogsOverWindows, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogOver, StandsOverTheWindowItActsForModalAndWithTheKeyboard)
{
    const auto& c = GetParam();
    if (c.ownProcess && vantrel::testing::fromParent(kOwnProcessVariable).isEmpty()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        QProcessEnvironment handOver;
        handOver.insert(QString::fromLatin1(kOwnProcessVariable), QStringLiteral("1"));
        vantrel::testing::ChildTest child(name.c_str(), handOver);
        ASSERT_TRUE(child.ended(vantrel::testing::kChildPatienceMs)) << child.output().toStdString();
        EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
        EXPECT_TRUE(child.passed()) << child.output().toStdString();
        return;
    }
    c.begin(*this);
    answerWhenOver([this, &c] { return c.over(*this); },
                   [this, &c](QDialog& dialog) {
                       if (c.opened)
                           c.opened(*this, dialog);
                   });
    c.open(*this);
    settle();

    EXPECT_EQ(seen.kind, c.kind);
    if (!c.text.empty()) {
        EXPECT_EQ(seen.text, c.text);
    }
    EXPECT_TRUE(seen.overIt) << "its native window is transient for the window it acts for";
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.keyboard) << "it is the active window";
}

// A start-up update check (on in the preferences) against a host that
// cannot be reached. Its box
// comes after the simulator has shown, which GNOME and KDE do not activate
// when a timer shows it: no window is active.
struct UnreachableUpdateList : UpdateCheck {
    explicit UnreachableUpdateList(DialogsOverWindows& test) : test(test) {}
    void CheckForUpdate(bool) override
    {
        QTimer::singleShot(0, &test.steps, [this] {
            QApplication::setActiveWindow(nullptr);
            test.shell->messages().show(std::string(kCouldNotConnectText));
        });
    }
    DialogsOverWindows& test;
};

QWidget* simulator(DialogsOverWindows& t) { return t.simulatorView(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogOver,
    ::testing::Values(
        DialogCase{"print_dialog_from_Print", [](DialogsOverWindows& t) { t.startAndHandOver(); },
                   [](DialogsOverWindows& t) { t.shell->menus().action("FilePrint")->trigger(); }, simulator,
                   "QPrintDialog", ""},
        // sway brings a window the user clicks over the dialogs that stand
        // over it, and gives it the keyboard: the dialog comes back.
        DialogCase{"print_dialog_after_a_click_on_the_simulator", [](DialogsOverWindows& t) { t.startAndHandOver(); },
                   [](DialogsOverWindows& t) { t.shell->menus().action("FilePrint")->trigger(); }, simulator,
                   "QPrintDialog", "",
                   [](DialogsOverWindows& t, QDialog&) { t.simulatorView()->activateWindow(); }},
        DialogCase{"save_dialog_from_Save_jpeg",
                   [](DialogsOverWindows& t) {
                       t.realSaveDialog = true;
                       t.startAndHandOver();
                   },
                   [](DialogsOverWindows& t) { t.shell->menus().action("FileSavejpeg")->trigger(); }, simulator,
                   "QFileDialog", ""},
        DialogCase{"box_from_a_menu_command",
                   [](DialogsOverWindows& t) {
                       t.startWithBoxes();
                       t.pressSplash();
                   },
                   [](DialogsOverWindows& t) { t.shell->menus().action("HelpOnlineHelp")->trigger(); }, simulator,
                   "QMessageBox", "Unable to open the address \"https://www.quillmarsh.example/vantrel/help/\"."},
        DialogCase{"start_up_update_check_box_with_no_active_window",
                   [](DialogsOverWindows& t) {
                       writeFile(t.prefsPath, defaultsFile(false));
                       t.updates = [&t] { return std::make_unique<UnreachableUpdateList>(t); };
                       t.startWithBoxes();
                   },
                   [](DialogsOverWindows& t) {
                       pressAt(t.splashView()->content(), QPoint(5, 5));
                       settle();
                   },
                   simulator, "QMessageBox", std::string(kCouldNotConnectText), {}, true},
        // The splash's web-site line while no browser can start; the splash's
        // timer hands over to the simulator while the box is open.
        DialogCase{"box_whose_window_hides_as_the_splash_hands_over",
                   [](DialogsOverWindows& t) {
                       t.timers = &t.held;
                       t.startWithBoxes();
                   },
                   [](DialogsOverWindows& t) {
                       pressAt(t.splashView()->widget("StaticText3"), QPoint(5, 5));
                       settle();
                   },
                   simulator, "QMessageBox", "Unable to open the address \"https://www.quillmarsh.example/\".",
                   [](DialogsOverWindows& t, QDialog& box) {
                       const FormWindow* splash = t.splashView();
                       EXPECT_TRUE(splash && box.windowHandle()->transientParent() == splash->windowHandle())
                           << "the box first stands over the splash";
                       t.held.release();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
