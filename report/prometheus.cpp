// Writing the report's facts as Prometheus series.
//
// Format: Prometheus's text-based exposition format (prometheus.io, "Exposition formats"),
// names after its naming practices (base units, "_info" series of value 1 whose labels carry
// the text) and after node_exporter's own node_cpu_info and node_cpu_flag_info.
#include "report/prometheus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "report/json_report.h"

namespace {

struct Metric {
  std::string_view name;
  std::string_view help;
};

// Every metric the report may write, in the order written. A metric none of whose series is
// known is left out whole, HELP and TYPE included.
// clang-format off
constexpr std::array<Metric, 10> kMetrics{{
  {"halvane_cpu_info",             "The processor as Halvane identifies it; family and model in decimal as the makers print them, empty labels where unknown."},
  {"halvane_cpu_packages",         "Processor packages (sockets) in the machine."},
  {"halvane_cpu_cores",            "Cores per package; with a type label, the cores of that kind."},
  {"halvane_cpu_threads",          "Logical processors (hardware threads) per package."},
  {"halvane_cpu_online_processors", "Logical processors the operating system has online."},
  {"halvane_cpu_clock_hertz",      "Processor clock by kind: tsc as measured against the time-stamp counter, base and max as the processor rates them, core as its cores run (this machine only)."},
  {"halvane_cpu_cache_bytes",      "Size of one instance of a cache, by level and type."},
  {"halvane_cpu_cache_instances",  "Instances of a cache in one package, by level and type."},
  {"halvane_cpu_flag_info",        "A feature flag the processor sets, by its name in Linux's /proc/cpuinfo."},
  {"halvane_report_info",          "The halvane-report that wrote these series."},
}};
// clang-format on

using Labels = std::vector<std::pair<std::string_view, std::string>>;

struct Sample {
  std::string_view metric;
  Labels labels;  // values UTF-8, not yet escaped
  std::string value;
};

std::string Count(int64_t value) {
  return std::to_string(value);
}

// Whole hertz: the measurement is not finer, and an integer needs no locale's point.
std::string Hertz(double mhz) {
  return std::to_string(std::llround(mhz * 1e6));
}

std::string Text(const std::string& latin1) {
  return Latin1ToUtf8(latin1);
}

class Series {
 public:
  // A metric missing from the table would vanish from the output unseen: refuse it loudly.
  void Add(std::string_view metric, Labels labels, std::string value) {
    if (std::none_of(kMetrics.begin(), kMetrics.end(),
                     [&](const Metric& known) { return known.name == metric; })) {
      throw std::logic_error("no HELP for the metric " + std::string(metric));
    }
    samples_.push_back({metric, std::move(labels), std::move(value)});
  }

  // Two series of one metric with the same labels would make the whole file invalid, so a
  // repeat (two descriptors of one cache) keeps the first.
  std::string Text() const {
    std::string text;
    for (const Metric& metric : kMetrics) {
      std::set<std::string> written;
      for (const Sample& sample : samples_) {
        if (sample.metric != metric.name) continue;
        std::string line = std::string(metric.name) + LabelsText(sample.labels);
        if (!written.insert(line).second) continue;
        if (written.size() == 1) {
          text += "# HELP " + std::string(metric.name) + " " + std::string(metric.help) + "\n";
          text += "# TYPE " + std::string(metric.name) + " gauge\n";
        }
        text += line + " " + sample.value + "\n";
      }
    }
    return text;
  }

 private:
  static std::string LabelsText(const Labels& labels) {
    if (labels.empty()) return {};
    std::string text = "{";
    for (const auto& [name, value] : labels) {
      if (text.size() > 1) text += ",";
      text += std::string(name) + "=\"" + PrometheusLabelValue(value) + "\"";
    }
    return text + "}";
  }

  std::vector<Sample> samples_;
};

}  // namespace

std::string PrometheusLabelValue(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  for (char c : utf8) {
    if (c == '\\' || c == '"') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string PrometheusReport(const ReportFacts& facts, std::string_view version) {
  Series series;
  series.Add("halvane_cpu_info",
             {{"vendor", Text(facts.vendor)},
              {"name", Text(facts.name)},
              {"brand", Text(facts.brand)},
              {"codename", Text(facts.codename)},
              {"family", Count(facts.display_family)},
              {"model", Count(facts.display_model)},
              {"stepping", Count(facts.stepping)},
              {"technology", Text(facts.technology)},
              {"platform", Text(facts.platform)},
              {"package", Text(facts.package)}},
             "1");

  const MachineFacts& machine = facts.machine;
  if (machine.packages) series.Add("halvane_cpu_packages", {}, Count(*machine.packages));
  const auto per_package = [&](const std::optional<int>& count) {
    return PerPackage(count, machine.packages);
  };
  if (auto cores = per_package(machine.cores)) series.Add("halvane_cpu_cores", {}, Count(*cores));
  if (machine.core_types.size() > 1) {
    for (const CoreKindFacts& kind : machine.core_types) {
      if (auto cores = per_package(kind.cores))
        series.Add("halvane_cpu_cores", {{"type", std::string(CoreKindName(kind.type))}}, Count(*cores));
    }
  }
  if (auto threads = per_package(machine.threads)) series.Add("halvane_cpu_threads", {}, Count(*threads));
  if (facts.online_processors) {
    series.Add("halvane_cpu_online_processors", {},
               Count(static_cast<int64_t>(*facts.online_processors)));
  }

  if (facts.measured_mhz > 0 && std::isfinite(facts.measured_mhz)) {
    series.Add("halvane_cpu_clock_hertz", {{"kind", "tsc"}}, Hertz(facts.measured_mhz));
  }
  if (machine.base_mhz) series.Add("halvane_cpu_clock_hertz", {{"kind", "base"}}, Hertz(*machine.base_mhz));
  if (machine.max_mhz) series.Add("halvane_cpu_clock_hertz", {{"kind", "max"}}, Hertz(*machine.max_mhz));
  if (machine.core_mhz) series.Add("halvane_cpu_clock_hertz", {{"kind", "core"}}, Hertz(*machine.core_mhz));

  for (const CacheFact& cache : facts.caches) {
    const Labels labels = {{"level", Count(cache.level)},
                           {"type", std::string(CacheTypeName(cache.type))}};
    if (cache.size_kb)
      series.Add("halvane_cpu_cache_bytes", labels, Count(int64_t{*cache.size_kb} * 1024));
    if (cache.instances) series.Add("halvane_cpu_cache_instances", labels, Count(*cache.instances));
  }

  for (std::string_view flag : facts.features) {
    series.Add("halvane_cpu_flag_info", {{"flag", std::string(flag)}}, "1");
  }
  series.Add("halvane_report_info", {{"version", std::string(version)}}, "1");
  return series.Text();
}
