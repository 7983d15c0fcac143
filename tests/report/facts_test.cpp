// The report's named facts on whole recorded processors, against values worked out by hand
// from each dump's registers, and the JSON and text they are written as.
#include "form/control_names.h"
#include "report/facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "cpu/processor_query.h"
#include "form/activation.h"
#include "support/form_fixture.h"

namespace {

struct ExpectedCache {
  int level;
  CacheType type;
  int size_kb;
  int ways;
  int line_size;
};

struct FactsCase {
  const char* dump;
  const char* vendor;
  int family, model, stepping, display_family, display_model;
  std::optional<int> cores, threads;
  std::vector<ExpectedCache> caches;  // every cache, in order
  std::set<std::string_view> present;
  std::set<std::string_view> absent;
};

// Values from each dump's registers: leaf 1 EAX for the signature; caches from leaf 4 (Intel),
// 8000001Dh (Zen) or 80000005h/80000006h (K8) or the leaf-2 descriptors (Pentium III);
// threads and cores from leaf 0Bh/1Fh, 80000008h, or leaf 1 EBX and the HTT flag.
using K = CacheType;
// clang-format off
const FactsCase kCases[] = {
    {"intel/pentium-iii-coppermine-68a.txt", "GenuineIntel", 6, 8, 10, 6, 8, 1, 1,
     {{1, K::Data, 16, 4, 32}, {1, K::Instruction, 16, 4, 32}, {2, K::Unified, 256, 8, 32}},
     {"fpu", "mmx", "sse", "cmov", "pse36"}, {"sse2", "pni", "lm", "ht"}},
    {"amd/athlon-64-3000.txt", "AuthenticAMD", 15, 12, 2, 15, 44, 1, 1,
     {{1, K::Data, 64, 2, 64}, {1, K::Instruction, 64, 2, 64}, {2, K::Unified, 512, 16, 64}},
     {"sse2", "pni", "lm", "nx", "3dnow", "3dnowext", "mmxext"}, {"ssse3", "avx", "ht"}},
    {"amd/athlon-64-x2-3800.txt", "AuthenticAMD", 15, 11, 1, 15, 43, 2, 2,
     {{1, K::Data, 64, 2, 64}, {1, K::Instruction, 64, 2, 64}, {2, K::Unified, 512, 16, 64}},
     {"ht", "cmp_legacy", "lm"}, {"sse4_1", "avx"}},
    {"intel-modern/core-i7-2600-sandy-bridge.txt", "GenuineIntel", 6, 10, 7, 6, 42, 4, 8,
     {{1, K::Data, 32, 8, 64}, {1, K::Instruction, 32, 8, 64}, {2, K::Unified, 256, 8, 64},
      {3, K::Unified, 8192, 16, 64}},
     {"sse4_2", "avx", "aes", "pclmulqdq", "popcnt", "lm"}, {"avx2", "fma", "bmi1", "xsaveopt", "3dnow"}},
    {"intel-modern/core-i7-4770-haswell.txt", "GenuineIntel", 6, 12, 3, 6, 60, 4, 8,
     {{1, K::Data, 32, 8, 64}, {1, K::Instruction, 32, 8, 64}, {2, K::Unified, 256, 8, 64},
      {3, K::Unified, 8192, 16, 64}},
     {"avx2", "fma", "bmi1", "bmi2", "movbe", "xsaveopt", "erms"}, {"avx512f", "sha_ni", "adx"}},
    {"intel-modern/core-i9-12900k-alder-lake.txt", "GenuineIntel", 6, 7, 2, 6, 151, std::nullopt, 24,
     {{1, K::Data, 48, 12, 64}, {1, K::Instruction, 32, 8, 64}, {2, K::Unified, 1280, 10, 64},
      {3, K::Unified, 30720, 12, 64}},
     {"avx2", "sha_ni", "avx_vnni", "hybrid_cpu", "serialize", "movdiri"}, {"avx512f", "3dnow"}},
    {"amd-modern/ryzen-7-5800x-vermeer.txt", "AuthenticAMD", 15, 1, 2, 25, 33, 8, 16,
     {{1, K::Data, 32, 8, 64}, {1, K::Instruction, 32, 8, 64}, {2, K::Unified, 512, 8, 64},
      {3, K::Unified, 32768, 16, 64}},
     {"avx2", "sha_ni", "vaes", "topoext", "xsaves", "sse4a"}, {"avx512f", "3dnow", "avx_vnni"}},
};
// clang-format on

// Failures name the case, not its bytes.
void PrintTo(const FactsCase& c, std::ostream* out) { *out << c.dump; }

class FactsTest : public StateTest, public ::testing::WithParamInterface<FactsCase> {
 protected:
  ReportFacts Collect(const std::string& dump) {
    Open(dump);
    const ProcessorFacts processor = RunActivationSequence(form(), MachineInputs());
    return CollectFacts(processor, {}, false);
  }
};

TEST_P(FactsTest, MatchTheDumpsRegisters) {
  const FactsCase& c = GetParam();
  ReportFacts facts = Collect(c.dump);
  EXPECT_EQ(facts.vendor, c.vendor);
  EXPECT_EQ(facts.family, c.family);
  EXPECT_EQ(facts.model, c.model);
  EXPECT_EQ(facts.stepping, c.stepping);
  EXPECT_EQ(facts.display_family, c.display_family);
  EXPECT_EQ(facts.display_model, c.display_model);
  EXPECT_EQ(facts.machine.packages, 1);
  EXPECT_EQ(facts.machine.cores, c.cores);
  EXPECT_EQ(facts.machine.threads, c.threads);
  // A recorded processor is not this machine: the system's count would mislead.
  EXPECT_FALSE(facts.online_processors);

  ASSERT_EQ(facts.caches.size(), c.caches.size());
  for (size_t i = 0; i < c.caches.size(); ++i) {
    const CacheFact& got = facts.caches[i];
    const ExpectedCache& want = c.caches[i];
    EXPECT_EQ(got.level, want.level) << i;
    EXPECT_EQ(got.type, want.type) << i;
    EXPECT_EQ(got.size_kb, want.size_kb) << i;
    EXPECT_EQ(got.ways, want.ways) << i;
    EXPECT_EQ(got.line_size, want.line_size) << i;
    EXPECT_FALSE(got.fully_associative) << i;
  }

  std::set<std::string_view> features(facts.features.begin(), facts.features.end());
  EXPECT_EQ(features.size(), facts.features.size()) << "a name listed twice";
  for (std::string_view name : c.present) EXPECT_TRUE(features.count(name)) << name;
  for (std::string_view name : c.absent) EXPECT_FALSE(features.count(name)) << name;
}

// The named texts are what the window shows, so they follow its tables.
TEST_P(FactsTest, NamesAreTheWindowsCaptions) {
  ReportFacts facts = Collect(GetParam().dump);
  for (auto [field, panel] : {std::pair{&facts.name, control::kProcessor},
                              {&facts.codename, control::kCodename},
                              {&facts.technology, control::kTech},
                              {&facts.package, control::kFormFactor}}) {
    std::string shown = Text(panel);
    EXPECT_EQ(*field, shown == "??" ? "" : shown) << panel;
  }
  // The brand string's padding is the window's layout, not part of the name.
  EXPECT_EQ(facts.brand.find('\0'), std::string::npos);
  EXPECT_TRUE(facts.brand.empty() || (facts.brand.front() != ' ' && facts.brand.back() != ' '));
}

INSTANTIATE_TEST_SUITE_P(Dumps, FactsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FactsCase>& info) {
                           std::string name = info.param.dump;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

class FactsDocumentTest : public StateTest {};

// A Pentium 4a's rated speed comes from the window's rated-speed table: 1.60 GHz is 16 x 100.
TEST_F(FactsDocumentTest, Pentium4ClockAndJsonShape) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  const ProcessorFacts found = RunActivationSequence(form(), MachineInputs());
  const SystemReading system{MemoryFigures{8589934592, 536870912, 0, 0}, "Linux", "6.1.0",
                             "Debian GNU/Linux 12 (bookworm)", "13 Dec 2026"};
  ReportFacts facts = CollectFacts(found, system, true);
  EXPECT_DOUBLE_EQ(facts.measured_mhz, 1700);
  EXPECT_EQ(facts.rated_mhz, 1600);
  EXPECT_EQ(facts.multiplier, 16);
  EXPECT_DOUBLE_EQ(facts.bus_mhz.value_or(0), 1700.0 / 16);
  EXPECT_TRUE(facts.online_processors);

  const nlohmann::json document = nlohmann::json::parse("{\n" + FactsJson(facts) + "\n}");
  const nlohmann::json& json = document.at("facts");
  const nlohmann::json& processor = json.at("processor");
  EXPECT_EQ(processor.at("name"), "Pentium 4a");
  EXPECT_EQ(processor.at("codename"), Text(control::kCodename));
  EXPECT_EQ(processor.at("technology"), "0.13\xC2\xB5");
  EXPECT_EQ(processor.at("display_family"), 15);
  EXPECT_TRUE(processor.at("online_processors").is_number());
  EXPECT_EQ(json.at("clock").at("rated_mhz"), 1600);
  EXPECT_EQ(json.at("clock").at("bus_mhz"), 106.25);
  // The Pentium 4's trace cache counts micro-ops, not bytes.
  const nlohmann::json& caches = json.at("caches");
  auto trace = std::find_if(caches.begin(), caches.end(),
                            [](const nlohmann::json& c) { return c.at("type") == "trace"; });
  ASSERT_NE(trace, caches.end());
  EXPECT_TRUE(trace->at("size_kb").is_null());
  EXPECT_EQ(trace->at("size_kuops"), 12);
  const nlohmann::json& features = json.at("features");
  EXPECT_NE(std::find(features.begin(), features.end(), "sse2"), features.end());
  // Memory and system come from the reading the activation was given.
  EXPECT_EQ(json.at("memory").at("total_mb"), 8192);
  EXPECT_EQ(json.at("memory").at("free_mb"), 512);
  EXPECT_EQ(json.at("system").at("operating_system"),
            "Debian GNU/Linux 12 (bookworm) Build 6.1.0");
}

// Whether this build's tables know the processor: said for processors of today only, so the
// period's documents keep their fields; an unknown one gets the text report's note.
TEST_F(FactsDocumentTest, KnownIsSaidForTodaysProcessors) {
  FakeCpu unknown;
  unknown.Set(0, {1, 0, 0, 0}).Vendor("AuthenticAMD").Signature(Leaf1Eax(0xF, 0xA, 2, 0x10));
  struct Case {
    const char* label;
    std::function<void()> open;
    std::optional<bool> known;
  };
  const Case cases[] = {
      {"period", [&] { Open("intel/pentium-4-1.60-northwood.txt"); }, std::nullopt},
      {"today, known", [&] { Open("intel-modern/core-i9-12900k-alder-lake.txt"); }, true},
      {"today, unknown", [&] { Use(unknown); OpenOn(3000); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.open();
    const ReportFacts facts = CollectFacts(RunActivationSequence(form(), MachineInputs()), {},
                                           false);
    const nlohmann::json processor =
        nlohmann::json::parse("{\n" + FactsJson(facts) + "\n}").at("facts").at("processor");
    EXPECT_EQ(processor.contains("known"), c.known.has_value());
    if (c.known) {
      EXPECT_EQ(processor.at("known"), *c.known);
    }
    const std::string note = UnknownProcessorSection(facts);
    if (c.known == false) {
      EXPECT_TRUE(processor.at("codename").is_null());
      EXPECT_EQ(note,
                "Unknown processor\n"
                "  This build's tables do not know this processor yet: AuthenticAMD family 31,\n"
                "  model 10, stepping 2 (CPUID 1: EAX 01000FA2). Send its dump to the maker:\n"
                "  halvane-report --save-dump FILE records it.\n");
    } else {
      EXPECT_EQ(note, "");
    }
  }
}

TEST(FeaturesSection, WrapsNamesUnderItsHeading) {
  std::vector<std::string_view> names(30, "avx512_vpopcntdq");
  std::string section = FeaturesSection(names);
  EXPECT_TRUE(section.starts_with("Features\n  avx512_vpopcntdq avx512_vpopcntdq"));
  size_t rows = 0;
  for (size_t at = 0, end; (end = section.find('\n', at)) != std::string::npos; at = end + 1) {
    EXPECT_LE(end - at, 78u);
    ++rows;
  }
  EXPECT_EQ(rows, 1 + 30 / 4 + 1);  // four 16-letter names to a row
  EXPECT_EQ(FeaturesSection({}), "Features\n");
}

}  // namespace
