#pragma once
// The simulator window's own menu commands: "Print..." prints a picture of the
// window, "Save jpeg..." saves it as a JPEG file. Every other menu command is
// the application's.
#include "platform/services.h"

#include <memory>
#include <optional>
#include <string>

namespace vantrel {

class CBPLLDataWin;
class Form;
class MenuModel;

// A picture of a window, owned by the caller.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// The window's own rendering at its current size.
class WindowPictureService {
public:
    virtual ~WindowPictureService() = default;
    virtual std::unique_ptr<Picture> ScreenShot(Form& window) = 0;
};

// A modal save-file dialog; nothing when the user cancels.
class SaveFileDialogService {
public:
    virtual ~SaveFileDialogService() = default;
    virtual std::optional<std::string> askSaveFile(const std::string& prompt, const std::string& suggestedName,
                                                   const std::string& title) = 0;
};

// Writes a picture as JPEG under exactly the given name.
class PictureWriterService {
public:
    virtual ~PictureWriterService() = default;
    virtual bool writeJpeg(const Picture& picture, const std::string& path) = 0;
};

// The print dialog and one page.
class PrintService {
public:
    virtual ~PrintService() = default;
    // Shows the print dialog; false when the user cancelled.
    virtual bool choosePrinter() = 0;
    // Prints one page with the picture at the printable area's origin, one
    // design point per 1/72 inch; false when printing failed.
    virtual bool printPicture(const Picture& picture) = 0;
};

struct SimulatorMenuServices {
    SaveFileDialogService& saveDialog;
    WindowPictureService& pictures;
    PictureWriterService& writer;
    PrintService& printer;
    MessageService& messages;
};

// The one-button messages of a failed command.
inline constexpr const char* kSaveFailedMessage = "The picture could not be saved.";
inline constexpr const char* kPrintFailedMessage = "The picture could not be printed.";

// "Save jpeg...": the save dialog ("Enter a filename", "Vantrel Jpeg", "Save
// your file"), then the window's picture written as JPEG under the chosen
// name. Always false.
bool _FileSavejpeg_Action(CBPLLDataWin& window, SimulatorMenuServices& services);
// "Print...": the print dialog, then the window's picture on one page.
// Always false.
bool _FilePrint_Action(CBPLLDataWin& window, SimulatorMenuServices& services);

// Registers the window's two handlers on the menu bar, "FileSavejpeg" first,
// then "FilePrint". The window's handlers are dropped with
// MenuModel::removeWindowHandlers when it closes.
void AddMenuHandlers(CBPLLDataWin& window, MenuModel& bar, SimulatorMenuServices& services);

// The simulator window's menu-item accessors look items up by name in its
// menu bar; nullptr when the bar does not hold the name.
struct MenuItem;
MenuItem* menuItemOf(const CBPLLDataWin& window, const std::string& name);

} // namespace vantrel
