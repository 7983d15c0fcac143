// What the two programs' command lines share, and the window program's own, which is read before
// the toolkit starts so that it needs no display.
#pragma once

#include <ostream>
#include <stdexcept>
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

// "halvane 2 (build 108)" and a line end.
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

enum class WindowCommand { kShowWindow, kHelp, kVersion };

// The arguments after the window program's name; the first --help or --version decides.
WindowCommand ParseWindowArguments(const std::vector<std::string>& arguments);

std::string WindowUsageText();

// The environment the toolkit chooses its display from.
struct DisplayEnvironment {
  std::string qt_platform;      // QT_QPA_PLATFORM: "xcb", "wayland;xcb", "offscreen", ...
  std::string x_display;        // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
};

DisplayEnvironment DisplayEnvironmentOfThisProcess();

// The platform the toolkit would start on ("xcb", "wayland", "offscreen", ...), or "" for none.
std::string ChosenPlatform(const DisplayEnvironment& environment);

// Whether the toolkit can be expected to find somewhere to show a window, before it is asked:
// asked without one, it aborts the program.
bool HasDisplay(const DisplayEnvironment& environment);
