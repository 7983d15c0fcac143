// Reading a small text file whole when its size, its lines and even its end cannot be trusted.
#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

struct TextLimits {
  size_t max_bytes = 0;
  // Bytes of one line without its end (LF or CR LF).
  size_t max_line_bytes = 0;
  // How long a pipe or device may take to reach its end; regular files need no wait.
  std::chrono::milliseconds max_wait{0};
};

// A file refused or unreadable; the message names the file and, for an
// overlong line, the line.
class TextFileError : public std::runtime_error {
 public:
  explicit TextFileError(const std::string& what, int error = 0)
      : std::runtime_error(what), error_(error) {}
  // The errno of a failed open or read (EACCES, ENODATA, ...); 0 where the file was refused for
  // what it holds.
  int error() const { return error_; }

 private:
  int error_;
};

// Text gathered chunk by chunk that refuses the chunk taking it over a limit,
// so a hostile file costs no more memory than the limits allow.
class BoundedText {
 public:
  // `name` and `noun` make the messages: "dump.txt:3: line longer than 4 KiB
  // for a CPUID dump".
  BoundedText(const TextLimits& limits, std::string name, std::string noun);

  void Append(std::string_view chunk);
  // Room for a text of about that size, within the limit, so a large one is not copied as it
  // grows.
  void Reserve(size_t bytes);
  // The whole text, once its end is known; checks the last line.
  std::string Finish() &&;

 private:
  [[noreturn]] void Refuse(const std::string& what) const;
  [[noreturn]] void RefuseLine() const;

  TextLimits limits_;
  std::string name_;
  std::string noun_;
  std::string text_;
  size_t line_start_ = 0;
  int line_number_ = 1;
};

// The file at `path` read whole within `limits`, from the file name alone (it
// may be a FIFO, a device or /dev/stdin). Throws TextFileError.
std::string ReadBoundedTextFile(const std::string& path, const TextLimits& limits,
                                const std::string& noun);

// "1 MiB", "4 KiB", "300 bytes".
std::string ByteCountText(size_t bytes);
