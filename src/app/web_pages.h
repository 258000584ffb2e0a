#pragma once
// The web address the splash and About windows' link labels open; the menu
// commands' addresses stand in the menu table (app/menu_table.cpp).
#include <string_view>

namespace vantrel {

// The maker's home page: the web-site line of the splash and About windows.
inline constexpr std::string_view kHomePage = "https://www.quillmarsh.example/";

} // namespace vantrel
