// Flag labels: which flag of the processor drives a label, and the two colouring rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "cpu/processor_query.h"
#include "form/form_state.h"

// A leaf-1 flag, or an entry of ExtFlags.
struct FlagRef {
  int32_t FeatureFlags::*field = nullptr;
  int ext_entry = 0;

  int32_t Value(const FeatureFlags& flags, const ExtendedFeatures& extended) const {
    return field ? flags.*field : extended.ExtFlags[ext_entry];
  }
};

constexpr FlagRef Leaf1(int32_t FeatureFlags::*field) {
  return {field, 0};
}
// Entry i of ExtFlags is leaf 80000001h EDX bit 31 - i.
constexpr FlagRef Ext(int entry) {
  return {nullptr, entry};
}

struct FlagLabel {
  std::string_view label;
  FlagRef flag;
};

// Summary page: green when set; red and disabled when clear.
void ApplySummaryFlagRule(FormState& form, std::string_view label, int32_t flag);
// Featureset page: green when set; disabled, colour unchanged, when clear.
void ApplyFeaturesetFlagRule(FormState& form, std::string_view label, int32_t flag);
