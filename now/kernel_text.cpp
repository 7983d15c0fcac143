// Kernel files are read through the platform's bounded reader: a sysfs file that claims a size
// of 4096 bytes, a sensor that answers EAGAIN, a FIFO planted in a recorded tree all end in a
// gap, never in a wait.
#include "now/kernel_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "cpu/kernel_cpu_tree.h"
#include "platform/bounded_file.h"

namespace fs = std::filesystem;

NowGap GapOfError(int error, std::string file) {
  NowGapReason reason = NowGapReason::kUnreadable;
  switch (error) {
    case 0: reason = NowGapReason::kNotANumber; break;  // refused for what it holds
    case ENOENT:
    case ENOTDIR: reason = NowGapReason::kNotReported; break;
    case EACCES:
    case EPERM: reason = NowGapReason::kNeedsRoot; break;
    case ENODATA:
    case EAGAIN:
    case EIO:
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case ETIMEDOUT: reason = NowGapReason::kNoAnswer; break;
    default: break;
  }
  return NowGap{reason, std::move(file), error};
}

namespace {

constexpr std::string_view kCpuFolder = "/sys/devices/system/cpu/";
// A machine of 384 CPUs keeps about 420 files open; far below the usual limit of 1024.
constexpr size_t kMostKeptFiles = 640;

}  // namespace

KernelFiles::KernelFiles(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  if (root_ == "/") root_.clear();
  cpu_folder_ = open(Path(kCpuFolder).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

KernelFiles::~KernelFiles() {
  CloseKeptFiles();
  if (cpu_folder_ >= 0) close(cpu_folder_);
}

void KernelFiles::CloseKeptFiles() const {
  for (const auto& [file, fd] : kept_) close(fd);
  kept_.clear();
}

std::string KernelFiles::Path(std::string_view file) const { return root_ + std::string(file); }

NowValue<std::string> KernelFiles::Text(const std::string& file, size_t max_bytes,
                                        Keep keep) const {
  const std::string path = Path(file);
  // A sysfs attribute is at most a page, given whole by its first read: one open, one read and
  // one close, or one read from the start of a file kept open, where a refresh of a large
  // machine reads hundreds. A file that fills the buffer, or answers oddly, is read again by
  // the bounded reader, which judges it whole.
  std::array<char, 4096> buffer;
  auto whole = [&](ssize_t count) {
    return count > 0 && static_cast<size_t>(count) < buffer.size() &&
           static_cast<size_t>(count) <= max_bytes;
  };
  if (auto kept = kept_.find(file); kept != kept_.end()) {
    const ssize_t count = pread(kept->second, buffer.data(), buffer.size(), 0);
    if (whole(count))
      return NowValue<std::string>::Of(std::string(buffer.data(), static_cast<size_t>(count)), file);
    close(kept->second);
    kept_.erase(kept);
  }
  {
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const bool below_cpus = cpu_folder_ >= 0 && file.size() > kCpuFolder.size() &&
                            std::string_view(file).substr(0, kCpuFolder.size()) == kCpuFolder;
    const int fd = below_cpus ? openat(cpu_folder_, file.c_str() + kCpuFolder.size(), kFlags)
                              : open(path.c_str(), kFlags);
    if (fd < 0) return NowValue<std::string>::Missing(GapOfError(errno, file));
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    const int error = errno;
    if (whole(count) && keep == Keep::kOpen && kept_.size() < kMostKeptFiles) {
      kept_.emplace(file, fd);
    } else {
      close(fd);
    }
    if (count < 0 && error != EAGAIN && error != EINTR && error != EISDIR)
      return NowValue<std::string>::Missing(GapOfError(error, file));
    if (whole(count))
      return NowValue<std::string>::Of(std::string(buffer.data(), static_cast<size_t>(count)), file);
  }
  // No wait: a kernel file that is not a regular file is refused at once.
  const TextLimits limits{max_bytes, max_bytes, std::chrono::milliseconds(0)};
  try {
    return NowValue<std::string>::Of(ReadBoundedTextFile(path, limits, "kernel file"), file);
  } catch (const TextFileError& error) {
    return NowValue<std::string>::Missing(GapOfError(error.error(), file));
  }
}

NowValue<std::string> KernelFiles::Word(const std::string& file) const {
  NowValue<std::string> text = Text(file, 4096);
  if (!text) return text;
  std::string_view word = *text.figure;
  while (!word.empty() && (word.front() == ' ' || word.front() == '\t')) word.remove_prefix(1);
  while (!word.empty() && (word.back() == '\n' || word.back() == ' ' || word.back() == '\t'))
    word.remove_suffix(1);
  if (word.empty() || word.find('\n') != std::string_view::npos)
    return NowValue<std::string>::Missing(NowGapReason::kNotANumber, file);
  return NowValue<std::string>::Of(std::string(word), file);
}

NowValue<int64_t> KernelFiles::Integer(const std::string& file, Keep keep) const {
  NowValue<std::string> text = Text(file, 4096, keep);
  if (!text) return NowValue<int64_t>::Missing(text.gap);
  std::optional<int64_t> number = ParseKernelInteger(*text.figure);
  if (!number) return NowValue<int64_t>::Missing(NowGapReason::kNotANumber, file);
  return NowValue<int64_t>::Of(*number, file);
}

std::vector<std::string> KernelFiles::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(Path(folder), error);
  // A machine's sysfs folders hold a few hundred names; a planted folder of millions is cut.
  constexpr size_t kMostNames = 65536;
  for (; !error && entries != fs::directory_iterator() && names.size() < kMostNames;
       entries.increment(error)) {
    names.push_back(entries->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> KernelFiles::RealFolder(const std::string& folder) const {
  std::error_code error;
  const fs::path real = fs::canonical(Path(folder), error);
  if (error) return std::nullopt;
  const std::string text = real.string();
  if (root_.empty()) return text;
  const fs::path root = fs::canonical(root_, error);
  if (error) return std::nullopt;
  const std::string base = root.string();
  if (text == base) return "/";
  if (text.compare(0, base.size() + 1, base + "/") != 0) return std::nullopt;
  return text.substr(base.size());
}
