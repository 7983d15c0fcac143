// Flag labels: the two colouring rules. Neither ever enables a label again.
#include "form/flag_labels.h"

void ApplySummaryFlagRule(FormState& form, std::string_view label, int32_t flag) {
  SetFlagSupported(form, label, flag == 1);
  if (flag == 1) {
    SetFontColor(form, label, kFlagGreen);
  } else {
    SetFontColor(form, label, kFlagRed);
    SetControlEnabled(form, label, false);
  }
}

void ApplyFeaturesetFlagRule(FormState& form, std::string_view label, int32_t flag) {
  SetFlagSupported(form, label, flag == 1);
  if (flag == 1) {
    SetFontColor(form, label, kFlagGreen);
  } else {
    SetControlEnabled(form, label, false);
  }
}
