// Layout rows that hold no pointer.
//
// A table of LayoutRow holds six std::string_view per row, and the loader relocates every one of
// them at each start of the position-independent program (the Summary page's rows alone fill some
// three pages). The table files still write their rows as LayoutRow literals, a row per control;
// PackLayout turns such a table at compile time into rows of offsets into one block of text
// (platform/text_block.h), and the rows become LayoutRows again only while they are added.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form/form_state.h"
#include "form/layout_rows.h"
#include "platform/text_block.h"

struct PackedLayoutRow {
  ControlKind kind;
  CaptionPlace place;  // of named_by
  TextPlace name, parent, caption;
  TextPlace label, unit, row;  // named_by's
  int x, y, w, h;
  unsigned look;
};

template <std::size_t Rows, std::size_t Chars>
struct PackedLayout {
  std::array<PackedLayoutRow, Rows> rows;
  std::array<char, Chars> block;

  // The row as its table wrote it; its texts lie in `block`, which lives as long as the program.
  LayoutRow Row(std::size_t i) const {
    const PackedLayoutRow& r = rows[i];
    auto text = [this](TextPlace place) { return TextAt({block.data(), block.size()}, place); };
    return {r.kind,
            text(r.name),
            text(r.parent),
            r.x,
            r.y,
            r.w,
            r.h,
            text(r.caption),
            r.look,
            {text(r.label), r.place, text(r.unit), text(r.row)}};
  }

  // The row of the control `name`; throws std::logic_error when the table has none.
  LayoutRow Named(std::string_view name) const {
    for (std::size_t i = 0; i < Rows; ++i) {
      if (TextAt({block.data(), block.size()}, rows[i].name) == name) return Row(i);
    }
    throw std::logic_error("no layout row named " + std::string(name));
  }

  // One row at a time: unpacking the whole table first would take fresh pages of the heap.
  void AddTo(FormState& form, std::string_view parent) const {
    for (std::size_t i = 0; i < Rows; ++i) {
      const LayoutRow row = Row(i);
      form.AddRows(parent, std::span(&row, 1));
    }
  }
};

namespace layout_packing {

template <std::size_t N>
consteval std::size_t TextLength(const std::array<LayoutRow, N>& rows) {
  std::size_t length = 0;
  for (const LayoutRow& r : rows) {
    length += r.name.size() + r.parent.size() + r.caption.size() + r.named_by.label.size() +
              r.named_by.unit.size() + r.named_by.row.size();
  }
  return length;
}

}  // namespace layout_packing

// `Table`, a std::array<LayoutRow, N>, with its texts in one block.
template <const auto& Table>
consteval auto PackLayout() {
  constexpr std::size_t kRows = Table.size();
  struct Built {
    TextBlockBuilder<layout_packing::TextLength(Table)> block;
    std::array<PackedLayoutRow, kRows> rows;
  };
  constexpr Built built = [] {
    Built b{};
    for (std::size_t i = 0; i < kRows; ++i) {
      const LayoutRow& r = Table[i];
      b.rows[i] = {r.kind,
                   r.named_by.place,
                   b.block.Add(r.name),
                   b.block.Add(r.parent),
                   b.block.Add(r.caption),
                   b.block.Add(r.named_by.label),
                   b.block.Add(r.named_by.unit),
                   b.block.Add(r.named_by.row),
                   r.x,
                   r.y,
                   r.w,
                   r.h,
                   r.look};
    }
    return b;
  }();
  return PackedLayout<kRows, built.block.size()>{built.rows,
                                                 FittedBlock<built.block.size()>(built.block)};
}
