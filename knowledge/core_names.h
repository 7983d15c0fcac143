// The name of a kind of core ("Raptor Cove", "Gracemont", "Zen 5c") from its vendor, display
// family and model, and where one signature covers several cores, the brand string.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "cpu/processor_query.h"
#include "cpu/machine.h"
#include "cpu/topology.h"
#include "knowledge/identity.h"

// Stands for every kind of core in a row.
inline constexpr std::optional<CoreKind> kAnyKind = std::nullopt;

// Stands for a core that carries its die's name: the architectures Zhaoxin and Centaur name
// are both, so the name is the codename of today's die row.
inline constexpr std::string_view kDieName = "(die)";

struct CoreNameRow {
  Vendor vendor;  // leaf 0's maker
  uint32_t family;                   // display family
  uint32_t first_model, last_model;  // display model range
  std::optional<CoreKind> kind;
  std::string_view name;
};

std::span<const CoreNameRow> CoreNameRows();

// The first row that holds, or empty where none does; always empty for a processor of the
// period, whose pages the period tables alone fill. `identity` is the die's, as Identify decided.
std::string_view CoreName(const CpuidState& cpu, CoreKind kind, const ProcessorIdentity& identity);

// Each kind's `core`, from the CPU of that kind the topology names; kinds without a CPU read
// take the name from the first CPU, as the die is the same. Every CPU of a machine shares the
// die, so the one identity the activation decided (`identity`) speaks for all its kinds.
ProcessorTopology NameCoreKinds(ProcessorTopology topology, const Machine& machine,
                                const ProcessorIdentity& identity);
