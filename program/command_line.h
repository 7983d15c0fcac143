// What the two programs' command lines share, and the window program's own, which is read before
// the toolkit starts so that it needs no display.
#pragma once

#include <ostream>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line the program cannot run with; the message says what is wrong.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Exit status for a command line or input the program refuses.
inline constexpr int kBadInputStatus = 2;

// "halvane 2 (build 108)".
std::string ProgramVersion(std::string_view program);
// The same and a line end.
std::string ProgramVersionLine(std::string_view program);

// How the pointer to --help follows the error.
enum class HelpHint {
  kOwnLine,   // "Try 'program --help' for more information." below, as command-line tools do
  kSameLine,  // appended, for callers that read a single error line
};

// "program: message" and the pointer to --help, on `out`; returns the exit status.
int ReportArgumentError(std::string_view program, const ArgumentError& error, std::ostream& out,
                        HelpHint hint = HelpHint::kOwnLine);

// Writes the text --help or --version asked for; a failed write is the caller's exit status 1.
int PrintAndExit(const std::string& text, std::ostream& out);

// The value after the option at arguments[i], moving i onto it; ArgumentError where none follows.
const std::string& OptionValue(const std::vector<std::string>& arguments, size_t& i);

// A positive decimal number of MHz ("1700", "1533.33"); nothing for anything
// else, signs, exponents and blanks included.
std::optional<double> ParseClockMhz(const std::string& text);

// The options both programs take to show a recorded machine in place of this one:
// --cpuid-dump FILE, --clock-mhz MHZ and --sys-root DIR (the folder holding a machine's /sys
// and /proc, as lscpu's --sysroot). Reads arguments[i] (and its value, moving i on) when it
// is one of them and returns true; throws ArgumentError for a missing, empty or bad value or an
// option given twice.
bool ReadReplayOption(const std::vector<std::string>& arguments, size_t& i,
                      std::optional<std::string>& cpuid_dump, std::optional<double>& clock_mhz,
                      std::optional<std::string>& sys_root);

// ArgumentError unless `folder` is a folder that can be listed.
void CheckSysRoot(const std::string& folder);

enum class WindowCommand { kShowWindow, kHelp, kVersion };

struct WindowOptions {
  WindowCommand command = WindowCommand::kShowWindow;
  std::optional<std::string> cpuid_dump;  // a recorded machine to show
  std::optional<double> clock_mhz;        // the simulated clock to measure it against
  std::optional<std::string> sys_root;    // the kernel's files of a recorded machine
  bool operator==(const WindowOptions&) const = default;
};

// The arguments after the window program's name; the first --help or --version decides.
WindowOptions ParseWindowArguments(const std::vector<std::string>& arguments);

std::string WindowUsageText();

// The environment the toolkit chooses its display from.
struct DisplayEnvironment {
  std::string qt_platform;      // QT_QPA_PLATFORM: "xcb", "wayland;xcb", "offscreen", ...
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
};

DisplayEnvironment DisplayEnvironmentOfThisProcess();

// Which display servers answered when asked, before the toolkit starts: a variable left over
// from another session (a chroot, su, an SSH login) names one that is not there.
struct DisplayAnswers {
  bool x = false;                // the X display DISPLAY names accepted a connection
  bool wayland = false;          // the compositor's socket WAYLAND_DISPLAY names accepted one
  bool wayland_toolkit = true;   // the toolkit's Wayland platform is installed
};

// Where the window is to be shown.
struct DisplayChoice {
  // The toolkit's platform ("xcb", "wayland", "offscreen", ...), or "" for nowhere.
  std::string platform;
  // The QT_QPA_PLATFORM entry to start the toolkit with, or "" to leave its choice alone.
  std::string qt_platform;
  // Why the choice is not the obvious one, or why there is none: one line without the
  // program's name, or "".
  std::string note;
};

// Picks the first platform, of those QT_QPA_PLATFORM lists or else Wayland and X, whose display
// answers; the toolkit, asked for one that does not, aborts the program.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, const DisplayAnswers& answers);
