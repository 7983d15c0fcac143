// One count of packages, cores and threads per recorded machine: the JSON's processor and
// topology, the Prometheus series, the Summary's Cores and Threads and the Processor detail's
// machine memo all say it, for one-CPU dumps and whole machines alike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/topology.h"
#include "form/activation.h"
#include "form/control_names.h"
#include "form/main_form.h"
#include "report/facts.h"
#include "report/prometheus.h"
#include "support/dump_fixture.h"

namespace {

using nlohmann::json;

// Each series's value by its name and labels: "halvane_cpu_cores{type=\"efficient\"}" -> "8".
std::map<std::string, std::string> Series(const std::string& text) {
  std::map<std::string, std::string> series;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.rfind(' ');
    series[line.substr(0, space)] = line.substr(space + 1);
  }
  return series;
}

// A JSON count as a series's value; empty for null, as the series is then left out.
std::string Value(const json& count) {
  return count.is_null() ? std::string() : std::to_string(count.get<int>());
}

std::string Lookup(const std::map<std::string, std::string>& series, const std::string& name) {
  const auto found = series.find(name);
  return found == series.end() ? std::string() : found->second;
}

std::string Counted(const json& count, const std::string& noun) {
  const int n = count.get<int>();
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// "8P+16E" adds up to 24.
int SumOfKinds(const std::string& text) {
  int sum = 0;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, '+');) sum += std::stoi(part);
  return sum;
}

TEST(TopologyAgrees, InTheJsonThePrometheusSeriesTheSummaryAndTheMemo) {
  SimulatedTimeSource clock(3000);
  int compared = 0;
  for (const std::string& dump : RecordedDumps()) {
    SCOPED_TRACE(dump);
    const auto machine = std::make_shared<const Machine>(ReadMachineDump(TestDataPath(dump)));
    FormState form = MainFormState();
    const ProcessorFacts processor =
        RunActivationSequence(form, MakeActivationInputs(machine, clock));
    const ReportFacts facts = CollectFacts(processor, {}, false);
    const json document = json::parse("{" + FactsJson(facts) + "}").at("facts");
    const json& about = document.at("processor");
    const json& topology = document.at("topology");
    const std::map<std::string, std::string> series =
        Series(PrometheusReport(facts, "test"));

    // Every machine has its packages and threads; only a hybrid part's one CPU cannot tell its
    // cores, as its levels count threads of cores of two kinds.
    ASSERT_TRUE(topology.at("packages").is_number()) << "topology.packages";
    ASSERT_TRUE(topology.at("threads").is_number()) << "topology.threads";
    const int packages = topology.at("packages").get<int>();
    if (topology.at("cores").is_null()) {
      EXPECT_TRUE(!machine->whole && IsHybrid(machine->cpus.front())) << "topology.cores null";
    }

    // The processor's per-package counts are the topology's shared among its packages.
    for (const char* count : {"cores", "threads"}) {
      SCOPED_TRACE(count);
      const json& whole = topology.at(count);
      const json& per_package = about.at(std::string(count) + "_per_package");
      if (whole.is_null()) {
        EXPECT_TRUE(per_package.is_null());
        continue;
      }
      EXPECT_EQ(whole.get<int>() % packages, 0);
      EXPECT_EQ(per_package, whole.get<int>() / packages);
      EXPECT_EQ(Lookup(series, "halvane_cpu_" + std::string(count)), Value(per_package));
    }
    EXPECT_EQ(Lookup(series, "halvane_cpu_packages"), std::to_string(packages));

    // The kinds of core add up to the whole, and several kinds each have their series.
    const json& kinds = topology.at("core_types");
    int kind_cores = 0, kind_threads = 0;
    bool all_known = !kinds.empty();
    for (const json& kind : kinds) {
      if (!kind.at("cores").is_number() || !kind.at("threads").is_number()) {
        all_known = false;
        continue;
      }
      kind_cores += kind.at("cores").get<int>();
      kind_threads += kind.at("threads").get<int>();
      if (kinds.size() > 1) {
        const std::string name =
            "halvane_cpu_cores{type=\"" + kind.at("type").get<std::string>() + "\"}";
        EXPECT_EQ(Lookup(series, name), std::to_string(kind.at("cores").get<int>() / packages))
            << name;
      }
    }
    if (all_known) {
      EXPECT_EQ(kind_cores, topology.at("cores")) << "core_types' cores";
      EXPECT_EQ(kind_threads, topology.at("threads")) << "core_types' threads";
    }

    // Each cache's instances, in the JSON and as a series (which keeps the first of a repeat).
    std::set<std::string> seen;
    for (const json& cache : document.at("caches")) {
      const std::string name = "halvane_cpu_cache_instances{level=\"" +
                               std::to_string(cache.at("level").get<int>()) + "\",type=\"" +
                               cache.at("type").get<std::string>() + "\"}";
      if (!seen.insert(name).second) continue;
      EXPECT_EQ(Lookup(series, name), Value(cache.at("instances"))) << name;
    }

    // Today's processors show the counts on the Summary and the Processor detail page; the
    // period's pages keep both hidden.
    const bool shown = form.At(control::kCores).visible;
    EXPECT_EQ(form.At(control::kMachine).visible, shown);
    if (!shown) {
      EXPECT_FALSE(processor.identity.of_today);
      EXPECT_TRUE(MemoLines(form, control::kMachine).empty());
      continue;
    }
    EXPECT_EQ(Caption(form, control::kThreads), Value(topology.at("threads"))) << "Summary's Threads";
    const std::string cores = Caption(form, control::kCores);
    if (topology.at("cores").is_null()) {
      EXPECT_EQ(cores, "") << "Summary's Cores";
    } else {
      EXPECT_EQ(SumOfKinds(cores), topology.at("cores")) << "Summary's Cores: " << cores;
    }
    std::string counts = Counted(topology.at("packages"), "package");
    if (!topology.at("cores").is_null()) counts += ", " + Counted(topology.at("cores"), "core");
    counts += ", " + Counted(topology.at("threads"), "thread");
    const std::vector<std::string> memo = MemoLines(form, control::kMachine);
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.front(), counts) << "the machine memo's first line";
    ++compared;
  }
  // Today's one-CPU dumps and every whole machine reached the pages.
  EXPECT_GT(compared, 40);
}

}  // namespace
