/*
 * Fakes for the simulator menu's save dialog, window picture, jpeg writer, printer and message
 * services, each recording what it was asked and answering with a field a test sets.
 * FakeSimulatorMenu owns one of each and hands them together as a SimulatorMenuServices.
 */
#pragma once
// The services of the simulator window's "Print..." and "Save jpeg..."
// commands, each recording what it was asked and failing on request.
#include "form/form.h"
#include "simulator/menu_commands.h"
#include "support/fake_messages.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::testing {

struct FakePicture : Picture {
    int w, h;
    FakePicture(int width, int height) : w(width), h(height) {}
    int width() const override { return w; }
    int height() const override { return h; }
};

// Answers with `answer` (nothing: cancelled).
struct FakeSaveDialog : SaveFileDialogService {
    std::optional<std::string> answer;
    // Each ask is joined with '|': prompt "Save", name "a.jpg" and title "T" give "Save|a.jpg|T".
    std::vector<std::string> asked; // prompt|name|title
    std::optional<std::string> askSaveFile(const std::string& prompt, const std::string& name,
                                           const std::string& title) override
    {
        asked.push_back(prompt + "|" + name + "|" + title);
        return answer;
    }
};

struct FakeSimulatorMenu {
    FakeSaveDialog dialog;
    struct Pictures : WindowPictureService {
        std::vector<Form*> taken;
        bool fail = false;
        // The window is recorded before `fail` is checked, so `taken` counts failed shots too.
        std::unique_ptr<Picture> ScreenShot(Form& window) override
        {
            taken.push_back(&window);
            if (fail)
                return nullptr;
            // The picture takes the window's width and height, so `printed` shows the size of the
            // window that was shot.
            return std::make_unique<FakePicture>(window.width(), window.height());
        }
    } pictures;
    struct Writer : PictureWriterService {
        std::vector<std::string> paths;
        bool ok = true;
        bool writeJpeg(const Picture&, const std::string& path) override
        {
            paths.push_back(path);
            return ok;
        }
    } writer;
    struct Printer : PrintService {
        bool accept = true;
        bool ok = true;
        int dialogs = 0;
        std::vector<std::pair<int, int>> printed;
        bool choosePrinter() override
        {
            ++dialogs;
            return accept;
        }
        bool printPicture(const Picture& p) override
        {
            printed.emplace_back(p.width(), p.height());
            return ok;
        }
    } printer;
    FakeMessages messages;
    // Declared last because members are initialised in declaration order, so every fake exists
    // before `services` is built from it.
    SimulatorMenuServices services{dialog, pictures, writer, printer, messages};
};

} // namespace vantrel::testing
