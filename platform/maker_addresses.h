// Addresses of the program's maker: the update hosts, reached with plain HTTP on the default port,
// and the support mailbox.
#pragma once

#include <string_view>

// `.example` is reserved and never resolves on the public internet; tests map
// both host names to a loopback server through the HTTP client's base address.
inline constexpr std::string_view kVersionHost = "update.halvane.example";
inline constexpr std::string_view kDownloadHost = "download.halvane.example";
inline constexpr std::string_view kSupportMailbox = "support@halvane.example";
