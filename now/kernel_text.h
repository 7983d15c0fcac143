// The small kernel files under a root folder ("/" or a recorded machine's tree), each read whole
// within a bound and never blocking, its failure kept as the reason for a gap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "now/now_value.h"

// The reason for a failed read's errno: ENOENT is "not reported", EACCES "needs root", a
// device's ENODATA or EAGAIN "no answer".
NowGap GapOfError(int error, std::string file);

class KernelFiles {
 public:
  // `root` is the folder the kernel's /sys and /proc are found in.
  explicit KernelFiles(std::string root = "/");

  const std::string& root() const { return root_; }
  // The real path of a kernel file named as on the machine ("/sys/class/hwmon").
  std::string Path(std::string_view file) const;

  // The text whole; /proc/cpuinfo of a large machine takes `max_bytes` beyond the default.
  NowValue<std::string> Text(const std::string& file, size_t max_bytes = 64 * 1024) const;
  // The text without its blanks and line end at either side.
  NowValue<std::string> Word(const std::string& file) const;
  // One decimal integer, as ParseKernelInteger reads it.
  NowValue<int64_t> Integer(const std::string& file) const;
  // The names in a folder, sorted; empty where it is missing or unreadable.
  std::vector<std::string> List(const std::string& folder) const;
  // A folder's real place with its links followed, named as on the machine; nothing where it
  // is missing or lies outside the root.
  std::optional<std::string> RealFolder(const std::string& folder) const;

 private:
  std::string root_;
};
