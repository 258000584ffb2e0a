#pragma once
// Fakes of the application's services for the core tests.
#include "app/prefs.h"
#include "app/services.h"
#include "form/form.h"
#include "simulator/menu_commands.h"
#include "support/fake_timers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::testing_fakes {

using vantrel::testing::FakeTimers;

// A byte string from character codes, for the field codec's examples.
inline std::string bytes(std::initializer_list<int> codes)
{
    // Each code becomes one char, so 255 gives the byte 0xFF.
    std::string s;
    for (int c : codes)
        s.push_back(static_cast<char>(c));
    return s;
}

struct FakeMessages : MessageService {
    std::vector<std::string> shown;
    void show(const std::string& text) override { shown.push_back(text); }
};

struct FakeBrowser : BrowserService {
    std::vector<std::string> opened;
    void open(const std::string& address) override { opened.push_back(address); }
};

struct FakeExit : ExitService {
    std::vector<int> statuses;
    void quit(int status) override { statuses.push_back(status); }
};

struct FakeUpdate : UpdateCheck {
    int* checks;
    // The counter belongs to the test and must outlive this fake. Each check adds one to it.
    explicit FakeUpdate(int* counter) : checks(counter) {}
    void CheckForUpdate(bool force) override
    {
        // Any check made without force fails the running test.
        EXPECT_TRUE(force);
        ++*checks;
    }
};

struct FakeHost : WindowHost {
    std::vector<Form*> shownOrder;
    std::vector<std::unique_ptr<Form>> retired;
    // The form last shown. Retiring that form clears it, while retiring any other form leaves it.
    Form* front = nullptr;
    int repaints = 0;
    std::string repaintedText;
    void show(Form& form) override
    {
        shownOrder.push_back(&form);
        front = &form;
    }
    void retire(std::unique_ptr<Form> form) override
    {
        if (front == form.get())
            front = nullptr;
        retired.push_back(std::move(form));
    }
    Form* frontmost() const override { return front; }
    // Counts every repaint, but only a Label updates repaintedText.
    void repaintNow(Control& control) override
    {
        ++repaints;
        if (auto* label = dynamic_cast<Label*>(&control))
            repaintedText = label->text();
    }
};

// An in-memory preference file.
struct MemoryPrefsFile : PrefsFile {
    // No value means no file at all, while an empty string is a file with nothing in it.
    std::optional<std::string> content;
    bool failWrites = false;
    int writes = 0;
    bool exists() const override { return content.has_value(); }
    std::optional<std::string> readAll(std::size_t maxBytes) const override
    {
        // A missing file and one larger than maxBytes both read as nothing.
        if (!content || content->size() > maxBytes)
            return std::nullopt;
        return content;
    }
    bool writeAll(const std::string& bytes) override
    {
        // Counted before the failure check, so refused writes still show in writes while content
        // stays untouched.
        ++writes;
        if (failWrites)
            return false;
        content = bytes;
        return true;
    }
};

struct FakePicture : Picture {
    int w, h;
    FakePicture(int width, int height) : w(width), h(height) {}
    int width() const override { return w; }
    int height() const override { return h; }
};

struct FakeSimulatorMenu {
    struct Dialog : SaveFileDialogService {
        std::optional<std::string> answer;
        // Each entry joins the three arguments with '|'.
        std::vector<std::string> asked; // prompt|name|title
        std::optional<std::string> askSaveFile(const std::string& prompt, const std::string& name,
                                               const std::string& title) override
        {
            asked.push_back(prompt + "|" + name + "|" + title);
            return answer;
        }
    } dialog;
    struct Pictures : WindowPictureService {
        std::vector<Form*> taken;
        bool fail = false;
        // Every window is recorded, even when fail makes the shot return nullptr. Otherwise the
        // picture takes the window's size.
        std::unique_ptr<Picture> ScreenShot(Form& window) override
        {
            taken.push_back(&window);
            if (fail)
                return nullptr;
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
        // Records the size of each picture sent, then returns ok.
        bool printPicture(const Picture& p) override
        {
            printed.emplace_back(p.width(), p.height());
            return ok;
        }
    } printer;
    FakeMessages messages;
    // Declared after the fakes it refers to, so they are constructed before it.
    SimulatorMenuServices services{dialog, pictures, writer, printer, messages};
};

} // namespace vantrel::testing_fakes
