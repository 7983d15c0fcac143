// What the report knows of one named control of the window after an activation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_state.h"

// The texts are views into the FormState the facts were collected from, which outlives the
// writing of the report: a start copied every control's strings only to read them once.
struct ControlFacts {
  std::string_view name;
  ControlKind kind = ControlKind::Label;
  std::string_view caption;            // Latin-1, up to the first NUL; memos have lines instead
  std::span<const std::string> lines;  // Latin-1, memos only
  bool enabled = true;                 // the control's own flags
  bool visible = true;
  uint32_t font_rgb = 0;  // 0xRRGGBB
  // Where it stands: the text report reads controls that pair with nothing across a line.
  int page = -1;    // index in the list of the page it lies on; -1 outside the pages
  int parent = -1;  // identifies the widget it lies in; equal for siblings
  int left = 0, top = 0, width = 0, height = 0;
  bool shown = true;      // neither it nor a control between it and its page is hidden
  ValueCaption named_by;  // for a value: the controls that name it, on the same page
};

// Every control of `form`, in the window's creation order; `form` must outlive the facts.
std::vector<ControlFacts> CollectControls(const FormState& form);
