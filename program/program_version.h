// The program's version: what the Summary page's build line and --version show.
#pragma once

inline constexpr int kMajorVersion = 2;
inline constexpr int kBuildNumber = 108;
