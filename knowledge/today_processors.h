// Processors made after the period tables: what the signature and the brand string decide.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>


// One die (or one refresh of it) as its signature and brand string show it. Rows of one
// vendor are tried in order and the first that holds wins, so a row with a brand marker
// goes before the row of the same signature without one.
struct TodayRow {
  std::string_view vendor;
  int family;                   // display family
  int first_model, last_model;  // display model range
  int first_stepping, last_stepping;
  std::string_view brand_marker;  // text the brand string must contain; empty: any brand
  std::string_view codename;
  std::string_view technology;
  std::string_view platform;     // socket; empty where the signature cannot tell
  std::string_view form_factor;  // package; empty where the signature cannot tell
  std::string_view core;         // key of the core-detail rows; empty: none known
};

// The product line ("Core i7", "Ryzen 9", "EPYC") from the brand string: the first row of
// the vendor whose marker occurs in the brand string names it.
struct ProductLineRow {
  std::string_view vendor;
  std::string_view brand_marker;
  std::string_view product_line;
};

// The vendor's stepping designation for one display signature.
struct SteppingNameRow {
  std::string_view vendor;
  int family, model, stepping;
  std::string_view name;  // "B0"
};

// The seven Processor detail texts of one core microarchitecture, in the page's order:
// generic detail, specific details, registers, pipeline depth, instruction decode,
// execution units, execution speed.
struct CoreDetailRow {
  std::string_view core;
  std::array<std::string_view, 7> texts;
};

struct TodayTables {
  std::span<const TodayRow> processors;
  std::span<const ProductLineRow> product_lines;
  std::span<const SteppingNameRow> steppings;
  std::span<const CoreDetailRow> cores;
};

inline constexpr int kFirstStepping = 0;
inline constexpr int kLastStepping = 15;

// One set of tables per vendor file; every lookup walks all of them in this order.
extern const TodayTables kIntelToday;
extern const TodayTables kAmdToday;
extern const TodayTables kOtherToday;  // Hygon, Centaur (VIA), Zhaoxin

// What the tables know of one processor; a field no row gives stays empty.
struct TodayProcessor {
  std::string_view product_line;
  std::string_view codename;
  std::string_view technology;
  std::string_view platform;
  std::string_view form_factor;
  std::string_view stepping_name;
  const CoreDetailRow* core = nullptr;
  // A row holds and names the die: false for a processor newer than this build's tables.
  bool known = false;
};

// The first die row that holds for a vendor, a leaf 1 EAX and a brand string, or null.
const TodayRow* FindTodayRow(std::string_view vendor, uint32_t leaf1_eax, std::string_view brand);

// Pure lookup on a vendor, a leaf 1 EAX and a brand string (NULs and blanks allowed).
TodayProcessor LookUpTodayProcessor(std::string_view vendor, uint32_t leaf1_eax,
                                    std::string_view brand);

