/*
 * Carries out the window's two own menu commands and registers them on a menu bar. Each command
 * takes a picture of the window, then either saves it as a JPEG file or prints it. Each command
 * first shows its dialog, and reports a failed picture, write or print through the message
 * service.
 */
#include "simulator/menu_commands.h"

#include "form/menu.h"
#include "simulator/CBPLLDataWin.h"

namespace vantrel {

bool _FileSavejpeg_Action(CBPLLDataWin& window, SimulatorMenuServices& services)
{
    const auto path = services.saveDialog.askSaveFile("Enter a filename", "Vantrel Jpeg", "Save your file");
    // A cancelled dialog or an empty name ends the command with no message.
    if (!path || path->empty())
        return false;
    // The picture is taken only once the dialog is gone.
    auto picture = services.pictures.ScreenShot(window);
    if (!picture || !services.writer.writeJpeg(*picture, *path))
        services.messages.show(kSaveFailedMessage);
    return false;
}

bool _FilePrint_Action(CBPLLDataWin& window, SimulatorMenuServices& services)
{
    if (!services.printer.choosePrinter())
        return false;
    auto picture = services.pictures.ScreenShot(window);
    if (!picture || !services.printer.printPicture(*picture))
        services.messages.show(kPrintFailedMessage);
    return false;
}

void AddMenuHandlers(CBPLLDataWin& window, MenuModel& bar, SimulatorMenuServices& services)
{
    // The handlers hold plain pointers, so the window and the services must outlive their
    // registration on the bar.
    CBPLLDataWin* w = &window;
    SimulatorMenuServices* s = &services;
    bar.addWindowHandler(w, "FileSavejpeg", [w, s] { return _FileSavejpeg_Action(*w, *s); });
    bar.addWindowHandler(w, "FilePrint", [w, s] { return _FilePrint_Action(*w, *s); });
}

MenuItem* menuItemOf(const CBPLLDataWin& window, const std::string& name)
{
    // With no bar, every name yields nullptr.
    auto* bar = window.menuBar();
    return bar ? bar->find(name) : nullptr;
}

} // namespace vantrel
