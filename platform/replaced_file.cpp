// A file written beside its target and renamed into place.
#include "platform/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// "dir/name" -> "dir/", "name" -> "": the folder the temporary file must share with the
// target, since rename(2) only replaces within one file system.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
  throw FileWriteError("cannot write " + path + ": " + what + std::strerror(error));
}

mode_t NewFileMode() {
  // The umask can only be read by setting it; the report is single-threaded here.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The temporary file until it has become the target: removed on every other way out.
class PendingFile {
 public:
  explicit PendingFile(std::string name) : name_(std::move(name)) {}
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd_ >= 0) close(fd_);
    if (!renamed_) unlink(name_.c_str());
  }
  int& fd() { return fd_; }
  const std::string& name() const { return name_; }
  void Renamed() { renamed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

void ReplaceFile(const std::string& path, std::string_view contents) {
  if (path.empty() || path.back() == '/') {
    throw FileWriteError("cannot write \"" + path + "\": not a file name");
  }
  // Hidden and not ending in the target's extension, so that a collector reading "*.prom"
  // from the folder never picks it up half written.
  std::string pattern = FolderOf(path) + "." + NameOf(path) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) {
    int error = errno;
    std::string folder = FolderOf(path).empty() ? "." : FolderOf(path);
    Fail(path, "cannot create a file in " + folder + ": ", error);
  }
  PendingFile pending(name.data());
  pending.fd() = fd;

  if (fchmod(fd, NewFileMode()) != 0) Fail(path, "", errno);
  for (size_t written = 0; written < contents.size();) {
    ssize_t n = write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(path, "", errno);
    }
    written += static_cast<size_t>(n);
  }
  // Without the flush a crash soon after the rename may leave an empty target on some file
  // systems; a full disk may also only show here or at close.
  if (fsync(fd) != 0) Fail(path, "", errno);
  int closing = close(fd);
  pending.fd() = -1;
  if (closing != 0) Fail(path, "", errno);
  if (std::rename(pending.name().c_str(), path.c_str()) != 0) Fail(path, "", errno);
  pending.Renamed();
}
