// The Qt message box and browser services.
#include "support/fake_messages.h"
#include "qtui/qt_services.h"
#include "support/child_test.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeMessages;

// Catches what QDesktopServices would hand to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class Browser : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QDesktopServices::setUrlHandler("javascript", &catcher, "open");
    }
    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    UrlCatcher catcher;
    FakeMessages messages;
};

TEST_F(Browser, OpensWebAddresses)
{
    QtBrowserService browser(&messages);
    browser.open("http://www.example.com/vantrel/help.html");
    browser.open("https://example.com/download?v=1.3.4");
    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(catcher.opened[0], QUrl("http://www.example.com/vantrel/help.html"));
    EXPECT_EQ(catcher.opened[1].host(), "example.com");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Browser, RefusesAddressesThatAreNotWebPagesAndSaysSo)
{
    QtBrowserService browser(&messages);
    const std::vector<std::string> refused = {
        "javascript:alert(1)", "file:///etc/passwd", "example.com/x", "", "http://", "mailto:a@example.com"};
    for (const auto& address : refused) {
        EXPECT_FALSE(QtBrowserService::acceptable(address)) << address;
        browser.open(address);
    }
    EXPECT_TRUE(catcher.opened.empty());
    ASSERT_EQ(messages.shown.size(), refused.size());
    EXPECT_NE(messages.shown[1].find("file:///etc/passwd"), std::string::npos);
}

TEST(MessageBox, ShowsTheTextModallyWithOneButton)
{
    QString seen;
    int buttons = -1;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        buttons = static_cast<int>(box->buttons().size());
        format = box->textFormat();
        box->buttons().first()->click();
    });
    QtMessageService service;
    service.show("BCD code out of range, unable to display states");
    EXPECT_EQ(seen, "BCD code out of range, unable to display states");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(format, Qt::PlainText);
}

// A window can go while its message is open (a timer or the update check
// closes it): the box stays until it is answered. Under Wayland the windows
// attached to a window are closed with it, so the box lets go of the window
// as soon as it hides. The steps run on timers owned by the test, so none
// can fire after it, whatever the box does.
TEST(MessageBox, OutlivesTheWindowThatAskedAndStandsOverIt)
{
    auto* asking = new QWidget;
    asking->setGeometry(100, 100, 400, 300);
    asking->show();
    QObject steps;
    QPointer<QMessageBox> box;
    bool noParent = false, overAsking = false, appModal = false, detached = false, outlived = false;
    QTimer::singleShot(0, &steps, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(box.isNull());
        noParent = box->parentWidget() == nullptr;
        overAsking = box->windowHandle() && box->windowHandle()->transientParent() == asking->windowHandle();
        appModal = box->windowModality() == Qt::ApplicationModal;
        // The window goes as the host lets a view go: hidden, then deleted.
        asking->hide();
        detached = box->windowHandle()->transientParent() == nullptr;
        delete asking;
        QTimer::singleShot(50, &steps, [&] {
            outlived = box && box->isVisible();
            if (box)
                box->buttons().first()->click();
        });
    });
    QtMessageService service(asking);
    service.show("Update check failed, could not connect to host.");
    EXPECT_TRUE(noParent);
    EXPECT_TRUE(overAsking);
    EXPECT_TRUE(appModal);
    EXPECT_TRUE(detached) << "the box still hangs on the window that went";
    EXPECT_TRUE(outlived) << "the box went with the window";
}

// The box keeps to its size, and where Qt draws the title bar (weston) it
// offers maximise too. The compositor then sets the size, and a size it
// refuses ends the process: the box is maximised in a process of its own.
constexpr const char* kMaximiseBoxVariable = "VANTREL_TEST_MAXIMISE_BOX";

TEST(MessageBox, MaximisedLeavesTheProgramRunning)
{
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(kMaximiseBoxVariable), QStringLiteral("1"));
    testing::ChildTest child("MessageBox.DISABLED_MaximisedAndBack", handOver);
    ASSERT_TRUE(child.ended(60000)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

TEST(MessageBox, DISABLED_MaximisedAndBack)
{
    if (testing::fromParent(kMaximiseBoxVariable).isEmpty())
        GTEST_SKIP() << "runs as the child of MessageBox.MaximisedLeavesTheProgramRunning";
    QObject steps;
    QSize fixed;
    bool maximised = false, back = false;
    QTimer::singleShot(0, &steps, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(testing::waitExposed(box));
        fixed = box->size();
        testing::pressMaximise(box);
        maximised = testing::waitFor([&] { return box->isMaximized(); });
        // A frame drawn in the new state reaches the compositor.
        box->update();
        testing::pump(300);
        testing::pressMaximise(box);
        back = testing::waitFor([&] { return !box->isMaximized() && box->size() == fixed; });
        testing::pump(300);
        EXPECT_EQ(box->minimumSize(), fixed);
        EXPECT_EQ(box->maximumSize(), fixed);
        box->buttons().first()->click();
    });
    QtMessageService service;
    service.show("Update check failed, could not connect to host.");
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(back) << "a box of " << ::testing::PrintToString(fixed);
}

} // namespace
} // namespace vantrel

#include "qt_services_test.moc"
