// Enabling the Support page's buttons.
#include "form/support_buttons.h"
#include "form/control_names.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> kReportButtons{control::kSubmitButton, control::kResetButton};

void EnableReportButtons(FormState& form, bool enabled) {
  for (std::string_view button : kReportButtons) SetControlEnabled(form, button, enabled);
}

}  // namespace

void ReportInputChanged(FormState& form) {
  EnableReportButtons(form, true);
}

void ReportInputsReset(FormState& form) {
  EnableReportButtons(form, false);
}
