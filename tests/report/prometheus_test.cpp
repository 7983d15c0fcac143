// The facts as Prometheus series: the exact text, escaping, and series left out when unknown.
#include "report/prometheus.h"

#include <gtest/gtest.h>

namespace {

TEST(PrometheusLabelValue, EscapesWhatTheFormatAsks) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"Intel(R) Core(TM) i7", "Intel(R) Core(TM) i7"},
      {"", ""},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"C:\\dir\\", "C:\\\\dir\\\\"},
      {"two\nlines", "two\\nlines"},
      // Only the three: a tab or a carriage return stands as it is, UTF-8 too.
      {"a\tb\rc \xC2\xB5", "a\tb\rc \xC2\xB5"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrometheusLabelValue(c.text), c.expected) << c.text;
}

ReportFacts SmallProcessor() {
  ReportFacts facts;
  facts.vendor = "GenuineIntel";
  facts.name = "Pentium 4a";
  facts.codename = "Northwood";
  // Latin-1, as the brand string arrives: a quote, a backslash, a line feed and a byte above 7Fh.
  facts.brand = "Intel \"P4\" \\ 1.6\nGHz \xE9";
  facts.family = 15;
  facts.display_family = 15;
  facts.display_model = 2;
  facts.model = 2;
  facts.stepping = 4;
  facts.technology = "0.13\xB5";
  facts.machine.packages = 1;
  facts.machine.cores = 1;
  facts.measured_mhz = 1594.999;
  CacheFact l1;
  l1.level = 1;
  l1.type = CacheType::Data;
  l1.size_kb = 8;
  CacheFact trace;
  trace.level = 1;
  trace.type = CacheType::Trace;
  trace.size_kuops = 12;
  CacheFact l2;
  l2.level = 2;
  l2.type = CacheType::Unified;
  l2.size_kb = 512;
  CacheFact l2_again = l2;
  l2_again.size_kb = 256;
  facts.caches = {l1, trace, l2, l2_again};
  facts.features = {"fpu", "sse2"};
  return facts;
}

TEST(PrometheusReport, WritesEachKnownMetricOnceWithItsHelpAndType) {
  EXPECT_EQ(
      PrometheusReport(SmallProcessor(), "2.108"),
      "# HELP halvane_cpu_info The processor as Halvane identifies it; family and model in decimal "
      "as the makers print them, empty labels where unknown.\n"
      "# TYPE halvane_cpu_info gauge\n"
      "halvane_cpu_info{vendor=\"GenuineIntel\",name=\"Pentium 4a\","
      "brand=\"Intel \\\"P4\\\" \\\\ 1.6\\nGHz \xC3\xA9\",codename=\"Northwood\",family=\"15\","
      "model=\"2\",stepping=\"4\",technology=\"0.13\xC2\xB5\",platform=\"\",package=\"\"} 1\n"
      "# HELP halvane_cpu_packages Processor packages (sockets) in the machine.\n"
      "# TYPE halvane_cpu_packages gauge\n"
      "halvane_cpu_packages 1\n"
      "# HELP halvane_cpu_cores Cores per package; with a type label, the cores of that kind.\n"
      "# TYPE halvane_cpu_cores gauge\n"
      "halvane_cpu_cores 1\n"
      "# HELP halvane_cpu_clock_hertz Processor clock by kind: tsc as measured against the "
      "time-stamp counter, base and max as the processor rates them, core as its cores run (this "
      "machine only).\n"
      "# TYPE halvane_cpu_clock_hertz gauge\n"
      "halvane_cpu_clock_hertz{kind=\"tsc\"} 1594999000\n"
      "# HELP halvane_cpu_cache_bytes Size of one instance of a cache, by level and type.\n"
      "# TYPE halvane_cpu_cache_bytes gauge\n"
      "halvane_cpu_cache_bytes{level=\"1\",type=\"data\"} 8192\n"
      "halvane_cpu_cache_bytes{level=\"2\",type=\"unified\"} 524288\n"
      "# HELP halvane_cpu_flag_info A feature flag the processor sets, by its name in Linux's "
      "/proc/cpuinfo.\n"
      "# TYPE halvane_cpu_flag_info gauge\n"
      "halvane_cpu_flag_info{flag=\"fpu\"} 1\n"
      "halvane_cpu_flag_info{flag=\"sse2\"} 1\n"
      "# HELP halvane_report_info The halvane-report that wrote these series.\n"
      "# TYPE halvane_report_info gauge\n"
      "halvane_report_info{version=\"2.108\"} 1\n");
}

// Two hybrid packages: the counts per package, each kind's cores, and the rated and measured
// clocks; a count the packages do not share evenly is left out.
TEST(PrometheusReport, AWholeMachineCountsPerPackageAndByKind) {
  ReportFacts facts;
  MachineFacts& machine = facts.machine;
  machine.packages = 2;
  machine.cores = 48;
  machine.threads = 64;
  CoreKindFacts p_cores, e_cores;
  p_cores.type = CoreKind::kPerformance;
  p_cores.cores = 16;
  e_cores.type = CoreKind::kEfficient;
  e_cores.cores = 32;
  machine.core_types = {p_cores, e_cores};
  machine.base_mhz = 3000;
  machine.max_mhz = 5800;
  machine.core_mhz = 5712.5;
  const std::string text = PrometheusReport(facts, "2.108");
  for (const char* series :
       {"\nhalvane_cpu_packages 2\n", "\nhalvane_cpu_cores 24\n",
        "\nhalvane_cpu_cores{type=\"performance\"} 8\n", "\nhalvane_cpu_cores{type=\"efficient\"} 16\n",
        "\nhalvane_cpu_threads 32\n", "\nhalvane_cpu_clock_hertz{kind=\"base\"} 3000000000\n",
        "\nhalvane_cpu_clock_hertz{kind=\"max\"} 5800000000\n",
        "\nhalvane_cpu_clock_hertz{kind=\"core\"} 5712500000\n"}) {
    EXPECT_NE(text.find(series), std::string::npos) << series << text;
  }

  machine.cores = 47;
  EXPECT_EQ(PrometheusReport(facts, "2.108").find("\nhalvane_cpu_cores "), std::string::npos);
}

TEST(PrometheusReport, AProcessorWithoutCpuidFactsStillNamesItselfAndTheReport) {
  const std::string text = PrometheusReport(ReportFacts{}, "2.108");
  EXPECT_EQ(text.rfind("# HELP halvane_cpu_info ", 0), 0u) << text;
  EXPECT_NE(text.find("\nhalvane_cpu_info{vendor=\"\",name=\"\",brand=\"\",codename=\"\","
                      "family=\"0\",model=\"0\",stepping=\"0\",technology=\"\",platform=\"\","
                      "package=\"\"} 1\n"),
            std::string::npos)
      << text;
  for (const char* absent : {"cores", "threads", "clock", "cache", "flag", "online"}) {
    EXPECT_EQ(text.find(std::string("halvane_cpu_") + absent), std::string::npos) << absent;
  }
  EXPECT_NE(text.find("\nhalvane_report_info{version=\"2.108\"} 1\n"), std::string::npos);
}

}  // namespace
