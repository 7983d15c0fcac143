// halvane-report as a program: a recorded processor end to end, and what it does with bad input.
#include <gtest/gtest.h>

#ifdef HALVANE_REPORT_BIN

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "form/control_names.h"
#include "form/system_lines.h"
#include "platform/short_date.h"
#include "platform/system_facts.h"
#include "report/json_report.h"
#include "support/console_run.h"
#include "support/dump_fixture.h"
#include "support/report_output.h"

namespace {

using ReportRun = ConsoleRun;

using Arguments = std::vector<std::string>;

ReportRun RunReport(const Arguments& arguments) {
  return RunFromConsole(HALVANE_REPORT_BIN, arguments);
}

Arguments RecordedP4(Arguments first = {}) {
  for (const std::string& argument : {std::string("--cpuid-dump"),
                                      TestDataPath("intel/pentium-4-1.60-northwood.txt"),
                                      std::string("--clock-mhz"), std::string("1700")}) {
    first.push_back(argument);
  }
  return first;
}

std::string Joined(const Arguments& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
  return joined;
}

// The controls part stands as it always has, byte for byte; the facts follow it.
std::string WithoutFacts(const std::string& json) {
  size_t facts = json.find("\n  },\n  \"facts\": {\n");
  return facts == std::string::npos ? json : json.substr(0, facts) + "\n  }\n}\n";
}

// A recorded processor's report is the same wherever and whenever it runs: the dump holds no
// date, memory or system, so those lines are blank and their facts null.
TEST(ReportProgram, JsonOfARecordedPentium4MatchesTheExpectedDocument) {
  ReportRun run = RunReport(RecordedP4({"--json"}));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const nlohmann::json document = nlohmann::json::parse(run.out);
  const nlohmann::json& facts = document.at("facts");
  EXPECT_EQ(facts.at("processor").at("codename"), "Northwood");
  EXPECT_EQ(facts.at("processor").at("name"), "Pentium 4a");
  EXPECT_TRUE(facts.at("memory").at("total_mb").is_null());
  EXPECT_TRUE(facts.at("system").at("operating_system").is_null());

  EXPECT_EQ(WithoutFacts(run.out),
            ReadFile(TestDataPath("../report/expected/pentium-4-1.60-northwood.json")));
}

TEST(ReportProgram, TextPairsCaptionsWithValuesInUtf8) {
  ReportRun run = RunReport(RecordedP4());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  for (const char* row : {"Summary\n  Instruction set:  X86-(IA32)\n", "  Porcessor:  Pentium 4a\n",
                          "  Tech:  0.13\xC2\xB5\n", "  L1 code cache:  12 K\xC2\xB5OP\n",
                          "  Sysclock:  106.25 Mhz\n", "  SSE3 (disabled)\n",
                          "\nProcessor detail\n  Generic Detail:  ",
                          "\n\nFeatures\n  fpu vme de pse tsc msr pae mce cx8 apic sep mtrr pge "
                          "mca cmov pat pse36"}) {
    EXPECT_NE(run.out.find(row), std::string::npos) << row;
  }
}

TEST(ReportProgram, DumpWithCrLfLineEndsReadsAsItsOriginal) {
  namespace fs = std::filesystem;
  fs::path crlf = fs::temp_directory_path() / ("halvane-crlf-" + std::to_string(getpid()) + ".txt");
  std::string text = ReadFile(TestDataPath("intel/pentium-4-1.60-northwood.txt"));
  std::string crlf_text;
  for (char c : text) crlf_text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(crlf, std::ios::binary) << crlf_text;
  ReportRun original = RunReport(RecordedP4());
  ReportRun converted = RunReport({"--cpuid-dump", crlf.string(), "--clock-mhz", "1700"});
  fs::remove(crlf);
  ASSERT_EQ(converted.exit_code, 0) << converted.err;
  EXPECT_EQ(converted.out, original.out);
}

TEST(ReportProgram, BadInputExitsWithTwoAndPrintsNothing) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("halvane-report-" + std::to_string(getpid()));
  fs::create_directories(dir);
  auto path = [&](const char* name) { return (dir / name).string(); };
  std::ofstream(dir / "malformed.txt") << "------[ Logical CPU #0 ]------\nno register lines\n";
  const std::string line = "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n";
  {
    std::ofstream huge(dir / "huge.txt");
    for (size_t size = 0; size <= kDumpLimits.max_bytes; size += line.size()) huge << line;
  }
  std::ofstream(dir / "long-line.txt") << line << std::string(5000, 'x') << '\n';
  std::ofstream(dir / "binary.bin", std::ios::binary) << std::string(
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x90\x90",
      16);
  // A writer holds the FIFO open and never writes: its end never comes.
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);

  struct Case {
    Arguments arguments;
    std::string message;  // found in the first line on stderr
    bool usage_hint;
  };
  const Case cases[] = {
      {{"--clock-mhz", "0"}, "is not a positive decimal number", true},
      {{"--clock-mhz", "abc"}, "\"abc\" is not", true},
      {{"--json", "--clock-mhz"}, "--clock-mhz needs a value", true},
      {{"--bogus"}, "unrecognized option '--bogus'", true},
      {{"--cpuid-dump", path("absent.txt")},
       "absent.txt: cannot open the CPUID dump: No such",
       false},
      {{"--cpuid-dump", path("malformed.txt")}, "malformed.txt: no CPUID lines", false},
      {{"--cpuid-dump", path("")}, ": is a folder, not a CPUID dump", false},
      {{"--cpuid-dump", path("huge.txt")}, "huge.txt: larger than 8 MiB, not a CPUID dump", false},
      {{"--cpuid-dump", path("long-line.txt")},
       "long-line.txt:2: line longer than 4 KiB, not a CPUID dump",
       false},
      {{"--cpuid-dump", path("binary.bin")}, "binary.bin: no CPUID lines", false},
      {{"--cpuid-dump", "/dev/zero"}, "/dev/zero:1: line longer than 4 KiB", false},
      {{"--cpuid-dump", "/dev/urandom"}, "/dev/urandom", false},
      {{"--cpuid-dump", fifo},
       "fifo: no end of file within 1 s, not a CPUID dump",
       false},
  };
  for (const Case& c : cases) {
    ReportRun run = RunReport(c.arguments);
    std::string name = Joined(c.arguments);
    EXPECT_EQ(run.exit_code, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    // One line, ending in the help hint where the arguments were at fault.
    ASSERT_FALSE(run.err.empty()) << name;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("halvane-report: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    const std::string hint = " (try 'halvane-report --help')\n";
    EXPECT_EQ(run.err.size() > hint.size() &&
                  run.err.compare(run.err.size() - hint.size(), hint.size(), hint) == 0,
              c.usage_hint)
        << run.err;
  }
  close(writer);
  fs::remove_all(dir);
}

// A collector reading the file finds a whole report or the previous one, whatever the format.
TEST(ReportProgram, OutputFileIsWrittenWholeOrLeftAsItWas) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("halvane-output-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string target = (dir / "halvane.prom").string();
  for (const char* format : {"--text", "--json", "--prometheus"}) {
    const Arguments arguments = std::string(format) == "--text" ? Arguments() : Arguments{format};
    ReportRun printed = RunReport(RecordedP4(arguments));
    Arguments to_file = arguments;
    to_file.insert(to_file.end(), {"--output", target});
    ReportRun written = RunReport(RecordedP4(to_file));
    ASSERT_EQ(written.exit_code, 0) << format << written.err;
    EXPECT_EQ(written.out + written.err, "") << format;
    EXPECT_EQ(ReadFile(target), printed.out) << format;
  }
  const std::string before = ReadFile(target);
  ASSERT_NE(before.find("halvane_cpu_info{vendor=\"GenuineIntel\",name=\"Pentium 4a\""),
            std::string::npos)
      << before;

  for (const std::string& path : {(dir / "absent" / "halvane.prom").string(), dir.string()}) {
    ReportRun run = RunReport(RecordedP4({"--prometheus", "--output", path}));
    EXPECT_EQ(run.exit_code, 1) << path;
    EXPECT_EQ(run.out, "") << path;
    EXPECT_EQ(run.err.rfind("halvane-report: cannot write " + path + ": ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_EQ(ReadFile(target), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

// A saved dump replays as the machine it was taken of; a folder it cannot be written to leaves
// nothing behind and says why.
TEST(ReportProgram, SavedDumpReplaysAsTheMachineItRecords) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("halvane-save-dump-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string saved = (dir / "machine.txt").string();
  const std::string recorded = TestDataPath("whole-machine/core-ultra-7-155h.txt");
  ReportRun save = RunReport({"--cpuid-dump", recorded, "--save-dump", saved});
  ASSERT_EQ(save.exit_code, 0) << save.err;
  EXPECT_EQ(save.out + save.err, "");
  ReportRun original = RunReport({"--json", "--cpuid-dump", recorded, "--clock-mhz", "3400"});
  ReportRun replayed = RunReport({"--json", "--cpuid-dump", saved, "--clock-mhz", "3400"});
  ASSERT_EQ(replayed.exit_code, 0) << replayed.err;
  EXPECT_EQ(replayed.out, original.out);

  // This machine, read live, is saved the same way.
  const std::string live = (dir / "live.txt").string();
  ASSERT_EQ(RunReport({"--save-dump", live}).exit_code, 0);
  EXPECT_EQ(RunReport({"--json", "--cpuid-dump", live}).exit_code, 0);

  for (const std::string& path : {(dir / "absent" / "machine.txt").string(), dir.string()}) {
    ReportRun run = RunReport({"--cpuid-dump", recorded, "--save-dump", path});
    EXPECT_EQ(run.exit_code, 1) << path;
    EXPECT_EQ(run.out, "") << path;
    EXPECT_EQ(run.err.rfind("halvane-report: cannot write " + path + ": ", 0), 0u) << run.err;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  fs::remove_all(dir);
}

// A recorded hybrid machine: every kind of core with its name, counts, clock and caches, in
// the JSON and the text alike; a dump has no measured core clock.
TEST(ReportProgram, WholeMachineDumpTellsEachKindOfCore) {
  const std::string dump = TestDataPath("whole-machine/core-ultra-7-155h.txt");
  ReportRun json = RunReport({"--json", "--cpuid-dump", dump, "--clock-mhz", "3400"});
  ASSERT_EQ(json.exit_code, 0) << json.err;
  const nlohmann::json facts = nlohmann::json::parse(json.out).at("facts");
  const nlohmann::json& topology = facts.at("topology");
  EXPECT_EQ(topology.at("packages"), 1);
  EXPECT_EQ(topology.at("cores"), 16);
  EXPECT_EQ(topology.at("threads"), 22);
  struct Kind {
    const char *type, *core;
    int cores, threads, max_mhz;
    size_t caches;
  };
  const Kind kinds[] = {{"performance", "Redwood Cove", 6, 12, 4800, 4},
                        {"efficient", "Crestmont", 8, 8, 3800, 4},
                        {"low-power efficient", "Crestmont", 2, 2, 3800, 3}};
  ASSERT_EQ(topology.at("core_types").size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const nlohmann::json& kind = topology.at("core_types")[i];
    EXPECT_EQ(kind.at("type"), kinds[i].type);
    EXPECT_EQ(kind.at("core"), kinds[i].core);
    EXPECT_EQ(kind.at("cores"), kinds[i].cores);
    EXPECT_EQ(kind.at("threads"), kinds[i].threads);
    EXPECT_EQ(kind.at("max_mhz"), kinds[i].max_mhz);
    EXPECT_TRUE(kind.at("core_mhz").is_null());
    EXPECT_EQ(kind.at("caches").size(), kinds[i].caches) << kinds[i].type;
  }
  const nlohmann::json& clock = facts.at("clock");
  EXPECT_EQ(clock.at("base_mhz"), 3000);
  EXPECT_EQ(clock.at("max_mhz"), 4800);
  EXPECT_TRUE(clock.at("core_mhz").is_null());

  ReportRun text = RunReport({"--cpuid-dump", dump, "--clock-mhz", "3400"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_NE(text.out.find("\nMachine\n  Packages:  1\n  Dies:  1\n  Cores:  6P+8E+2LPE\n  Threads:  22\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\n  low-power efficient cores:  Crestmont, 2 cores, 2 threads, up to 3800 MHz, "
                          "L1d 32 KB, L1i 64 KB, L2 2048 KB\n"),
            std::string::npos)
      << text.out;
}

// This machine, read live: every online CPU counted, the cores' clock measured, and the date,
// memory and system lines its own, the same in the controls and the facts.
TEST(ReportProgram, ThisMachineCountsEveryOnlineCpuAndTimesItsCores) {
  setenv("LC_ALL", "C", 1);  // as the report runs
  const std::string day_before = TodayShortDate();
  ReportRun json = RunReport({"--json"});
  const std::string day_after = TodayShortDate();
  ASSERT_EQ(json.exit_code, 0) << json.err;
  const nlohmann::json facts = nlohmann::json::parse(json.out).at("facts");
  EXPECT_EQ(facts.at("topology").at("threads"), sysconf(_SC_NPROCESSORS_ONLN));

  const std::string date = Caption(json.out, control::kDateLine);
  EXPECT_TRUE(date == day_before || date == day_after) << date;
  const MemoryFigures memory = ReadMemoryFigures();
  EXPECT_EQ(Caption(json.out, control::kTotalMemory), MemoryLineText(memory.total_bytes));
  EXPECT_EQ(facts.at("memory").at("total_mb"), memory.total_bytes / (1024 * 1024));
  const std::string free_memory = Caption(json.out, control::kFreeMemory);
  EXPECT_TRUE(free_memory.size() > 3 && free_memory.ends_with(" mb") &&
              free_memory.find_first_not_of("0123456789") == free_memory.size() - 3)
      << free_memory;
  const std::string system = Latin1ToUtf8(OperatingSystemLine(ReadSystem()));
  EXPECT_FALSE(system.empty());
  EXPECT_EQ(Caption(json.out, control::kOperatingSystemLine), system);
  EXPECT_EQ(facts.at("system").at("operating_system"), system);
  // The cores are timed pinned to CPUs the kernel's files name.
  if (!std::filesystem::exists("/sys/devices/system/cpu/online")) GTEST_SKIP() << "no /sys";
  ASSERT_TRUE(facts.at("clock").at("core_mhz").is_number());
  EXPECT_GT(facts.at("clock").at("core_mhz").get<double>(), 100);
}

TEST(ReportProgram, HelpAndVersionNeedNoDisplay) {
  ReportRun help = RunReport({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out.rfind("Usage: halvane-report [OPTION]...\n", 0), 0u) << help.out;
  ReportRun version = RunReport({"--version", "--json"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "halvane-report 2 (build 108)\n");
  EXPECT_EQ(help.err + version.err, "");
}

}  // namespace

#endif
