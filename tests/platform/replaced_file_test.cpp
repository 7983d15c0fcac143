// A replaced file: the new contents whole, or the old ones and a message, never anything between.
#include "platform/replaced_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ReplacedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("halvane-replaced-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = (dir_ / "halvane.prom").string();
    std::ofstream(target_) << "old\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Contents() const {
    std::ifstream file(target_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Whatever the outcome, the folder holds the target and nothing else.
  void ExpectOnlyTheTarget() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"halvane.prom"});
  }
  // The message of the refusal, or "" when the write went through.
  static std::string Refusal(const std::string& path, std::string_view contents) {
    try {
      ReplaceFile(path, contents);
      return "";
    } catch (const FileWriteError& error) {
      return error.what();
    }
  }

  fs::path dir_;
  std::string target_;
};

TEST_F(ReplacedFile, NewContentsReplaceTheOldWithTheModeOfANewFile) {
  mode_t mask = umask(022);
  EXPECT_EQ(Refusal(target_, "new\n"), "");
  umask(mask);
  EXPECT_EQ(Contents(), "new\n");
  struct stat info {};
  ASSERT_EQ(stat(target_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ExpectOnlyTheTarget();
}

TEST_F(ReplacedFile, AFailureLeavesTheOldFileAndNamesTheCause) {
  struct Case {
    std::string path;
    std::string message;
  };
  fs::create_directories(dir_ / "folder");
  const Case cases[] = {
      {(dir_ / "absent" / "halvane.prom").string(),
       "cannot create a file in " + (dir_ / "absent").string() + "/: No such file or directory"},
      {(dir_ / "folder").string(), "folder: Is a directory"},
      {(dir_ / "folder").string() + "/", "not a file name"},
      {"/proc/halvane.prom", "cannot create a file in /proc/"},
  };
  for (const Case& c : cases) {
    std::string message = Refusal(c.path, "new\n");
    EXPECT_EQ(message.rfind("cannot write ", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  fs::remove(dir_ / "folder");
  EXPECT_EQ(Contents(), "old\n");
  ExpectOnlyTheTarget();
}

// A disk that fills while the file is written, as the kernel's file-size limit makes it fail.
TEST_F(ReplacedFile, ADiskFillingUpLeavesTheOldFile) {
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message = Refusal(target_, std::string(64 * 1024, 'x'));
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, old_handler);
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  EXPECT_EQ(Contents(), "old\n");
  ExpectOnlyTheTarget();
}

}  // namespace
