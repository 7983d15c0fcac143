// Version text, argument errors in the usual form, and the window program's options and display.
#include "program/command_line.h"

#include <charconv>
#include <cmath>

#include <cstdlib>

#include "program/program_version.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One entry of QT_QPA_PLATFORM ("xcb:option=value") can be used with what is set.
bool PlatformUsable(std::string_view entry, const DisplayEnvironment& environment) {
  std::string_view name = entry.substr(0, entry.find(':'));
  if (name == "xcb") return !environment.x_display.empty();
  if (name.starts_with("wayland")) return !environment.wayland_display.empty();
  // offscreen, minimal, vnc, eglfs, linuxfb and the like need no display server.
  return !name.empty();
}

}  // namespace

std::string ProgramVersionLine(std::string_view program) {
  return std::string(program) + " " + std::to_string(kMajorVersion) + " (build " +
         std::to_string(kBuildNumber) + ")\n";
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
                      std::optional<std::string>& cpuid_dump, std::optional<double>& clock_mhz) {
  const std::string& argument = arguments[i];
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

WindowOptions ParseWindowArguments(const std::vector<std::string>& arguments) {
  WindowOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") return {WindowCommand::kHelp};
    if (argument == "--version") return {WindowCommand::kVersion};
    if (ReadReplayOption(arguments, i, options.cpuid_dump, options.clock_mhz)) continue;
    if (argument.starts_with("-")) throw ArgumentError("unrecognized option '" + argument + "'");
    throw ArgumentError("unexpected argument '" + argument + "'");
  }
  return options;
}

std::string WindowUsageText() {
  return "Usage: halvane [OPTION]...\n"
         "Identify the processor this computer runs on and show what was found in a\n"
         "window with five pages: Summary, Cache, Featureset, Processor detail and Support.\n"
         "Without a display, halvane-report prints the same as text or JSON.\n"
         "\n"
         "      --cpuid-dump FILE  show a recorded machine instead of this one, from a\n"
         "                           CPUID dump of at most 8 MiB (one CPU or every CPU)\n"
         "      --clock-mhz MHZ    measure against a simulated clock running at MHZ\n"
         "                           (a positive decimal number) instead of the system timers\n"
         "      --help             display this help and exit\n"
         "      --version          output version information and exit\n"
         "\n"
         "Exit status: 0 once the window is closed, 1 without a display, 2 for a bad option.\n";
}

DisplayEnvironment DisplayEnvironmentOfThisProcess() {
  return {Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"), Environment("WAYLAND_DISPLAY")};
}

std::string ChosenPlatform(const DisplayEnvironment& environment) {
  if (environment.qt_platform.empty()) {
    if (!environment.x_display.empty()) return "xcb";
    return environment.wayland_display.empty() ? "" : "wayland";
  }
  // The toolkit tries a list such as "wayland;xcb" in turn.
  std::string_view platforms = environment.qt_platform;
  for (;;) {
    size_t end = platforms.find(';');
    std::string_view entry = platforms.substr(0, end);
    if (PlatformUsable(entry, environment)) return std::string(entry.substr(0, entry.find(':')));
    if (end == std::string_view::npos) return "";
    platforms.remove_prefix(end + 1);
  }
}

bool HasDisplay(const DisplayEnvironment& environment) {
  return !ChosenPlatform(environment).empty();
}
