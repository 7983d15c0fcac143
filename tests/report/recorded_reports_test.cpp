// The report of every recorded processor, as text and as JSON, stays what it was.
#include <gtest/gtest.h>

#ifdef HALVANE_REPORT_BIN

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/console_run.h"
#include "support/dump_fixture.h"
#include "support/report_output.h"

namespace {

namespace fs = std::filesystem;

// Every report whole, packed: the text, the window's controls and the named facts of each
// dump, about 7 MB as files and 60 KB as xz. A change shows as a diff of the report it touched.
// To record anew after a deliberate change: HALVANE_RECORD_REPORTS=1 ctest -R RecordedReports
const char* const kArchive = "../report/expected/recorded-reports.tar.xz";
const std::vector<std::string> kClock = {"--clock-mhz", "3000"};
// How much of one report's diff a failure shows.
constexpr size_t kDiffLines = 60;

// The controls, byte for byte as they always were, and the named facts after them.
struct JsonParts {
  std::string controls, facts;
};

JsonParts SplitJson(const std::string& json) {
  const std::string facts_start = "\n  },\n  \"facts\": {\n";
  const size_t at = json.find(facts_start);
  if (at == std::string::npos) return {json, ""};
  return {json.substr(0, at) + "\n  }\n}\n", json.substr(at + 5)};
}

// Each dump's three reports under the names the archive holds them by.
std::map<std::string, std::string> CurrentReports(const std::vector<std::string>& dumps) {
  std::map<std::string, std::string> reports;
  for (const std::string& dump : dumps) {
    std::vector<std::string> arguments = {"--cpuid-dump", TestDataPath(dump)};
    arguments.insert(arguments.end(), kClock.begin(), kClock.end());
    std::vector<std::string> json_arguments = {"--json"};
    json_arguments.insert(json_arguments.end(), arguments.begin(), arguments.end());
    const ConsoleRun json = RunFromConsole(HALVANE_REPORT_BIN, json_arguments);
    const ConsoleRun text = RunFromConsole(HALVANE_REPORT_BIN, arguments);
    EXPECT_EQ(json.exit_code, 0) << dump << json.err;
    EXPECT_EQ(text.exit_code, 0) << dump << text.err;
    const JsonParts parts = SplitJson(json.out);
    EXPECT_FALSE(parts.facts.empty()) << dump << ": no facts";
    reports[dump + ".json"] = parts.controls;
    reports[dump + ".facts"] = parts.facts;
    reports[dump + ".text"] = text.out;
  }
  return reports;
}

class RecordedReports : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("halvane-recorded-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "recorded");
    fs::create_directories(folder_ / "found");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // The same archive for the same reports: names sorted, no owners or times.
  void Record(const std::map<std::string, std::string>& reports) {
    for (const auto& [name, text] : reports) Write(folder_ / "found" / name, text);
    const ConsoleRun tar = RunFromConsole(
        "/usr/bin/tar", {"--sort=name", "--mtime=@0", "--owner=0", "--group=0", "--numeric-owner",
                         "-cJf", TestDataPath(kArchive), "-C", (folder_ / "found").string(), "."});
    ASSERT_EQ(tar.exit_code, 0) << tar.err;
  }

  std::string Diff(const std::string& name, const std::string& found) {
    Write(folder_ / "found" / name, found);
    const ConsoleRun diff =
        RunFromConsole("/usr/bin/diff", {"-u", (folder_ / "recorded" / name).string(),
                                         (folder_ / "found" / name).string()});
    std::string shown;
    size_t lines = 0;
    for (size_t at = 0; at < diff.out.size() && lines < kDiffLines; ++lines) {
      const size_t end = std::min(diff.out.find('\n', at), diff.out.size());
      shown += diff.out.substr(at, end - at + 1);
      at = end + 1;
    }
    return shown;
  }

  fs::path folder_;
};

TEST_F(RecordedReports, EveryDumpReportsAsRecorded) {
  const std::vector<std::string> dumps = RecordedDumps();
  ASSERT_GT(dumps.size(), 180u);
  const std::map<std::string, std::string> found = CurrentReports(dumps);

  if (std::getenv("HALVANE_RECORD_REPORTS")) {
    Record(found);
    GTEST_SKIP() << "recorded " << found.size() << " reports in " << kArchive;
  }
  const ConsoleRun untar = RunFromConsole(
      "/usr/bin/tar", {"-xJf", TestDataPath(kArchive), "-C", (folder_ / "recorded").string()});
  ASSERT_EQ(untar.exit_code, 0) << untar.err;

  std::map<std::string, std::string> recorded;
  for (const auto& entry : fs::recursive_directory_iterator(folder_ / "recorded")) {
    if (!entry.is_regular_file()) continue;
    recorded[fs::relative(entry.path(), folder_ / "recorded").generic_string()] =
        ReadFile(entry.path().string());
  }
  for (const auto& [name, text] : found) {
    auto it = recorded.find(name);
    if (it == recorded.end()) {
      ADD_FAILURE() << name << ": not recorded";
    } else if (it->second != text) {
      ADD_FAILURE() << name << " differs from the recorded report:\n" << Diff(name, text);
    }
  }
  for (const auto& [name, text] : recorded) {
    EXPECT_TRUE(found.count(name)) << name << ": recorded but no longer a dump";
  }
}

}  // namespace

#endif
