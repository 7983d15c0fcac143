// Parsing the command line of halvane-report.
#include "report/arguments.h"

#include <charconv>

namespace {

// Two readings a minute apart are as far as a report waits.
constexpr int kLongestNowIntervalMs = 60000;

std::optional<int> ParseIntervalMs(const std::string& text) {
  int ms = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      text.front() == '-' || text.front() == '+' || ms < 1 || ms > kLongestNowIntervalMs)
    return std::nullopt;
  return ms;
}

}  // namespace

ReportOptions ParseArguments(const std::vector<std::string>& arguments) {
  ReportOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") {
      options.help = true;
      break;
    } else if (argument == "--version") {
      options.version = true;
      break;
    } else if (argument == "--json") {
      options.json = true;
    } else if (argument == "--prometheus") {
      options.prometheus = true;
    } else if (argument == "--output") {
      if (options.output) throw ArgumentError("--output given twice");
      options.output = OptionValue(arguments, i);
      if (options.output->empty()) throw ArgumentError("--output needs a file name");
    } else if (argument == "--save-dump") {
      if (options.save_dump) throw ArgumentError("--save-dump given twice");
      options.save_dump = OptionValue(arguments, i);
      if (options.save_dump->empty()) throw ArgumentError("--save-dump needs a file name");
    } else if (argument == "--now-interval") {
      if (options.now_interval_ms) throw ArgumentError("--now-interval given twice");
      const std::string& value = OptionValue(arguments, i);
      options.now_interval_ms = ParseIntervalMs(value);
      if (!options.now_interval_ms) {
        throw ArgumentError("--now-interval: \"" + value +
                            "\" is not a whole number of milliseconds from 1 to " +
                            std::to_string(kLongestNowIntervalMs));
      }
    } else if (ReadReplayOption(arguments, i, options.cpuid_dump, options.clock_mhz,
                                options.sys_root)) {
      continue;
    } else if (argument.starts_with("-")) {
      throw ArgumentError("unrecognized option '" + argument + "'");
    } else {
      throw ArgumentError("unexpected argument '" + argument + "'");
    }
  }
  if (options.json && options.prometheus) {
    throw ArgumentError("--json and --prometheus cannot be given together");
  }
  if (options.save_dump && (options.json || options.prometheus || options.output)) {
    throw ArgumentError("--save-dump writes the dump alone: no --json, --prometheus or --output");
  }
  return options;
}

std::string UsageText() {
  return "Usage: halvane-report [OPTION]...\n"
         "Identify the processor this computer runs on, measure its clock, and print what\n"
         "the Halvane window shows: as text page by page (the default), as JSON for\n"
         "scripts and Ansible, or as Prometheus series. No display is needed.\n"
         "\n"
         "      --json             print a JSON document instead of the text report\n"
         "      --prometheus       print the facts as Prometheus series, for node_exporter's\n"
         "                           textfile collector\n"
         "      --output FILE      write FILE whole, or leave it as it was, instead of\n"
         "                           printing (written beside FILE, then renamed over it)\n"
         "      --cpuid-dump FILE  answer CPUID from a recorded dump of at most 8 MiB\n"
         "                           (lines such as \"CPUID 00000001: EAX-EBX-ECX-EDX\")\n"
         "      --save-dump FILE   record every CPU's CPUID leaves of this machine (or of\n"
         "                           the --cpuid-dump given) in FILE, which --cpuid-dump\n"
         "                           reads back, and print no report\n"
         "      --clock-mhz MHZ    measure against a simulated clock running at MHZ\n"
         "                           (a positive decimal number) instead of the system timers\n"
         "      --sys-root DIR     read the kernel's files (each CPU's clock now, the\n"
         "                           temperatures, the power) from DIR/sys and DIR/proc, a\n"
         "                           recorded machine's, instead of /sys and /proc; with\n"
         "                           --cpuid-dump, the whole recorded machine\n"
         "      --now-interval MS  read the kernel's files twice, MS milliseconds apart\n"
         "                           (1 to 60000), and add each CPU's load and each\n"
         "                           package's power\n"
         "      --help             display this help and exit\n"
         "      --version          output version information and exit\n"
         "\n"
         "Exit status: 0 done, 1 the report could not be made or written,\n"
         "2 bad arguments or an unreadable dump.\n";
}
