// A recorded kernel tree copied to a temporary folder of its own, to be changed by a test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/dump_fixture.h"

class SysTree {
 public:
  // A copy of tests/data/sys-trees/<recorded>, or an empty tree.
  explicit SysTree(const std::string& recorded = "")
      : root_(std::filesystem::temp_directory_path() /
              ("halvane-now-" + std::to_string(getpid()) + "-" + std::to_string(count_++))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    if (!recorded.empty()) {
      std::filesystem::copy(TestDataPath("sys-trees/" + recorded), root_,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::copy_symlinks);
    }
  }
  ~SysTree() {
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  SysTree(const SysTree&) = delete;
  SysTree& operator=(const SysTree&) = delete;

  std::string root() const { return root_.string(); }
  std::filesystem::path Path(const std::string& file) const { return root_ / file.substr(1); }
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(Path(file).parent_path());
    std::ofstream(Path(file), std::ios::trunc) << text;
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path root_;
};
