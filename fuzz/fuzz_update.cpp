// Feeds arbitrary server replies to the update-list road: framing, the
// status line, the declared length of the body, the conversion of the
// received bytes, block parsing, version values and the download-address check.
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
    require(!bytes.starts_with("HTTP/") || headerEnded(bytes) == declared.headerComplete);
    for (const bool whole : {false, true}) {
        const ReplyStatus status = replyStatus(bytes, whole);
        require(status.state == ReplyStatus::State::Code ? status.code >= 100 && status.code <= 999 : status.code == 0);
        require(!whole || status.state != ReplyStatus::State::Incomplete);
    }
    // What part of a reply already tells about its status, the rest never changes.
    const ReplyStatus early = replyStatus(bytes.substr(0, size / 2), false);
    if (early.state != ReplyStatus::State::Incomplete) {
        const ReplyStatus later = replyStatus(bytes, false);
        require(later.state == early.state && later.code == early.code);
    }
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
