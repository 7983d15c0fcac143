// The command line of halvane-report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/command_line.h"

struct ReportOptions {
  bool help = false;
  bool version = false;
  bool json = false;
  bool prometheus = false;
  std::optional<std::string> output;  // the file to write in place of standard output
  std::optional<std::string> cpuid_dump;
  std::optional<double> clock_mhz;
  std::optional<std::string> save_dump;  // write the machine's leaves there instead of a report
  std::optional<std::string> sys_root;  // the folder holding a machine's /sys and /proc
  std::optional<int> now_interval_ms;   // two readings of the machine now, this far apart
  bool operator==(const ReportOptions&) const = default;
};

// The arguments after the program name; the first --help or --version ends the reading.
ReportOptions ParseArguments(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();
