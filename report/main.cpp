// halvane-report: runs one activation on the main window's contents, without a window, and
// prints what the window would show.
#include <clocale>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cpu/snapshot.h"
#include "form/activation.h"
#include "form/main_form.h"
#include "platform/cpuid_dump.h"
#include "platform/replaced_file.h"
#include "platform/time_source.h"
#include "program/machine_choice.h"
#include "program/program_version.h"
#include "report/arguments.h"
#include "report/control_facts.h"
#include "report/facts.h"
#include "report/json_report.h"
#include "report/prometheus.h"
#include "report/text_report.h"

namespace {

int Fail(const std::string& message, int status) {
  std::cerr << "halvane-report: " << message << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The decimal separator of the clock figures follows the user's locale, as in the window.
  // Only that category is read: loading the others (the character classes alone are a third
  // of a megabyte) cost the report's start some 14 page faults, and it prints none of them.
  std::setlocale(LC_NUMERIC, "");
  ReportOptions options;
  std::optional<MachineChoice> choice;
  try {
    options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) return PrintAndExit(UsageText(), std::cout);
    if (options.version) return PrintAndExit(ProgramVersionLine("halvane-report"), std::cout);
    if (options.sys_root) CheckSysRoot(*options.sys_root);
    if (options.now_interval_ms && options.cpuid_dump && !options.sys_root) {
      throw ArgumentError("--now-interval reads the kernel's files: with --cpuid-dump, name the "
                          "recorded machine's with --sys-root");
    }
    choice.emplace(options.cpuid_dump, options.clock_mhz);
  } catch (const ArgumentError& error) {
    // Its callers read one error line.
    return ReportArgumentError("halvane-report", error, std::cerr, HelpHint::kSameLine);
  } catch (const DumpError& error) {
    return Fail(error.what(), kBadInputStatus);
  }
  const std::shared_ptr<const Machine>& dump = choice->Recorded();

  if (options.save_dump) {
    try {
      const Machine machine = dump ? *dump : ReadLiveMachine();
      ReplaceFile(*options.save_dump,
                  DumpText(DumpedCpus(machine), SavedDumpTitle(ProgramVersion("halvane-report"))));
      return 0;
    } catch (const std::exception& error) {
      return Fail(error.what(), 1);
    }
  }

  const ActivationInputs inputs = dump                  ? MakeActivationInputs(dump, choice->Time())
                                  : choice->Simulated() ? ThisMachineInputs(choice->Time())
                                                        : ThisMachineInputs();

  try {
    FormState form = MainFormState();
    const ProcessorFacts processor = RunActivationSequence(form, inputs);
    ReportFacts facts = CollectFacts(processor, inputs.system, !dump);
    // A dump's CPUID answers and this machine's kernel files would describe two machines.
    if (!dump || options.sys_root) {
      // The CPUs' own answers place them on their kinds of core where both come from one
      // machine.
      NowCoreKinds kinds;
      if (!dump == !options.sys_root && inputs.machine.valid()) {
        if (const std::shared_ptr<const Machine> machine = inputs.machine.get())
          kinds = CoreKindsOf(*machine);
      }
      std::optional<std::chrono::milliseconds> interval;
      if (options.now_interval_ms) interval = std::chrono::milliseconds(*options.now_interval_ms);
      facts.now = TakeNowFacts(options.sys_root.value_or("/"), std::move(kinds), interval);
    }
    // JSON and text print the window's controls; Prometheus's series need none of them.
    std::string report;
    if (options.json) {
      report = JsonReport(form.BuildNumber, CollectControls(form), FactsJson(facts));
    } else if (options.prometheus) {
      report = PrometheusReport(facts, std::string(kVersionText));
    } else {
      const std::string unknown = UnknownProcessorSection(facts);
      report = TextReport(CollectControls(form)) + "\n" + (unknown.empty() ? "" : unknown + "\n") +
               MachineSection(facts.machine) + "\n" + FeaturesSection(facts.features);
      if (facts.now) report += "\n" + NowSection(*facts.now);
    }
    if (options.output) {
      ReplaceFile(*options.output, report);
      return 0;
    }
    std::cout << report << std::flush;
    return std::cout ? 0 : Fail("cannot write the report", 1);
  } catch (const std::exception& error) {
    return Fail(error.what(), 1);
  }
}
