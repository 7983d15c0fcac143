// Reads small text files in chunks, under a size cap, a line cap and a deadline.
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Closes the descriptor on every way out, exceptions included.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string DurationText(std::chrono::milliseconds wait) {
  if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " s";
  return std::to_string(wait.count()) + " ms";
}

// Waits until `fd` has bytes or its end to give; false when the deadline passed first.
bool WaitForInput(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd request{fd, POLLIN, 0};
    int ready = poll(&request, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // the read that follows reports the fault
  }
}

}  // namespace

std::string ByteCountText(size_t bytes) {
  if (bytes != 0 && bytes % (1024 * 1024) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes != 0 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

BoundedText::BoundedText(const TextLimits& limits, std::string name, std::string noun)
    : limits_(limits), name_(std::move(name)), noun_(std::move(noun)) {}

void BoundedText::Refuse(const std::string& what) const {
  throw TextFileError(name_ + ": " + what + ", not a " + noun_);
}

void BoundedText::RefuseLine() const {
  throw TextFileError(name_ + ":" + std::to_string(line_number_) + ": line longer than " +
                      ByteCountText(limits_.max_line_bytes) + ", not a " + noun_);
}

void BoundedText::Append(std::string_view chunk) {
  // The chunk is checked line by line as if appended, then appended at once: a whole machine's
  // dump has tens of thousands of lines.
  size_t size = text_.size();
  char last = text_.empty() ? '\0' : text_.back();
  std::string_view rest = chunk;
  while (!rest.empty()) {
    size_t newline = rest.find('\n');
    bool ends_line = newline != std::string_view::npos;
    size_t piece = ends_line ? newline + 1 : rest.size();
    size_t line_bytes = size - line_start_ + piece;
    if (ends_line) {
      --line_bytes;
      bool after_line_start = piece >= 2 || size > line_start_;
      if (after_line_start && (piece >= 2 ? rest[piece - 2] : last) == '\r') --line_bytes;
    }
    // Until its LF arrives, a line's last byte may be the CR of its end.
    if (line_bytes > limits_.max_line_bytes + (ends_line ? 0 : 1)) RefuseLine();
    if (size + piece > limits_.max_bytes) {
      Refuse("larger than " + ByteCountText(limits_.max_bytes));
    }
    size += piece;
    last = rest[piece - 1];
    rest.remove_prefix(piece);
    if (ends_line) {
      line_start_ = size;
      ++line_number_;
    }
  }
  text_.append(chunk);
}

void BoundedText::Reserve(size_t bytes) {
  text_.reserve(std::min(bytes, limits_.max_bytes));
}

std::string BoundedText::Finish() && {
  std::string_view last = std::string_view(text_).substr(line_start_);
  if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
  if (last.size() > limits_.max_line_bytes) RefuseLine();
  return std::move(text_);
}

std::string ReadBoundedTextFile(const std::string& path, const TextLimits& limits,
                                const std::string& noun) {
  // Non-blocking, so that a FIFO without a writer cannot hold up the open itself.
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) {
    const int error = errno;
    throw TextFileError(path + ": cannot open the " + noun + ": " + std::strerror(error), error);
  }
  struct stat info {};
  if (fstat(file.get(), &info) != 0) {
    const int error = errno;
    throw TextFileError(path + ": cannot read the " + noun + ": " + std::strerror(error), error);
  }
  if (S_ISDIR(info.st_mode)) throw TextFileError(path + ": is a folder, not a " + noun);
  // A regular file always ends; pipes, sockets and devices may not.
  bool may_never_end = !S_ISREG(info.st_mode);
  auto deadline = std::chrono::steady_clock::now() + limits.max_wait;

  BoundedText text(limits, path, noun);
  if (!may_never_end) text.Reserve(static_cast<size_t>(info.st_size));
  // On the heap and left unwritten: a frame this size is probed page by page against stack
  // clashes, all sixteen pages touched for a file of a few hundred bytes.
  constexpr size_t kChunk = 64 * 1024;
  const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (;;) {
    if (may_never_end && !WaitForInput(file.get(), deadline)) {
      throw TextFileError(path + ": no end of file within " + DurationText(limits.max_wait) +
                          ", not a " + noun);
    }
    ssize_t count = read(file.get(), buffer.get(), kChunk);
    if (count > 0) {
      text.Append(std::string_view(buffer.get(), static_cast<size_t>(count)));
    } else if (count == 0) {
      return std::move(text).Finish();
    } else if (errno != EINTR &&
               // A regular file that says "try again" is a device's sensor asleep, not a pipe
               // still to be written; waiting for it would spin.
               (!may_never_end || (errno != EAGAIN && errno != EWOULDBLOCK))) {
      const int error = errno;
      throw TextFileError(path + ": cannot read the " + noun + ": " + std::strerror(error), error);
    }
  }
}
