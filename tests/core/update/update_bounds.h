#pragma once
// The bounds the shipped update check keeps on a reply, written here as the
// product's own numbers rather than read from its defaults, so a changed
// default fails the tests and the fuzz target that check them.
#include <cstddef>

namespace vantrel::testing {

// A reply of more bytes than this ends its fetch with an error.
inline constexpr std::size_t kShippedReplyByteBound = 64 * 1024;
// A list of more entries than this is refused.
inline constexpr std::size_t kShippedListEntryBound = 1000;

} // namespace vantrel::testing
