// Processors made after the period tables: what the signature and the brand string decide.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

#include "platform/text_block.h"

// A text of today's tables as stored: a place in the block of texts of one vendor file.
// It reads as the std::string_view it was written as.
struct TodayText {
  uint8_t block = 0;  // which vendor file's block: kIntelTexts, kAmdTexts or kOtherTexts
  TextPlace place;

  std::string_view view() const;
  operator std::string_view() const { return view(); }  // NOLINT: reads as the literal it was
  bool empty() const { return place.length == 0; }
  friend bool operator==(TodayText a, TodayText b) { return a.view() == b.view(); }
  friend bool operator==(TodayText a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, TodayText text);
};

inline constexpr uint8_t kIntelTexts = 0;
inline constexpr uint8_t kAmdTexts = 1;
inline constexpr uint8_t kOtherTexts = 2;

// The rows below are written with std::string_view texts (Text = std::string_view) and kept
// with TodayText ones (Text = TodayText): see PackTodayTables.

// One die (or one refresh of it) as its signature and brand string show it. Rows of one
// vendor are tried in order and the first that holds wins, so a row with a brand marker
// goes before the row of the same signature without one.
template <typename Text>
struct TodayRowOf {
  Text vendor;
  int family;                   // display family
  int first_model, last_model;  // display model range
  int first_stepping, last_stepping;
  Text brand_marker;  // text the brand string must contain; empty: any brand
  Text codename;
  Text technology;
  Text platform;     // socket; empty where the signature cannot tell
  Text form_factor;  // package; empty where the signature cannot tell
  Text core;         // key of the core-detail rows; empty: none known
};

// The product line ("Core i7", "Ryzen 9", "EPYC") from the brand string: the first row of
// the vendor whose marker occurs in the brand string names it.
template <typename Text>
struct ProductLineRowOf {
  Text vendor;
  Text brand_marker;
  Text product_line;
};

// The vendor's stepping designation for one display signature.
template <typename Text>
struct SteppingNameRowOf {
  Text vendor;
  int family, model, stepping;
  Text name;  // "B0"
};

// The seven Processor detail texts of one core microarchitecture, in the page's order:
// generic detail, specific details, registers, pipeline depth, instruction decode,
// execution units, execution speed.
template <typename Text>
struct CoreDetailRowOf {
  Text core;
  std::array<Text, 7> texts;
};

using TodayRow = TodayRowOf<TodayText>;
using ProductLineRow = ProductLineRowOf<TodayText>;
using SteppingNameRow = SteppingNameRowOf<TodayText>;
using CoreDetailRow = CoreDetailRowOf<TodayText>;
using TodayRowLiteral = TodayRowOf<std::string_view>;
using ProductLineLiteral = ProductLineRowOf<std::string_view>;
using SteppingNameLiteral = SteppingNameRowOf<std::string_view>;
using CoreDetailLiteral = CoreDetailRowOf<std::string_view>;

struct TodayTables {
  std::span<const TodayRow> processors;
  std::span<const ProductLineRow> product_lines;
  std::span<const SteppingNameRow> steppings;
  std::span<const CoreDetailRow> cores;
  std::string_view texts;  // the block the rows' texts lie in
};

inline constexpr int kFirstStepping = 0;
inline constexpr int kLastStepping = 15;

// One set of tables per vendor file; every lookup walks all of them in this order, which is
// also the order of the blocks (kIntelTexts ...).
extern const TodayTables kIntelToday;
extern const TodayTables kAmdToday;
extern const TodayTables kOtherToday;  // Hygon, Centaur (VIA), Zhaoxin

// A vendor file's tables as written.
struct TodayLiterals {
  std::span<const TodayRowLiteral> processors;
  std::span<const ProductLineLiteral> product_lines;
  std::span<const SteppingNameLiteral> steppings;
  std::span<const CoreDetailLiteral> cores;

  consteval std::size_t TextLength() const;
};

// A vendor file's tables as kept: rows of places and the one block of their texts.
template <std::size_t Processors, std::size_t Lines, std::size_t Steppings, std::size_t Cores,
          std::size_t Chars>
struct PackedTodayTables {
  std::array<TodayRow, Processors> processors;
  std::array<ProductLineRow, Lines> product_lines;
  std::array<SteppingNameRow, Steppings> steppings;
  std::array<CoreDetailRow, Cores> cores;
  std::array<char, Chars> texts;

  constexpr TodayTables Tables() const {
    return {processors, product_lines, steppings, cores, {texts.data(), texts.size()}};
  }
};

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

// Packing a vendor file's literal rows into PackedTodayTables, at compile time.
namespace today_packing {

template <typename Place>
constexpr TodayRow Packed(const TodayRowLiteral& r, Place place) {
  return {place(r.vendor),     r.family,          r.first_model,         r.last_model,
          r.first_stepping,    r.last_stepping,   place(r.brand_marker), place(r.codename),
          place(r.technology), place(r.platform), place(r.form_factor),  place(r.core)};
}

template <typename Place>
constexpr ProductLineRow Packed(const ProductLineLiteral& r, Place place) {
  return {place(r.vendor), place(r.brand_marker), place(r.product_line)};
}

template <typename Place>
constexpr SteppingNameRow Packed(const SteppingNameLiteral& r, Place place) {
  return {place(r.vendor), r.family, r.model, r.stepping, place(r.name)};
}

template <typename Place>
constexpr CoreDetailRow Packed(const CoreDetailLiteral& r, Place place) {
  CoreDetailRow row{place(r.core), {}};
  for (std::size_t i = 0; i < r.texts.size(); ++i) row.texts[i] = place(r.texts[i]);
  return row;
}

}  // namespace today_packing

consteval std::size_t TodayLiterals::TextLength() const {
  std::size_t length = 0;
  auto count = [&length](std::string_view text) {
    length += text.size();
    return TodayText{};
  };
  for (const auto& row : processors) today_packing::Packed(row, count);
  for (const auto& row : product_lines) today_packing::Packed(row, count);
  for (const auto& row : steppings) today_packing::Packed(row, count);
  for (const auto& row : cores) today_packing::Packed(row, count);
  return length;
}

// The rows of Literals with their texts in one block; Block is the vendor file's kIntelTexts,
// kAmdTexts or kOtherTexts.
template <const TodayLiterals& Literals, uint8_t Block>
consteval auto PackTodayTables() {
  constexpr std::size_t kProcessors = Literals.processors.size();
  constexpr std::size_t kLines = Literals.product_lines.size();
  constexpr std::size_t kSteppings = Literals.steppings.size();
  constexpr std::size_t kCores = Literals.cores.size();
  struct Built {
    TextBlockBuilder<Literals.TextLength()> block;
    PackedTodayTables<kProcessors, kLines, kSteppings, kCores, 0> rows;
  };
  constexpr Built built = [] {
    Built b{};
    auto place = [&b](std::string_view text) { return TodayText{Block, b.block.Add(text)}; };
    for (std::size_t i = 0; i < kProcessors; ++i)
      b.rows.processors[i] = today_packing::Packed(Literals.processors[i], place);
    for (std::size_t i = 0; i < kLines; ++i)
      b.rows.product_lines[i] = today_packing::Packed(Literals.product_lines[i], place);
    for (std::size_t i = 0; i < kSteppings; ++i)
      b.rows.steppings[i] = today_packing::Packed(Literals.steppings[i], place);
    for (std::size_t i = 0; i < kCores; ++i)
      b.rows.cores[i] = today_packing::Packed(Literals.cores[i], place);
    return b;
  }();
  return PackedTodayTables<kProcessors, kLines, kSteppings, kCores, built.block.size()>{
      built.rows.processors, built.rows.product_lines, built.rows.steppings, built.rows.cores,
      FittedBlock<built.block.size()>(built.block)};
}
