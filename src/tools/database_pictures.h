#pragma once
// The pinout drawings shipped with the application, one accessor per file.
// In the core a picture is its file name: the canvas shows the picture of
// that name, and the Qt picture service loads it once, keeps it for the whole
// run (a file that fails to load is tried again next time) and draws its
// white as transparent.
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

std::string LC7130pinout();
std::string LC7120pinout();
std::string LC7131353637pinout();
std::string MB8719pinout();
std::string MC145106Ppinout();
std::string PLL01Apinout();
std::string PLL02Apinout();
std::string SM5104pinout();
std::string SM5107pinout();
std::string TC91069119pinout();
std::string TC9109Ppinout();
std::string uPD858pinout();
std::string uPD861pinout();
std::string uPD2814pinout();
std::string uPD2824pinout();

// The fifteen file names, in the order of the accessors above.
const std::vector<std::string>& pinoutPictureFiles();
// Whether a picture name is one of the pinout drawings (drawn with white as
// transparent).
bool isPinoutPicture(std::string_view fileName);

} // namespace vantrel
