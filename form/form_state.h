// A window's contents as plain data: every named control with what it shows and how, which the
// activation and the page steps write and the window and the report read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/layout_rows.h"

// A value's caption, unit and grid row by control name, as its layout row gives them; an empty
// caption: nothing names it.
struct ValueNaming {
  std::string caption;
  CaptionPlace place = CaptionPlace::kBeside;
  std::string unit;
  std::string row;
};

struct ControlState {
  std::string name;
  ControlKind kind = ControlKind::Label;
  int parent = -1;  // index of the control it lies in; -1: the window itself, or its page control
  int x = 0, y = 0, w = 0, h = 0;
  bool auto_width = false;  // as wide as its caption in the window's font
  unsigned look = look::kPlain;
  std::string caption;             // Latin-1, up to its first NUL; memos have lines instead
  std::vector<std::string> lines;  // a memo's lines, Latin-1
  bool enabled = true;             // the control's own flags, whatever its parents' are
  bool visible = true;
  std::optional<uint32_t> font_rgb;  // as given (0xRRGGBB); none: kWindowTextColor
  std::optional<bool> supported;     // a flag label: whether the processor has its flag
  std::string hint;                  // shown when the pointer rests on it
  bool changed = true;               // since the window last showed it
  ValueNaming named_by;
};

class FormState {
 public:
  explicit FormState(std::string name) : name_(std::move(name)) {}

  // The window's own name ("Form1").
  const std::string& Name() const { return name_; }

  // A page of the window's page control, after the pages added before it.
  void AddPage(std::string_view name, std::string_view caption);
  // Adds the rows in order; a row's parent must be `parent` or a control of an earlier row,
  // and an empty `parent` means the window itself.
  void AddRows(std::string_view parent, std::span<const LayoutRow> rows);

  // The named control; throws std::logic_error when there is none.
  ControlState& At(std::string_view name);
  const ControlState& At(std::string_view name) const;
  bool Has(std::string_view name) const { return index_.count(std::string(name)) != 0; }

  // Takes what the controls of `other`, a state of the same layout, show, noting as changed
  // only what differs; throws std::logic_error when the layouts differ.
  void Adopt(const FormState& other);

  // In the order they were added: a control after the one it lies in.
  std::vector<ControlState>& Controls() { return controls_; }
  const std::vector<ControlState>& Controls() const { return controls_; }

  // The build the activation shows on the strip below the pages.
  int BuildNumber = 0;

 private:
  std::string name_;
  std::vector<ControlState> controls_;
  std::unordered_map<std::string, size_t> index_;
};

// Caption of a label, panel, group box, check box, button, page or edit; a caption ends at
// its first NUL. Memos, pictures and shapes have none: setting one throws std::logic_error.
void SetCaption(FormState& form, std::string_view name, const std::string& latin1);
std::string Caption(const FormState& form, std::string_view name);
// A memo's whole text, broken into lines where a text control breaks it, or its lines (one
// line each, empty entries kept, each up to its first NUL). An empty text has no lines.
void SetMemoText(FormState& form, std::string_view name, const std::string& latin1);
void SetMemoLines(FormState& form, std::string_view name, const std::vector<std::string>& lines);
std::vector<std::string> MemoLines(const FormState& form, std::string_view name);
// The colour given, or kWindowTextColor where none was.
void SetFontColor(FormState& form, std::string_view name, uint32_t rgb);
uint32_t FontColor(const FormState& form, std::string_view name);
void SetControlEnabled(FormState& form, std::string_view name, bool enabled);
void SetControlVisible(FormState& form, std::string_view name, bool visible);
void SetFlagSupported(FormState& form, std::string_view name, bool supported);
void SetHint(FormState& form, std::string_view name, const std::string& hint);
// Moves and sizes a control; a control as wide as its caption keeps that width.
void SetControlBounds(FormState& form, std::string_view name, int x, int y, int w, int h);
