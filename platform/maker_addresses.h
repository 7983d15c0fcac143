// Addresses of the program's maker: the update hosts, reached over verified HTTPS on the default
// port and the only hosts the HTTP client fetches from, and the support mailbox.
#pragma once

#include <string_view>

// `.example` is reserved and never resolves on the public internet; tests map
// both host names to a loopback server, and its certificate authority, through
// the HTTP client's loopback hosts.
inline constexpr std::string_view kVersionHost = "update.halvane.example";
inline constexpr std::string_view kDownloadHost = "download.halvane.example";
inline constexpr std::string_view kSupportMailbox = "support@halvane.example";
