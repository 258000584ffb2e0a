#pragma once
// The fixed web addresses the menu commands and the link labels open.
#include <string_view>

namespace vantrel {

struct WebPage {
    std::string_view item;    // the menu item that opens it
    std::string_view address; // absolute address
};

// The maker's home page: the web-site line of the splash and About windows.
inline constexpr std::string_view kHomePage = "https://www.quillmarsh.example/";

inline constexpr WebPage kWebPages[] = {
    {"WebGotoTheTunerhauswebsite", "https://www.quillmarsh.example/vantrel/"},
    {"HelpOnlineHelp", "https://www.quillmarsh.example/vantrel/help/"},
    {"WebDonate5", "https://www.quillmarsh.example/vantrel/donate/"},
    {"TunerhausBrowseComponentDatabase", "https://www.tunerhaus.example/components/"},
    {"TunerhausBrowseModificationsSection", "https://www.tunerhaus.example/modifications/"},
    {"TunerhausBrowseAlignmentsSection", "https://www.tunerhaus.example/alignments/"},
    {"TunerhausTunerhausForum", "https://www.tunerhaus.example/forum/"},
    {"WebTheVorlexWebsite", "https://www.vorlex.example/"},
    {"WebTheVorlexonYouTube", "https://video.vorlex.example/channel/"},
};

// The address of a web-page item, empty when the item opens none.
constexpr std::string_view webPageFor(std::string_view item)
{
    for (const auto& p : kWebPages)
        if (p.item == item)
            return p.address;
    return {};
}

} // namespace vantrel
