#include "tools/database_pictures.h"

#include "tools/PLLdataBaseWin.h"

#include <algorithm>
#include <string_view>

namespace vantrel {

std::string LC7130pinout() { return "LC7130pinout.gif"; }
std::string LC7120pinout() { return "LC7120pinout.gif"; }
std::string LC7131353637pinout() { return "LC7131-35-36-37pinout.gif"; }
std::string MB8719pinout() { return "MB8719pinout.gif"; }
std::string MC145106Ppinout() { return "MC145106Ppinout.gif"; }
std::string PLL01Apinout() { return "PLL01Apinout.gif"; }
std::string PLL02Apinout() { return "PLL02Apinout.gif"; }
std::string SM5104pinout() { return "SM5104pinout.gif"; }
std::string SM5107pinout() { return "SM5107pinout.gif"; }
std::string TC91069119pinout() { return "TC9106-9119pinout.gif"; }
std::string TC9109Ppinout() { return "TC9109Ppinout.gif"; }
std::string uPD858pinout() { return "uPD858pinout.gif"; }
std::string uPD861pinout() { return "uPD861pinout.gif"; }
std::string uPD2814pinout() { return "uPD2814pinout.gif"; }
std::string uPD2824pinout() { return "uPD2824pinout.gif"; }

const std::vector<std::string>& pinoutPictureFiles()
{
    static const std::vector<std::string> files{
        LC7130pinout(),  LC7120pinout(),     LC7131353637pinout(), MB8719pinout(),  MC145106Ppinout(),
        PLL01Apinout(),  PLL02Apinout(),     SM5104pinout(),       SM5107pinout(),  TC91069119pinout(),
        TC9109Ppinout(), uPD858pinout(),     uPD861pinout(),       uPD2814pinout(), uPD2824pinout(),
    };
    return files;
}

bool isPinoutPicture(std::string_view fileName)
{
    const auto& files = pinoutPictureFiles();
    return std::find(files.begin(), files.end(), fileName) != files.end();
}

namespace {

struct ChipPicture {
    std::string_view chip;
    std::string (*picture)();
};

// Chips that share a pin layout share its drawing. The picture does not
// follow from the start of a chip's name ("MB8733" is not an "MB8719",
// "MN6040" and "MN6040A" differ), so every chip is listed, in popup order.
constexpr ChipPicture kChipPictures[] = {
    {"Cobra 25LTD", TC91069119pinout},
    {"Cobra 29LTD", uPD2814pinout},
    {"HD42853", uPD2814pinout},
    {"KM5624", uPD2814pinout},
    {"LC7120", LC7120pinout},
    {"LC7130", LC7130pinout},
    {"LC7131", LC7131353637pinout},
    {"LC7135", LC7131353637pinout},
    {"LC7136", LC7131353637pinout},
    {"LC7137", LC7131353637pinout},
    {"MB8719", MB8719pinout},
    {"MB8733", TC9109Ppinout},
    {"MB8734", MB8719pinout},
    {"MC145104", SM5104pinout},
    {"MC145106", MC145106Ppinout},
    {"MC145107", SM5107pinout},
    {"MC145109", PLL02Apinout},
    {"MM55104", SM5104pinout},
    {"MM55106", MC145106Ppinout},
    {"MM55107", SM5107pinout},
    {"MM55116", MC145106Ppinout},
    {"MM55126", MC145106Ppinout},
    {"MN6040", PLL02Apinout},
    {"MN6040A", SM5104pinout},
    {"PLL01A", PLL01Apinout},
    {"PLL02A", PLL02Apinout},
    {"RCI8719", MB8719pinout},
    {"RCI145106", MC145106Ppinout},
    {"SM5104", SM5104pinout},
    {"SM5107", SM5107pinout},
    {"SM5109", PLL02Apinout},
    {"SM5126A", TC9109Ppinout},
    {"SM5126B", TC91069119pinout},
    {"TC9100P", PLL02Apinout},
    {"TC9106", TC91069119pinout},
    {"TC9109P", TC9109Ppinout},
    {"TC9119", TC91069119pinout},
    {"UPD2814", uPD2814pinout},
    {"UPD2816", uPD2814pinout},
    {"uPD2824", uPD2824pinout},
    {"uPD858", uPD858pinout},
    {"uPD861", uPD861pinout},
};

} // namespace

void PLLdataBaseWin::SelectPLLpinoutPic()
{
    Canvas1().setVisible(true);
    const std::string chip = PopupMenu1().text();
    if (chip == "Choose a PLL type...") {
        // The old backdrop stays on the hidden canvas; the next chip replaces it.
        Canvas1().setVisible(false);
        return;
    }
    for (const auto& row : kChipPictures) {
        if (row.chip == chip) {
            // Set without a test: a drawing that fails to load leaves the
            // canvas empty rather than showing the previous chip's drawing.
            Canvas1().setBackdrop(row.picture());
            return;
        }
    }
}

} // namespace vantrel
