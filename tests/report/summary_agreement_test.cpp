// The Summary page and the report's facts tell the same caches on every recorded processor.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cpu/processor_query.h"
#include "form/activation.h"
#include "form/control_names.h"
#include "form/main_form.h"
#include "report/facts.h"
#include "support/dump_fixture.h"

namespace {

// The size the facts give a cache, as the Summary writes it: KB, or thousands of micro-ops
// for a trace cache; "N x KB" for an L3 a package holds several of.
std::string FactText(const std::vector<CacheFact>& caches, int level,
                     std::initializer_list<CacheType> types) {
  for (const CacheFact& cache : caches) {
    if (cache.level != level || std::find(types.begin(), types.end(), cache.type) == types.end()) {
      continue;
    }
    const std::optional<int> size = cache.size_kb ? cache.size_kb : cache.size_kuops;
    if (!size) return {};
    std::string text = std::to_string(*size);
    if (level == 3 && cache.instances && *cache.instances > 1) {
      text = std::to_string(*cache.instances) + " x " + text;
    }
    return text;
  }
  return {};
}

TEST(SummaryAgreesWithFacts, OnEveryRecordedProcessor) {
  SimulatedTimeSource clock(3000);
  int compared = 0;
  for (const std::string& dump : RecordedDumps()) {
    SCOPED_TRACE(dump);
    const CpuidState cpu = DumpState(dump);
    // Cyrix's leaf 2 (and the Geode's after it) follows a layout of its own: the Summary shows
    // what the period read into it, and the facts claim nothing.
    const std::string vendor = ReadVendorString(cpu);
    if (vendor == kVendorCyrix || vendor == "Geode by NSC") continue;
    FormState form = MainFormState();
    const ProcessorFacts processor = RunActivationSequence(form, MakeActivationInputs(cpu, clock));
    const ReportFacts facts = CollectFacts(processor, {}, false);
    using enum CacheType;
    struct Row {
      std::string_view panel;
      std::string fact;
    };
    const Row rows[] = {{control::kL1CodeCache, FactText(facts.caches, 1, {Instruction, Trace})},
                        {control::kL1DataCache, FactText(facts.caches, 1, {Data})},
                        {control::kL2CacheSize, FactText(facts.caches, 2, {Unified})},
                        {control::kL3CacheSize, FactText(facts.caches, 3, {Unified})}};
    for (const Row& row : rows) {
      const std::string shown = Caption(form, row.panel);
      // A period page may show nothing where today's leaves tell the facts more; what it shows,
      // the facts say too. "0" (an AMD leaf of zeros) and "N/A" (no L2 to clock) mean none.
      if (shown.empty()) continue;
      EXPECT_EQ(shown == "0" || shown == "N/A" ? std::string() : shown, row.fact) << row.panel;
    }
    // Today's processors take both from the same leaves: nothing shown, nothing known.
    if (processor.identity.of_today) {
      for (const Row& row : rows) EXPECT_EQ(Caption(form, row.panel), row.fact) << row.panel;
    }
    ++compared;
  }
  EXPECT_GT(compared, 150);
}

}  // namespace
