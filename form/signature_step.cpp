#include "form/signature_step.h"

#include <cstdio>

#include "form/control_names.h"
#include "form/main_form.h"

void ShowSignatureOfToday(FormState& form, const ProcessorFacts& facts) {
  LayOutSignatureGrid(form, facts.identity.of_today);
  SetHint(form, control::kCodename, UnknownProcessorText(facts));
  if (!facts.identity.of_today) return;
  SetControlEnabled(form, control::kExtendedHeading, true);
  SetCaption(form, control::kExtendedFamily, std::to_string(facts.display.family));
  SetCaption(form, control::kExtendedModel, std::to_string(facts.display.model));
  SetCaption(form, control::kExtendedStepping, std::to_string(facts.display.stepping));
}

std::string UnknownProcessorText(const ProcessorFacts& facts) {
  if (facts.identity.known) return "";
  const uint32_t leaf1_eax = facts.cpu.Reports(1) ? facts.cpu.Leaf(1).eax : 0;
  char eax[9];
  std::snprintf(eax, sizeof eax, "%08X", leaf1_eax);
  return "This build's tables do not know this processor yet: " + facts.Vendor + " family " +
         std::to_string(facts.display.family) + ", model " + std::to_string(facts.display.model) +
         ", stepping " + std::to_string(facts.display.stepping) + " (CPUID 1: EAX " + eax + ")";
}
