// Today's Featureset page: one label per flag the feature table names in leaves 1 and
// 80000001h, and one per extension of today, in four columns of two frames of their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_names.h"
#include "form/form_state.h"

struct TodayFlagLabel {
  std::string control;      // "Flag_" and the name
  std::string_view name;    // as /proc/cpuinfo names it, the caption
  std::string_view frame;   // the frame it lies over
  int x = 0, y = 0, w = 0;  // on the page
};

// The frames around today's labels; they and the labels are hidden but for a processor of today.
inline constexpr std::array<std::string_view, 2> kTodayFlagFrames{control::kTodayStandardFrame, control::kTodayExtendedFrame};
// The flag whose caption carries its version as well ("avx10.1").
inline constexpr std::string_view kVersionedFlag = "avx10";

// In layout order: column by column, each from the top down.
const std::vector<TodayFlagLabel>& TodayFlagLabels();

// Today's frames and labels, laid hidden on `page`.
void AddTodayFlagRows(FormState& form, std::string_view page);
