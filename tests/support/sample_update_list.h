#pragma once
// An update list as a server sends it, for the update window's widget tests:
// three versions, one newer than this program, one with a description long
// enough to wrap over more than one line of the window.
#include "update/UpdateInfoClass.h"

#include <memory>

namespace vantrel::testing {

inline std::shared_ptr<UpdateInfoClass> sampleUpdateList()
{
    return std::make_shared<UpdateInfoClass>(
        parseUpdateList("====\r1.2.0\rhttp://h.example/120\rOld\r----\r"
                        "1.4.0 Spring\rhttp://h.example/140\rNew\rfeatures, and a description long enough to wrap "
                        "over more than one line of the window\r----\r1.3.3\rhttp://h.example/133\rCurrent\r"));
}

} // namespace vantrel::testing
