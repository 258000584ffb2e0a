// Starts Vantrel: the terms window on a first run, the splash window, then
// the simulator; the preferences are written on the way out.
#include "platform/version.h"
#include "qtui/app_shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Read while `app` is destroyed, so it outlives it.
    int status = 0;
    QApplication app(argc, argv);
    vantrel::endProcessWithApplication(app, status);
    // The preference file lives in ~/.config/Vantrel/.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(vantrel::kProgramVersion));
    vantrel::quitWhenNoWindowIsLeft();

    vantrel::AppShell shell;
    shell.start();
    status = app.exec();
    shell.close();
    return status;
}
