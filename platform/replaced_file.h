// Writing a file whole or not at all: readers of the target see the old contents or the new.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The file could not be written; the message names it and says why. The target is as it was.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `contents` to a hidden file beside `path`, flushes it to the disk and renames it over
// `path` in one step; on any failure removes it and throws FileWriteError. The new file gets
// the mode a newly created one would (0666 less the umask), so a collector running as another
// user can read it.
void ReplaceFile(const std::string& path, std::string_view contents);
