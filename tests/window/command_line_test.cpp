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
  const auto command = [](WindowCommand c) {
    WindowOptions options;
    options.command = c;
    return options;
  };
  const auto replay = [](std::string dump, std::optional<double> mhz,
                         std::optional<std::string> root = std::nullopt) {
    WindowOptions options;
    options.cpuid_dump = std::move(dump);
    options.clock_mhz = mhz;
    options.sys_root = std::move(root);
    return options;
  };
  const Case accepted[] = {
      {{}, command(WindowCommand::kShowWindow)},
      {{"--help"}, command(WindowCommand::kHelp)},
      {{"--version", "--bogus"}, command(WindowCommand::kVersion)},
      {{"--cpuid-dump", "155h.txt"}, replay("155h.txt", std::nullopt)},
      {{"--clock-mhz", "3400", "--cpuid-dump", "-"}, replay("-", 3400.0)},
      {{"--cpuid-dump", "a.txt", "--help"}, command(WindowCommand::kHelp)},
      {{"--sys-root", "laptop", "--cpuid-dump", "155h.txt"}, replay("155h.txt", std::nullopt, "laptop")},
  };
  for (const Case& c : accepted) {
    EXPECT_EQ(ParseWindowArguments(c.arguments), c.options) << testing::PrintToString(c.arguments);
  }
  for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
           {"--bogus", "--help"}, {"-platform", "offscreen"}, {"stray"}, {"--help=1"},
           {"--cpuid-dump"}, {"--cpuid-dump", ""}, {"--cpuid-dump", "a", "--cpuid-dump", "b"},
           {"--clock-mhz", "-5"}, {"--clock-mhz", "1e3"}, {"--sys-root"}, {"--sys-root", ""},
           {"--sys-root", "a", "--sys-root", "b"}}) {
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

TEST(ChooseDisplay, HandsTheToolkitOnlyADisplayThatAnswers) {
  constexpr DisplayAnswers kNone{false, false, true};
  constexpr DisplayAnswers kX{true, false, true};
  constexpr DisplayAnswers kWayland{false, true, true};
  constexpr DisplayAnswers kBoth{true, true, true};
  constexpr DisplayAnswers kBothNoPlugin{true, true, false};
  struct Case {
    DisplayEnvironment environment;
    DisplayAnswers answers;
    std::string platform, qt_platform, note;
  };
  const Case cases[] = {
      {{"", "", ""}, kNone, "", "", "no display to show the window on"},
      {{"", ":0", ""}, kX, "xcb", "xcb", ""},
      // A Wayland session with XWayland: its own platform.
      {{"", ":0", "wayland-0"}, kBoth, "wayland", "wayland", ""},
      {{"", "", "wayland-0"}, kWayland, "wayland", "wayland", ""},
      // A variable left over from another session: X is told, and the user is told why.
      {{"", ":0", "wayland-0"}, kX, "xcb", "xcb",
       "the Wayland display \"wayland-0\" does not answer; showing the window on the X display \":0\""},
      {{"", ":0", "wayland-0"}, kBothNoPlugin, "xcb", "xcb",
       "Qt's Wayland platform is not installed (Debian's qt6-wayland); showing the window on the X "
       "display \":0\""},
      {{"", ":9", "wayland-0"}, kWayland, "wayland", "wayland",
       "the X display \":9\" does not answer; showing the window on the Wayland display \"wayland-0\""},
      {{"", ":9", "wayland-0"}, kNone, "", "",
       "the X display \":9\" does not answer; the Wayland display \"wayland-0\" does not answer"},
      {{"", ":9", ""}, kNone, "", "", "the X display \":9\" does not answer"},
      {{"xcb", "", "wayland-0"}, kWayland, "", "", "no X display is set (DISPLAY)"},
      {{"xcb:nograb", ":1", ""}, kX, "xcb", "", ""},
      {{"wayland;xcb", ":0", "wayland-0"}, kX, "xcb", "xcb",
       "the Wayland display \"wayland-0\" does not answer; showing the window on xcb"},
      {{"wayland;xcb", "", ""}, kNone, "", "",
       "no Wayland display is set (WAYLAND_DISPLAY); no X display is set (DISPLAY)"},
      {{"offscreen", "", ""}, kNone, "offscreen", "", ""},
      {{"vnc:size=800x600", "", ""}, kNone, "vnc", "", ""},
      {{";", "", ""}, kNone, "", "", "an empty platform name; an empty platform name"},
  };
  for (const Case& c : cases) {
    const DisplayChoice choice = ChooseDisplay(c.environment, c.answers);
    const std::string where = "QT_QPA_PLATFORM=" + c.environment.qt_platform +
                              " DISPLAY=" + c.environment.x_display +
                              " WAYLAND_DISPLAY=" + c.environment.wayland_display;
    EXPECT_EQ(choice.platform, c.platform) << where;
    EXPECT_EQ(choice.qt_platform, c.qt_platform) << where;
    EXPECT_EQ(choice.note, c.note) << where;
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

  // A display named but not there: said so in one line, where the toolkit would abort.
  struct Absent {
    const char* display;
    const char* wayland_display;
    std::string said;
  };
  const Absent absent_displays[] = {
      {":65000", nullptr,
       "halvane: the X display \":65000\" does not answer; halvane-report prints the same as text "
       "without a display\n"},
      {nullptr, "halvane-test-no-compositor",
       "halvane: the Wayland display \"halvane-test-no-compositor\" does not answer; "
       "halvane-report prints the same as text without a display\n"},
  };
  for (const Absent& a : absent_displays) {
    QProcess absent;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    if (a.display) environment.insert("DISPLAY", a.display);
    if (a.wayland_display) environment.insert("WAYLAND_DISPLAY", a.wayland_display);
    absent.setProcessEnvironment(environment);
    absent.start(HALVANE_BIN, {});
    ASSERT_TRUE(absent.waitForFinished(60000));
    EXPECT_EQ(absent.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(absent.exitCode(), 1);
    EXPECT_EQ(absent.readAllStandardError().toStdString(), a.said);
  }
}

#endif

}  // namespace
