// Version text, argument errors in the usual form, and the window program's options and display.
#include "program/command_line.h"

#include <charconv>
#include <cmath>

#include <cstdlib>
#include <filesystem>

#include "program/program_version.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string_view PlatformName(std::string_view entry) { return entry.substr(0, entry.find(':')); }

bool IsWayland(std::string_view name) { return name.starts_with("wayland"); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Why one display cannot be used, or "" where it can.
std::string XRefusal(const DisplayEnvironment& environment, const DisplayAnswers& answers) {
  if (environment.x_display.empty()) return "no X display is set (DISPLAY)";
  if (!answers.x) return "the X display " + Quoted(environment.x_display) + " does not answer";
  return "";
}

std::string WaylandRefusal(const DisplayEnvironment& environment, const DisplayAnswers& answers) {
  if (environment.wayland_display.empty()) return "no Wayland display is set (WAYLAND_DISPLAY)";
  if (!answers.wayland) {
    return "the Wayland display " + Quoted(environment.wayland_display) + " does not answer";
  }
  if (!answers.wayland_toolkit) {
    return "Qt's Wayland platform is not installed (Debian's qt6-wayland)";
  }
  return "";
}

std::string Refusal(std::string_view name, const DisplayEnvironment& environment,
                    const DisplayAnswers& answers) {
  if (name == "xcb") return XRefusal(environment, answers);
  if (IsWayland(name)) return WaylandRefusal(environment, answers);
  // offscreen, minimal, vnc, eglfs, linuxfb and the like need no display server.
  return name.empty() ? "an empty platform name" : "";
}

}  // namespace

std::string ProgramVersion(std::string_view program) {
  return std::string(program) + " " + std::to_string(kMajorVersion) + " (build " +
         std::to_string(kBuildNumber) + ")";
}

std::string ProgramVersionLine(std::string_view program) {
  return ProgramVersion(program) + "\n";
}

int ReportArgumentError(std::string_view program, const ArgumentError& error, std::ostream& out,
                        HelpHint hint) {
  out << program << ": " << error.what();
  if (hint == HelpHint::kSameLine) {
    out << " (try '" << program << " --help')\n";
  } else {
    out << "\nTry '" << program << " --help' for more information.\n";
  }
  return kBadInputStatus;
}

int PrintAndExit(const std::string& text, std::ostream& out) {
  out << text << std::flush;
  return out ? 0 : 1;
}

namespace {

// Far above any processor, low enough that simulated counter readings stay
// well inside 64 bits.
constexpr double kHighestClockMhz = 1'000'000;

}  // namespace

const std::string& OptionValue(const std::vector<std::string>& arguments, size_t& i) {
  if (i + 1 >= arguments.size()) throw ArgumentError(arguments[i] + " needs a value");
  return arguments[++i];
}

std::optional<double> ParseClockMhz(const std::string& text) {
  size_t digits = 0;
  size_t points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double mhz = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mhz);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(mhz)) {
    return std::nullopt;
  }
  if (mhz <= 0 || mhz > kHighestClockMhz) return std::nullopt;
  return mhz;
}

bool ReadReplayOption(const std::vector<std::string>& arguments, size_t& i,
                      std::optional<std::string>& cpuid_dump, std::optional<double>& clock_mhz,
                      std::optional<std::string>& sys_root) {
  const std::string& argument = arguments[i];
  if (argument == "--sys-root") {
    if (sys_root) throw ArgumentError("--sys-root given twice");
    sys_root = OptionValue(arguments, i);
    if (sys_root->empty()) throw ArgumentError("--sys-root needs a folder");
    return true;
  }
  if (argument == "--cpuid-dump") {
    if (cpuid_dump) throw ArgumentError("--cpuid-dump given twice");
    cpuid_dump = OptionValue(arguments, i);
    if (cpuid_dump->empty()) throw ArgumentError("--cpuid-dump needs a file name");
    return true;
  }
  if (argument == "--clock-mhz") {
    if (clock_mhz) throw ArgumentError("--clock-mhz given twice");
    const std::string& value = OptionValue(arguments, i);
    clock_mhz = ParseClockMhz(value);
    if (!clock_mhz) {
      throw ArgumentError("--clock-mhz: \"" + value +
                          "\" is not a positive decimal number of MHz up to 1000000");
    }
    return true;
  }
  return false;
}

void CheckSysRoot(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator listing(folder, error);
  if (error) {
    throw ArgumentError("--sys-root: cannot read the folder \"" + folder + "\": " +
                        error.message());
  }
}

WindowOptions ParseWindowArguments(const std::vector<std::string>& arguments) {
  WindowOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The first of these decides, whatever came before it.
    if (argument == "--help" || argument == "--version") {
      WindowOptions asked;
      asked.command = argument == "--help" ? WindowCommand::kHelp : WindowCommand::kVersion;
      return asked;
    }
    if (ReadReplayOption(arguments, i, options.cpuid_dump, options.clock_mhz, options.sys_root))
      continue;
    if (argument.starts_with("-")) throw ArgumentError("unrecognized option '" + argument + "'");
    throw ArgumentError("unexpected argument '" + argument + "'");
  }
  return options;
}

std::string WindowUsageText() {
  return "Usage: halvane [OPTION]...\n"
         "Identify the processor this computer runs on and show what was found in a\n"
         "window with five pages: Summary, Cache, Featureset, Processor detail and Support.\n"
         "Without a display, halvane-report prints the same as text, JSON or metrics.\n"
         "\n"
         "      --cpuid-dump FILE  show a recorded machine instead of this one, from a\n"
         "                           CPUID dump of at most 8 MiB (one CPU or every CPU)\n"
         "      --clock-mhz MHZ    measure against a simulated clock running at MHZ\n"
         "                           (a positive decimal number) instead of the system timers\n"
         "      --sys-root DIR     read the kernel's files (each core's clock, load,\n"
         "                           temperature and power) from DIR/sys and DIR/proc, a\n"
         "                           recorded machine's, instead of /sys and /proc\n"
         "      --help             display this help and exit\n"
         "      --version          output version information and exit\n"
         "\n"
         "Exit status: 0 once the window is closed, 1 without a display, 2 for a bad option.\n";
}

DisplayEnvironment DisplayEnvironmentOfThisProcess() {
  return {Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"), Environment("WAYLAND_DISPLAY")};
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, const DisplayAnswers& answers) {
  if (!environment.qt_platform.empty()) {
    // The toolkit tries a list such as "wayland;xcb" in turn, but aborts on an entry whose
    // display does not answer: it is handed the first that does.
    std::string_view platforms = environment.qt_platform;
    std::string passed_over;
    for (;;) {
      size_t end = platforms.find(';');
      std::string_view entry = platforms.substr(0, end);
      std::string refusal = Refusal(PlatformName(entry), environment, answers);
      if (refusal.empty()) {
        if (passed_over.empty()) return {std::string(PlatformName(entry)), "", ""};
        return {std::string(PlatformName(entry)), std::string(entry),
                passed_over + "; showing the window on " + std::string(PlatformName(entry))};
      }
      passed_over += (passed_over.empty() ? "" : "; ") + refusal;
      if (end == std::string_view::npos) return {"", "", passed_over};
      platforms.remove_prefix(end + 1);
    }
  }
  const std::string x_refusal = XRefusal(environment, answers);
  const std::string wayland_refusal = WaylandRefusal(environment, answers);
  // Both answer: a Wayland session that also runs XWayland for older programs. The session's
  // own platform, as the toolkit itself prefers where WAYLAND_DISPLAY is set: the window gets
  // the compositor's scaling and input without going through the X server. Said outright, so
  // the window does not land on X because of how the toolkit was built.
  if (x_refusal.empty() && wayland_refusal.empty()) return {"wayland", "wayland", ""};
  // One answers: the toolkit is told, as left to itself it may still pick the other.
  if (x_refusal.empty()) {
    return {"xcb", "xcb",
            environment.wayland_display.empty()
                ? ""
                : wayland_refusal + "; showing the window on the X display " +
                      Quoted(environment.x_display)};
  }
  if (wayland_refusal.empty()) {
    return {"wayland", "wayland",
            environment.x_display.empty()
                ? ""
                : x_refusal + "; showing the window on the Wayland display " +
                      Quoted(environment.wayland_display)};
  }
  if (environment.x_display.empty() && environment.wayland_display.empty()) {
    return {"", "", "no display to show the window on"};
  }
  std::string note = environment.x_display.empty() ? "" : x_refusal;
  if (!environment.wayland_display.empty()) note += (note.empty() ? "" : "; ") + wayland_refusal;
  return {"", "", note};
}
