#include "form/machine_detail_step.h"

#include <cctype>
#include <string>
#include <vector>

#include "form/control_names.h"
#include "form/main_form.h"

namespace {

std::string Capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace

void ShowMachineDetail(FormState& form, const ProcessorFacts& facts) {
  const MachineFacts& machine = facts.machine;
  const bool shown = facts.identity.of_today && (machine.cores || machine.threads);
  LayOutDetailPage(form, shown);
  if (!shown) {
    SetMemoLines(form, control::kMachine, {});
    return;
  }
  std::vector<std::string> lines{MachineCountsText(machine)};
  const bool hybrid = machine.core_types.size() > 1;
  for (CoreKindFacts kind : machine.core_types) {
    // One kind needs neither its kind's name nor its counts: those above are its own.
    if (!hybrid) kind.cores = kind.threads = std::nullopt;
    const std::string text = CoreKindText(kind);
    if (text.empty()) continue;
    lines.push_back(hybrid ? Capitalised(CoreKindName(kind.type)) + ": " + text : text);
  }
  SetMemoLines(form, control::kMachine, lines);
}
