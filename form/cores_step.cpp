#include "form/cores_step.h"
#include "form/control_names.h"

#include <string>

namespace {

// What the Cores panel holds without cutting: "8P+16E" does, "6P+8E+2LPE" does not.
constexpr size_t kWidestCoresText = 6;

}  // namespace

void ShowCoresAndThreads(FormState& form, const ProcessorFacts& facts) {
  const MachineFacts& machine = facts.machine;
  const bool shown = facts.identity.of_today && (machine.cores || machine.threads);
  for (const std::string_view name : {control::kCoresCaption, control::kCores, control::kThreadsCaption, control::kThreads}) {
    SetControlVisible(form, name, shown);
  }
  if (!shown) return;
  std::string cores = machine.CoresText();
  if (cores.size() > kWidestCoresText && machine.cores) cores = std::to_string(*machine.cores);
  SetCaption(form, control::kCores, cores);
  SetCaption(form, control::kThreads, machine.threads ? std::to_string(*machine.threads) : "");
  std::string hint;
  for (const CoreKindFacts& kind : machine.core_types) {
    if (!hint.empty()) hint += '\n';
    hint += std::string(CoreKindName(kind.type)) + ": " + CoreKindText(kind);
  }
  SetHint(form, control::kCores, hint);
}
