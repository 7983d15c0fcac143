// The window program's command line and its display check, and the program run without a display.
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <sstream>

#include "support/console_run.h"

namespace {

TEST(WindowArguments, FirstHelpOrVersionDecidesAndAnythingElseIsRefused) {
  struct Case {
    std::vector<std::string> arguments;
    WindowOptions options;
  };
  const Case accepted[] = {
      {{}, {WindowCommand::kShowWindow}},
      {{"--help"}, {WindowCommand::kHelp}},
      {{"--version", "--bogus"}, {WindowCommand::kVersion}},
      {{"--cpuid-dump", "155h.txt"}, {WindowCommand::kShowWindow, "155h.txt", std::nullopt}},
      {{"--clock-mhz", "3400", "--cpuid-dump", "-"}, {WindowCommand::kShowWindow, "-", 3400.0}},
      {{"--cpuid-dump", "a.txt", "--help"}, {WindowCommand::kHelp}},
  };
  for (const Case& c : accepted) {
    EXPECT_EQ(ParseWindowArguments(c.arguments), c.options) << testing::PrintToString(c.arguments);
  }
  for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
           {"--bogus", "--help"}, {"-platform", "offscreen"}, {"stray"}, {"--help=1"},
           {"--cpuid-dump"}, {"--cpuid-dump", ""}, {"--cpuid-dump", "a", "--cpuid-dump", "b"},
           {"--clock-mhz", "-5"}, {"--clock-mhz", "1e3"}}) {
    EXPECT_THROW(ParseWindowArguments(refused), ArgumentError) << testing::PrintToString(refused);
  }
}

TEST(WindowArguments, ErrorIsTheMessageThenTheHelpHint) {
  std::ostringstream out;
  EXPECT_EQ(ReportArgumentError("halvane", ArgumentError("unrecognized option '--x'"), out), 2);
  EXPECT_EQ(out.str(),
            "halvane: unrecognized option '--x'\n"
            "Try 'halvane --help' for more information.\n");
  out.str("");
  EXPECT_EQ(ReportArgumentError("halvane-report", ArgumentError("stray"), out, HelpHint::kSameLine),
            2);
  EXPECT_EQ(out.str(), "halvane-report: stray (try 'halvane-report --help')\n");
  EXPECT_EQ(ProgramVersionLine("halvane"), "halvane 2 (build 108)\n");
}

TEST(HasDisplay, FollowsThePlatformTheToolkitWouldChoose) {
  struct Case {
    DisplayEnvironment environment;
    std::string platform;
  };
  const Case cases[] = {
      {{"", "", ""}, ""},
      {{"", ":0", ""}, "xcb"},
      {{"", "", "wayland-0"}, "wayland"},
      {{"xcb", "", "wayland-0"}, ""},
      {{"xcb:nograb", ":1", ""}, "xcb"},
      {{"wayland-egl", ":0", ""}, ""},
      {{"wayland;xcb", ":0", ""}, "xcb"},
      {{"wayland;xcb", "", ""}, ""},
      {{"offscreen", "", ""}, "offscreen"},
      {{"vnc:size=800x600", "", ""}, "vnc"},
      {{";", "", ""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenPlatform(c.environment), c.platform)
        << "QT_QPA_PLATFORM=" << c.environment.qt_platform << " DISPLAY=" << c.environment.x_display
        << " WAYLAND_DISPLAY=" << c.environment.wayland_display;
    EXPECT_EQ(HasDisplay(c.environment), !c.platform.empty())
        << "QT_QPA_PLATFORM=" << c.environment.qt_platform << " DISPLAY=" << c.environment.x_display
        << " WAYLAND_DISPLAY=" << c.environment.wayland_display;
  }
}

#ifdef HALVANE_BIN

ConsoleRun RunWithoutDisplay(const std::vector<std::string>& arguments) {
  return RunFromConsole(HALVANE_BIN, arguments);
}

TEST(WindowProgram, AnswersItsCommandLineAndSaysSoWithoutADisplay) {
  ConsoleRun help = RunWithoutDisplay({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.out.rfind("Usage: halvane [OPTION]...\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  ConsoleRun version = RunWithoutDisplay({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "halvane 2 (build 108)\n");

  ConsoleRun unknown = RunWithoutDisplay({"--bogus"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "halvane: unrecognized option '--bogus'\n"
            "Try 'halvane --help' for more information.\n");

  ConsoleRun bad_dump = RunWithoutDisplay({"--cpuid-dump", "/nonexistent/dump.txt"});
  EXPECT_EQ(bad_dump.exit_code, 2);
  EXPECT_EQ(bad_dump.err.rfind("halvane: /nonexistent/dump.txt: cannot open the CPUID dump", 0), 0u)
      << bad_dump.err;

  ConsoleRun bare = RunWithoutDisplay({});
  EXPECT_EQ(bare.exit_code, 1);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(bare.err.rfind("halvane: no display", 0), 0u) << bare.err;
  EXPECT_NE(bare.err.find("halvane-report"), std::string::npos) << bare.err;
  EXPECT_EQ(std::count(bare.err.begin(), bare.err.end(), '\n'), 1) << bare.err;

  // An X display named but not there: said so, where the toolkit would abort.
  QProcess absent;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("DISPLAY", ":65000");
  absent.setProcessEnvironment(environment);
  absent.start(HALVANE_BIN, {});
  ASSERT_TRUE(absent.waitForFinished(60000));
  EXPECT_EQ(absent.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(absent.exitCode(), 1);
  const std::string said = absent.readAllStandardError().toStdString();
  EXPECT_EQ(said,
            "halvane: cannot connect to the X display :65000; halvane-report prints the same as "
            "text without one\n");
}

#endif

}  // namespace
