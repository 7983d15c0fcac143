// The small kernel files under a root folder ("/" or a recorded machine's tree), each read whole
// within a bound and never blocking, its failure kept as the reason for a gap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "now/now_value.h"

// The reason for a failed read's errno: ENOENT is "not reported", EACCES "needs root", a
// device's ENODATA or EAGAIN "no answer".
NowGap GapOfError(int error, std::string file);

class KernelFiles {
 public:
  // `root` is the folder the kernel's /sys and /proc are found in.
  explicit KernelFiles(std::string root = "/");
  ~KernelFiles();
  KernelFiles(const KernelFiles&) = delete;
  KernelFiles& operator=(const KernelFiles&) = delete;

  const std::string& root() const { return root_; }
  // The real path of a kernel file named as on the machine ("/sys/class/hwmon").
  std::string Path(std::string_view file) const;

  // Whether to keep a file open for the next reading: a sysfs file read again from its start
  // gives its figure anew, one system call in place of three.
  enum class Keep : bool { kClose, kOpen };

  // The text whole; /proc/cpuinfo of a large machine takes `max_bytes` beyond the default.
  NowValue<std::string> Text(const std::string& file, size_t max_bytes = 64 * 1024,
                             Keep keep = Keep::kClose) const;
  // The text without its blanks and line end at either side.
  NowValue<std::string> Word(const std::string& file) const;
  // One decimal integer, as ParseKernelInteger reads it.
  NowValue<int64_t> Integer(const std::string& file, Keep keep = Keep::kClose) const;
  // Closes the files kept open, when the machine may have been set up anew (a CPU gone, a
  // driver reloaded): each is opened again by name.
  void CloseKeptFiles() const;
  // The names in a folder, sorted; empty where it is missing or unreadable.
  std::vector<std::string> List(const std::string& folder) const;
  // A folder's real place with its links followed, named as on the machine; nothing where it
  // is missing or lies outside the root.
  std::optional<std::string> RealFolder(const std::string& folder) const;

 private:
  std::string root_;
  // The CPUs' folder held open: hundreds of files a reading opens below it are found from
  // there rather than from the root each time.
  int cpu_folder_ = -1;
  // Not shared between threads, as its reader is not.
  mutable std::unordered_map<std::string, int> kept_;
};
