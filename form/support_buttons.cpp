// Enabling the Support page's buttons.
#include "form/support_buttons.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 2> kReportButtons{"Button1", "Button3"};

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
