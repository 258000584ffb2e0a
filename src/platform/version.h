#pragma once
// The program's one version value and the application's version data.

namespace vantrel {

inline constexpr const char* kProgramVersion = "1.3.3";
inline constexpr const char* kLongVersion = "Vorlex's Vantrel 1.3.3";
inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 3;
inline constexpr int kBugVersion = 3;
// Shown by the splash and About windows.
inline constexpr const char* kCopyrightLine = "Copyright (c) Quillmarsh. All rights reserved.";

} // namespace vantrel
