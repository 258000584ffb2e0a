// Feeds arbitrary server replies to the update-list road: framing, the
// declared length of the body, the conversion of the received bytes, block parsing, version values and the
// download-address check.
#include "update/UpdateInfoClass.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantrel;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DeclaredLength declared = declaredLength(bytes);
    require(!declared.headerComplete || (declared.headerBytes >= 5 && declared.headerBytes <= size));
    require(declared.state == DeclaredLength::State::Declared || declared.bodyBytes == 0);
    const std::string text = bytesToUtf8(bytes);
    require(bytesToUtf8(text) == text); // the conversion gives valid text
    const std::string_view list = listText(text);
    require(list.find(kReplySeparator) == std::string_view::npos);

    const UpdateInfoClass info = parseUpdateList(list);
    require(info.OS.size() == info.newurl.size() && info.OS.size() == info.Updateinfo.size());
    require(info.OS[0].empty() && info.newurl[0].empty() && info.Updateinfo[0].empty());
    require(static_cast<std::size_t>(info.lastIndex()) == blockCount(list));

    const std::int64_t newest = newestVersionValue(info);
    require(newest >= 0);
    for (std::size_t i = 1; i < info.OS.size(); ++i) {
        require(info.OS[i].find('\r') == std::string::npos);
        require(info.newurl[i].find('\r') == std::string::npos);
        require(versionValue(versionWord(info.OS[i])) <= newest);
        (void)isWebAddress(info.newurl[i]);
    }
    (void)versionValue(bytes);
    return 0;
}
