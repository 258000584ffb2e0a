// Runs GoogleTest inside a QApplication. The widgets draw offscreen unless
// VANTREL_TEST_PLATFORM names another Qt platform (the test command runs
// them again as clients of a Wayland compositor); a QT_QPA_PLATFORM that a
// desktop session exports never puts test windows on the user's screen.
#include "support/start_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    vantrel::testing::noteStartEnvironment();
    const QByteArray platform = qgetenv("VANTREL_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel");
    QApplication::setApplicationName("Vantrel");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
