// Window layouts as rows of data: what each control is, where it stands and what it says first.
#pragma once

#include <cstdint>
#include <string_view>

#include "form/control_kind.h"

// Look of a control beyond its kind, as bits of LayoutRow::look.
namespace look {
inline constexpr unsigned kPlain = 0;
inline constexpr unsigned kDisabled = 1u << 0;
inline constexpr unsigned kBold = 1u << 1;
inline constexpr unsigned kAlignRight = 1u << 2;
inline constexpr unsigned kAlignCentre = 1u << 3;
inline constexpr unsigned kReadOnly = 1u << 4;
inline constexpr unsigned kFaceBackground = 1u << 5;   // memo on the button-face colour
inline constexpr unsigned kLightBackground = 1u << 6;  // memo on the 3-D light colour
inline constexpr unsigned kLink = 1u << 7;             // label used like a button: click, Tab, Space
inline constexpr unsigned kLetter = 1u << 8;           // a large letter of a vertical word
inline constexpr unsigned kHidden = 1u << 9;           // laid out hidden, until a step shows it
}  // namespace look

// How the label that names a value stands to it; the text report reads a value beside its
// caption as one row, the screen reader names the value by its caption wherever it stands.
enum class CaptionPlace : uint8_t {
  kBeside,  // left of it on its line: "caption  value unit"
  kAbove,   // on a line of its own above a field the user fills in
  kColumn,  // heads the grid column the value stands in
};

// What names a value: its caption label, and the label after it that gives its unit. Every name
// is a control of the same page; empty: none.
struct ValueCaption {
  std::string_view label;
  CaptionPlace place = CaptionPlace::kBeside;
  std::string_view unit = {};
  // In a grid, the heading of the value's row where it adds to the column's ("[Extended]").
  std::string_view row = {};
};

// A label's width and every control's height may be left to the layout.
inline constexpr int kAutoSize = 0;

struct LayoutRow {
  ControlKind kind;
  std::string_view name;
  std::string_view parent;  // empty: the window or page the rows are laid on
  int x;
  int y;
  int w;                     // kAutoSize on a label: as wide as its caption
  int h;                     // kAutoSize: the usual height of the kind
  std::string_view caption;  // Latin-1; a memo's lines are separated by '\n'
  unsigned look = look::kPlain;
  ValueCaption named_by = {};  // for a value: the caption and unit around it
};

// The height a control of `kind` has where its row gives none.
constexpr int UsualHeight(ControlKind kind) {
  switch (kind) {
    case ControlKind::Panel:
    case ControlKind::CheckBox:
      return 17;
    case ControlKind::Edit:
      return 21;
    case ControlKind::Button:
      return 25;
    case ControlKind::Label:
    case ControlKind::Page:
    case ControlKind::Memo:
    case ControlKind::GroupBox:
    case ControlKind::Image:
    case ControlKind::Shape:
      return 13;
  }
  return 13;
}
