/*
 * Gathers one machine's packages, dies, cores, threads, clocks and per-kind caches into
 * MachineFacts, and turns them into the report's short texts. ComputeMachineFacts names the core
 * kinds of the computed topology, reads each kind's caches from one CPU of that kind and pairs the
 * kind with the clock at its own index in core_clocks. The text helpers join their parts with
 * commas and drop any part the facts leave unset.
 */
#include "facts/machine_facts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "clock/core_clock.h"
#include "knowledge/core_names.h"

namespace {

// The letter each kind goes by where several share a package: "8P+12E", "4P+8E+2LPE".
std::string_view KindLetter(CoreKind kind) {
  switch (kind) {
    case CoreKind::kPerformance:
      return "P";
    case CoreKind::kEfficient:
      return "E";
    case CoreKind::kLowPowerEfficient:
      return "LPE";
    case CoreKind::kGeneral:
      // General cores take no letter, so their count stands bare in the joined text.
      break;
  }
  return "";
}

std::string Counted(int count, std::string_view noun) {
  // The plural is a plain s: 1 gives "1 core", while 0 and 2 give "0 cores" and "2 cores".
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// "L1d 48 KB, L1i 32 KB, L2 2048 KB, L3 36864 KB": one instance of each cache.
std::string CachesText(const std::vector<CacheFact>& caches) {
  std::string text;
  for (const CacheFact& cache : caches) {
    // Trace caches, sized in micro-ops, and caches with no stated size are left out. Unified
    // caches get no letter after the level.
    if (!cache.size_kb) continue;
    std::string name = "L" + std::to_string(cache.level);
    if (cache.type == CacheType::Data) name += 'd';
    if (cache.type == CacheType::Instruction) name += 'i';
    text += (text.empty() ? "" : ", ") + name + " " + std::to_string(*cache.size_kb) + " KB";
  }
  return text;
}

}  // namespace

std::string PointDecimalText(double value) {
  char buffer[32];
  // Rounds to two decimals before printing: 2394.456 becomes 2394.46. Since to_chars writes the
  // shortest form, 3000.0 prints as 3000.
  const double rounded = std::round(value * 100) / 100;
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string MhzText(double mhz) {
  return PointDecimalText(mhz) + " MHz";
}

std::string CoreKindText(const CoreKindFacts& kind) {
  std::vector<std::string> parts;
  if (!kind.core.empty()) parts.emplace_back(kind.core);
  if (kind.cores) parts.push_back(Counted(*kind.cores, "core"));
  if (kind.threads) parts.push_back(Counted(*kind.threads, "thread"));
  if (kind.max_mhz) parts.push_back("up to " + MhzText(*kind.max_mhz));
  if (kind.core_mhz) parts.push_back("running at " + MhzText(*kind.core_mhz));
  if (std::string caches = CachesText(kind.caches); !caches.empty()) parts.push_back(caches);
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string MachineCountsText(const MachineFacts& machine) {
  std::string text;
  auto add = [&](const std::optional<int>& count, std::string_view noun) {
    if (count) text += (text.empty() ? "" : ", ") + Counted(*count, noun);
  };
  add(machine.packages, "package");
  add(machine.cores, "core");
  add(machine.threads, "thread");
  return text;
}

std::string MachineFacts::CoresText() const {
  // Fewer than two kinds, or any kind without a count, falls back to the plain total. 8 P and 12 E
  // cores give "8P+12E".
  if (core_types.size() < 2) return cores ? std::to_string(*cores) : "";
  std::string text;
  for (const CoreKindFacts& kind : core_types) {
    if (!kind.cores) return cores ? std::to_string(*cores) : "";
    if (!text.empty()) text += '+';
    text += std::to_string(*kind.cores) + std::string(KindLetter(kind.type));
  }
  return text;
}

MachineFacts ComputeMachineFacts(const Machine& machine, const ProcessorIdentity& identity,
                                 std::span<const std::optional<double>> core_clocks) {
  const ProcessorTopology topology = NameCoreKinds(ComputeTopology(machine), machine, identity);
  MachineFacts facts;
  facts.packages = topology.packages;
  facts.dies = topology.dies;
  facts.cores = topology.cores;
  facts.threads = topology.threads;
  for (size_t i = 0; i < topology.core_types.size(); ++i) {
    const CoreKindGroup& group = topology.core_types[i];
    CoreKindFacts kind{group, {}, std::nullopt};
    // The group's CPU index is checked against machine.cpus; an absent or out-of-range index
    // leaves the kind without caches.
    if (group.cpu && *group.cpu < machine.cpus.size()) kind.caches = ReadCaches(machine.cpus[*group.cpu]);
    if (i < core_clocks.size()) kind.core_mhz = core_clocks[i];
    // The machine's clock is the highest any kind reports; value_or(0) lets the first one through.
    if (kind.core_mhz) facts.core_mhz = std::max(facts.core_mhz.value_or(0), *kind.core_mhz);
    facts.core_types.push_back(std::move(kind));
  }
  const RatedClock rated = RatedClockOf(topology, machine);
  facts.base_mhz = rated.base_mhz;
  facts.max_mhz = rated.max_mhz;
  return facts;
}
