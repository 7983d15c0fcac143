// The report of every recorded processor, as text and as JSON, stays what it was.
#include <gtest/gtest.h>

#ifdef HALVANE_REPORT_BIN

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_run.h"
#include "support/dump_fixture.h"

namespace {

namespace fs = std::filesystem;

// Digests, not documents: a whole report per processor would be megabytes of fixtures, and
// the question is only whether anything changed. To see what changed, run an older build's
// halvane-report on the dump named in the failure beside this one's.
// To record anew after a deliberate change: HALVANE_RECORD_REPORTS=1 ctest -R RecordedReports
const char* const kDigestFile = "../report/expected/recorded-reports.sha256";
const QStringList kClock = {"--clock-mhz", "3000"};

std::vector<std::string> RecordedDumps() {
  std::vector<std::string> dumps;
  const fs::path root = TestDataPath("");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    dumps.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(dumps.begin(), dumps.end());
  return dumps;
}

QString JsonCaption(const QJsonObject& controls, const char* name) {
  return controls.value(name).toObject().value("caption").toString();
}

// The date, the memory figures and the system's name belong to the machine running the
// test, not to the processor; the JSON run tells what they are, and both outputs lose them.
struct MachineFacts {
  QString date, total_memory, system;
};

MachineFacts MachineFactsOf(const std::string& json) {
  QJsonObject controls =
      QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().value("controls").toObject();
  return {JsonCaption(controls, "Label185"), JsonCaption(controls, "Label188"),
          JsonCaption(controls, "Label192")};
}

std::string MaskJson(const std::string& json) {
  QString masked = QString::fromStdString(json);
  for (const char* control : {"Label185", "Label188", "Label189", "Label192"}) {
    QRegularExpression caption(
        QString("^(    \"%1\": \\{\"kind\": \"label\", \"caption\": )\"[^\"]*\"").arg(control),
        QRegularExpression::MultilineOption);
    masked.replace(caption, "\\1\"(machine)\"");
  }
  return masked.toStdString();
}

// The controls, byte for byte as they always were, and the named facts after them, each
// with a digest of its own; the facts lose the machine's memory and system line.
struct JsonParts {
  std::string controls, facts;
};

JsonParts SplitJson(const std::string& json) {
  const std::string facts_start = "\n  },\n  \"facts\": {\n";
  size_t at = json.find(facts_start);
  if (at == std::string::npos) return {json, ""};
  QString facts = QString::fromStdString(json.substr(at + 5));
  facts.replace(QRegularExpression("^(    \"(memory|system)\": )\\{[^\n]*\\}", QRegularExpression::MultilineOption),
                "\\1\"(machine)\"");
  return {json.substr(0, at) + "\n  }\n}\n", facts.toStdString()};
}

std::string MaskText(const std::string& text, const MachineFacts& facts) {
  QString masked = QString::fromStdString(text);
  masked.replace(QRegularExpression("Free memory:  [0-9]+ mb"), "Free memory:  (machine)");
  for (const QString& fact : {facts.date, facts.total_memory, facts.system}) {
    if (!fact.isEmpty()) masked.replace(fact, "(machine)");
  }
  return masked.toStdString();
}

std::string Sha256(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// "digest  dump kind" lines, keyed on "dump kind".
std::map<std::string, std::string> RecordedDigests() {
  std::map<std::string, std::string> digests;
  std::ifstream file(TestDataPath(kDigestFile));
  std::string digest, dump, kind;
  while (file >> digest >> dump >> kind) digests[dump + " " + kind] = digest;
  return digests;
}

TEST(RecordedReports, EveryDumpReportsAsRecorded) {
  const std::vector<std::string> dumps = RecordedDumps();
  ASSERT_GT(dumps.size(), 180u);
  std::map<std::string, std::string> found;
  for (const std::string& dump : dumps) {
    QStringList arguments = QStringList{"--cpuid-dump", QString::fromStdString(TestDataPath(dump))}
                            << kClock;
    ConsoleRun json = RunFromConsole(HALVANE_REPORT_BIN, QStringList{"--json"} << arguments);
    ConsoleRun text = RunFromConsole(HALVANE_REPORT_BIN, arguments);
    ASSERT_EQ(json.exit_code, 0) << dump << json.err;
    ASSERT_EQ(text.exit_code, 0) << dump << text.err;
    JsonParts parts = SplitJson(json.out);
    EXPECT_FALSE(parts.facts.empty()) << dump << ": no facts";
    found[dump + " json"] = Sha256(MaskJson(parts.controls));
    found[dump + " facts"] = Sha256(parts.facts);
    found[dump + " text"] = Sha256(MaskText(text.out, MachineFactsOf(json.out)));
  }

  if (std::getenv("HALVANE_RECORD_REPORTS")) {
    std::ofstream file(TestDataPath(kDigestFile));
    for (const auto& [key, digest] : found) file << digest << "  " << key << "\n";
    GTEST_SKIP() << "recorded " << found.size() << " digests";
  }
  const std::map<std::string, std::string> recorded = RecordedDigests();
  for (const auto& [key, digest] : found) {
    auto it = recorded.find(key);
    if (it == recorded.end()) {
      ADD_FAILURE() << key << ": no recorded digest";
    } else {
      EXPECT_EQ(digest, it->second) << key << " changed";
    }
  }
  for (const auto& [key, digest] : recorded) {
    EXPECT_TRUE(found.count(key)) << key << ": recorded but no longer a dump";
  }
}

}  // namespace

#endif
