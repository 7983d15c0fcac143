// The report's named facts: what the window found, as fields a script can read by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "facts/cpuid_facts.h"
#include "facts/processor_facts.h"
#include "platform/system_facts.h"
#include "report/now_report.h"

struct ReportFacts {
  // Texts are Latin-1 as the window shows them; empty where the window shows nothing.
  std::string vendor, name, codename, brand, technology, platform, package;
  int family = 0, model = 0, stepping = 0;  // leaf 1's own fields
  int display_family = 0, display_model = 0;
  // Processors of today only: whether this build's tables name it.
  std::optional<bool> known;
  std::string unknown_note;  // why the codename is empty, where they do not
  std::optional<uint64_t> online_processors;  // the system's count, only for this machine

  double measured_mhz = 0;
  std::optional<double> rated_mhz, bus_mhz, multiplier;
  // Every CPU's counts and kinds, and the clocks the processor states and the cores run at.
  MachineFacts machine;

  std::vector<CacheFact> caches;
  std::vector<TlbFact> tlbs;
  std::vector<std::string_view> features;

  // The system reading's; none for a recorded machine, whose dump holds no memory or system.
  std::optional<uint64_t> total_memory_mb, free_memory_mb;
  std::string operating_system;

  // The kernel's files now: this machine's, or a recorded machine's under --sys-root; none for
  // a recorded dump alone, whose kernel files are not at hand.
  std::optional<NowFacts> now;
};

// What an activation found: the processor's facts as the pages show them, the memory and the
// operating system line from the reading the activation showed. `this_machine` is false for a
// recorded dump.
ReportFacts CollectFacts(const ProcessorFacts& processor, const SystemReading& system,
                         bool this_machine);

// The "facts" member of the JSON document, indented to stand inside it, without a newline
// at either end: "  \"facts\": {...}".
std::string FactsJson(const ReportFacts& facts);

// The text report's machine section: packages, dies, cores and threads, the clocks, and a line
// for each kind of core; unknown values are left out.
std::string MachineSection(const MachineFacts& machine);

// The text report's note on a processor this build's tables do not know yet, with what to do;
// "" for any other.
std::string UnknownProcessorSection(const ReportFacts& facts);

// The text report's features section: a heading and the names, wrapped under it.
std::string FeaturesSection(const std::vector<std::string_view>& features);
