// Starts Vantrel: the terms window on a first run, the splash window, then
// the simulator; the preferences are written on the way out.
#include "platform/version.h"
#include "qtui/app_shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The preference file lives in ~/.config/Vantrel/.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(vantrel::kProgramVersion));
    vantrel::quitWhenNoWindowIsLeft();

    vantrel::AppShell shell;
    shell.start();
    const int status = app.exec();
    shell.close();
    return status;
}
