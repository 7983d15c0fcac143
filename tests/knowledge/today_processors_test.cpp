// Today's processor tables, alone and as every knowledge function answers from them.
#include "knowledge/today_processors.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cpu/processor_query.h"
#include "facts/processor_facts.h"
#include "knowledge/identity.h"
#include "knowledge/period_reach.h"
#include "support/dump_fixture.h"

namespace {

using TextField = std::string CoreDetails::*;

constexpr std::array<TextField, 7> kCoreTexts{
    &CoreDetails::GenericDetail, &CoreDetails::SpecificDetails,   &CoreDetails::Registers,
    &CoreDetails::PipelineDepth, &CoreDetails::InstructionDecode, &CoreDetails::ExecutionUnits,
    &CoreDetails::ExecutionSpeed};

constexpr std::array<const TodayTables*, 3> kAllTables{&kIntelToday, &kAmdToday, &kOtherToday};

// Every field the window shows from the knowledge tables.
struct Shown {
  std::string name, codename, platform, form_factor, technology, stepping;
  std::array<std::string, 7> core;
};

// A name no row gives reads as the period pages mark it, so that it counts as a period text.
std::string Text(const TableName& name) {
  return std::string(name.value_or("??"));
}

Shown RunKnowledgeFunctions(const CpuidState& cpu) {
  const ProcessorIdentity identity = Identify(cpu);
  Shown shown;
  shown.name = Text(identity.name);
  shown.codename = Text(identity.codename);
  shown.platform = identity.package.Platform;
  shown.form_factor = identity.package.FormFactor;
  shown.technology = Text(identity.technology);
  shown.stepping = Text(identity.stepping);
  const CoreDetails& details = identity.core_details;
  for (std::size_t i = 0; i < kCoreTexts.size(); ++i) shown.core[i] = details.*kCoreTexts[i];
  return shown;
}

std::vector<std::string> DumpsUnder(const std::string& folder) {
  std::vector<std::string> dumps;
  const std::filesystem::path root = TestDataPath("");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      dumps.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
  }
  return dumps;
}

class TodayProcessorsTest : public RecordTest {};

// Codename, process and socket of every recorded Intel processor of today.
TEST_F(TodayProcessorsTest, EveryModernIntelDumpNamesItsDie) {
  struct Case {
    const char* dump;
    const char* codename;
    const char* technology;
    const char* platform;
  };
  // clang-format off
  const Case cases[] = {
      {"intel/celeron-215-yonah.txt",                          "Yonah",                   "65 nm",          ""},
      {"intel/core-duo-t2400-yonah.txt",                       "Yonah",                   "65 nm",          ""},
      {"intel/core-duo-t2600-yonah.txt",                       "Yonah",                   "65 nm",          ""},
      {"intel/core-solo-1300-yonah.txt",                       "Yonah",                   "65 nm",          ""},
      {"intel/core2-duo-e6750.txt",                            "Conroe",                  "65 nm",          "LGA775"},
      {"intel/xeon-x5667.txt",                                 "Westmere-EP",             "32 nm",          "LGA1366"},
      {"intel/core-i9-9900k.txt",                              "Coffee Lake",             "14 nm",          "LGA1151"},
      {"intel/core-i7-13700k.txt",                             "Raptor Lake-S",           "Intel 7",        "LGA1700"},
      {"intel/core-ultra-7-265k.txt",                          "Arrow Lake-S",            "N3B",            "LGA1851"},
      {"intel-modern/core2-t5600-merom.txt",                   "Merom",                   "65 nm",          ""},
      {"intel-modern/core2-duo-p8400-penryn.txt",              "Penryn",                  "45 nm",          ""},
      {"intel-modern/core2-quad-q9300-yorkfield.txt",          "Yorkfield",               "45 nm",          "LGA775"},
      {"intel-modern/core-i7-860-lynnfield.txt",               "Lynnfield",               "45 nm",          "LGA1156"},
      {"intel-modern/core-i5-650-clarkdale.txt",               "Clarkdale",               "32 nm",          "LGA1156"},
      {"intel-modern/core-i7-2600-sandy-bridge.txt",           "Sandy Bridge",            "32 nm",          ""},
      {"intel-modern/core-i7-3770k-ivy-bridge.txt",            "Ivy Bridge",              "22 nm",          "LGA1155"},
      {"intel-modern/xeon-e5-2697-v2-ivy-bridge-ep.txt",       "Ivy Bridge-EP",           "22 nm",          "LGA2011"},
      {"intel-modern/core-i7-4770-haswell.txt",                "Haswell",                 "22 nm",          ""},
      {"intel-modern/core-i7-4500u-haswell-ult.txt",           "Haswell-ULT",             "22 nm",          "BGA1168"},
      {"intel-modern/core-i7-5775c-broadwell.txt",             "Broadwell-H",             "14 nm",          "LGA1150"},
      {"intel-modern/core-i7-6700k-skylake.txt",               "Skylake",                 "14 nm",          "LGA1151"},
      {"intel-modern/core-i7-7700k-kaby-lake.txt",             "Kaby Lake",               "14 nm",          "LGA1151"},
      {"intel-modern/core-i7-8700k-coffee-lake.txt",           "Coffee Lake",             "14 nm",          "LGA1151"},
      {"intel-modern/core-i9-10900k-comet-lake.txt",           "Comet Lake",              "14 nm",          "LGA1200"},
      {"intel-modern/core-i7-1065g7-ice-lake.txt",             "Ice Lake",                "10 nm",          ""},
      {"intel-modern/core-i5-1135g7-tiger-lake.txt",           "Tiger Lake",              "10 nm",          ""},
      {"intel-modern/core-i9-11900k-rocket-lake.txt",          "Rocket Lake",             "14 nm",          "LGA1200"},
      {"intel-modern/core-i9-12900k-alder-lake.txt",           "Alder Lake-S",            "Intel 7",        "LGA1700"},
      {"intel-modern/core-i7-12700h-alder-lake-p.txt",         "Alder Lake-P",            "Intel 7",        "BGA1744"},
      {"intel-modern/core-i9-14900k-raptor-lake.txt",          "Raptor Lake-S Refresh",   "Intel 7",        "LGA1700"},
      {"intel-modern/core-i7-1365u-raptor-lake-p.txt",         "Raptor Lake-P",           "Intel 7",        ""},
      {"intel-modern/core-ultra-7-155h-meteor-lake.txt",       "Meteor Lake",             "Intel 4",        "BGA2049"},
      {"intel-modern/core-ultra-9-285h-arrow-lake-h.txt",      "Arrow Lake-H",            "N3B",            "BGA2049"},
      {"intel-modern/core-ultra-9-288v-lunar-lake.txt",        "Lunar Lake",              "N3B",            "BGA2833"},
      {"intel-modern/core-ultra-7-355-panther-lake.txt",       "Panther Lake",            "18A",            ""},
      {"intel-modern/xeon-platinum-8160-skylake-sp.txt",       "Skylake-SP",              "14 nm",          "LGA3647"},
      {"intel-modern/xeon-platinum-8280-cascade-lake.txt",     "Cascade Lake",            "14 nm",          "LGA3647"},
      {"intel-modern/xeon-gold-6336y-ice-lake-sp.txt",         "Ice Lake-SP",             "10 nm",          "LGA4189"},
      {"intel-modern/xeon-w9-3475x-sapphire-rapids.txt",       "Sapphire Rapids",         "Intel 7",        "LGA4677"},
      {"intel-modern/xeon-platinum-8570-emerald-rapids.txt",   "Emerald Rapids",          "Intel 7",        "LGA4677"},
      {"intel-modern/xeon-658x-granite-rapids.txt",            "Granite Rapids-WS",       "Intel 3",        "LGA4710"},
      {"intel-modern/atom-330-diamondville.txt",               "Diamondville (Bonnell)",  "45 nm",          ""},
      {"intel-modern/celeron-j1900-silvermont.txt",            "Bay Trail (Silvermont)",  "22 nm",          ""},
      {"intel-modern/pentium-n4200-goldmont.txt",              "Apollo Lake (Goldmont)",  "14 nm",          "BGA1296"},
      {"intel-modern/pentium-silver-n6005-jasper-lake.txt",    "Jasper Lake (Tremont)",   "10 nm",          "BGA1338"},
      {"intel-modern/core-i3-n305-alder-lake-n.txt",           "Alder Lake-N",             "Intel 7",       "BGA1264"},
  };
  // clang-format on
  std::set<std::string> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    covered.insert(c.dump);
    UseDump(c.dump);
    const Shown shown = RunKnowledgeFunctions(Cpu());
    EXPECT_EQ(shown.codename, c.codename);
    EXPECT_EQ(shown.technology, c.technology);
    EXPECT_EQ(shown.platform, c.platform);
    EXPECT_EQ(shown.form_factor.empty(), shown.platform.empty());
  }
  for (const std::string& dump : DumpsUnder("intel-modern")) {
    EXPECT_TRUE(covered.contains(dump)) << dump << " has no expected codename here";
  }
}

// Where one signature is sold as several dies, the brand string's model number or suffix
// decides; a brand that decides nothing leaves the codename empty rather than guessed.
TEST(TodayLookUpTest, BrandStringSplitsOneSignature) {
  struct Case {
    uint32_t eax;
    std::string_view brand;
    std::string_view codename;
    std::string_view platform;
  };
  // clang-format off
  const Case cases[] = {
      {0x1067A, "Intel(R) Core(TM)2 Duo CPU     E8400  @ 3.00GHz",  "Wolfdale",        "LGA775"},
      {0x1067A, "Intel(R) Core(TM)2 Duo CPU     E7500  @ 2.93GHz",  "Wolfdale-3M",     "LGA775"},
      {0x1067A, "Intel(R) Core(TM)2 Quad CPU    Q9550  @ 2.83GHz",  "Yorkfield",       "LGA775"},
      {0x1067A, "Intel(R) Xeon(R) CPU           E5450  @ 3.00GHz",  "Harpertown",      "LGA771"},
      {0x1067A, "Genuine Intel(R) CPU                  @ 2.66GHz",  "",                ""},
      {0x1067A, "",                                                 "",                ""},
      {0x20655, "Intel(R) Core(TM) i5 CPU       M 520  @ 2.40GHz",  "Arrandale",       ""},
      {0x806EC, "Intel(R) Core(TM) i7-10510U CPU @ 1.80GHz",        "Comet Lake",      ""},
      {0x806EC, "Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz",         "Whiskey Lake",    ""},
      {0x806EC, "Intel(R) Core(TM) i7-10510Y CPU @ 1.20GHz",        "Amber Lake",      ""},
      {0x806EA, "Intel(R) Core(TM) i7-8559U CPU @ 2.70GHz",         "Coffee Lake",     ""},
      {0x806EA, "Intel(R) Core(TM) i7-8550U CPU @ 1.80GHz",         "Kaby Lake-R",     ""},
      {0xB0671, std::string_view("13th Gen Intel(R) Core(TM) i9-13980HX\0", 38),
                                                                    "Raptor Lake-HX",  "BGA1964"},
      {0x50654, "Intel(R) Core(TM) i9-7980XE CPU @ 2.60GHz",        "Skylake-X",       "LGA2066"},
      {0x5065B, "Intel(R) Xeon(R) Platinum 8380H CPU @ 2.90GHz",    "Cooper Lake",     "LGA4189"},
      {0x50654, "Intel(R) Xeon(R) W-3175X CPU @ 3.10GHz",           "Skylake-W",       "LGA3647"},
      {0x50654, "Intel(R) Xeon(R) W-2195 CPU @ 2.30GHz",            "Skylake-W",       "LGA2066"},
      {0x806E9, "Intel(R) Pentium(R) Gold 4425Y CPU @ 1.70GHz",     "Amber Lake",      ""},
      {0x806E9, "Intel(R) Core(TM) m3-7Y30 CPU @ 1.00GHz",          "Kaby Lake",       ""},
      {0x20661, "Intel(R) Atom(TM) CPU E640   @ 1.00GHz",            "Tunnel Creek (Bonnell)", ""},
      {0x20661, "Intel(R) Atom(TM) CPU Z670   @ 1.50GHz",            "Lincroft (Bonnell)", ""},
      {0x006F6, "Intel(R) Core(TM)2 CPU          6600  @ 2.40GHz",  "Conroe",          "LGA775"},
      {0x006F2, "Intel(R) Core(TM)2 CPU          4300  @ 1.80GHz",  "Allendale",       "LGA775"},
      {0x006FB, "Intel(R) Xeon(R) CPU           X3220  @ 2.40GHz",  "Kentsfield",      "LGA775"},
      {0x006F7, "Intel(R) Xeon(R) CPU           E5345  @ 2.33GHz",  "Clovertown",      "LGA771"},
      {0x006FB, "Intel(R) Xeon(R) CPU           E7330  @ 2.40GHz",  "Tigerton",        "Socket 604"},
      {0x10661, "Intel(R) Celeron(R) CPU          420  @ 1.60GHz",  "Conroe-L",        "LGA775"},
      {0x10676, "Intel(R) Core(TM)2 Extreme CPU X9650  @ 3.00GHz",  "Yorkfield",       "LGA775"},
      {0x506E3, "Intel(R) Core(TM) i7-6820HK CPU @ 2.70GHz",        "Skylake",         "BGA1440"},
      {0x906ED, "Intel(R) Core(TM) i9-9900KS CPU @ 4.00GHz",        "Coffee Lake",     "LGA1151"},
      {0x906A3, std::string_view("12th Gen Intel(R) Core(TM) i9-12900HK\0", 38),
                                                                    "Alder Lake-P",    "BGA1744"},
      {0x406D8, "Intel(R) Atom(TM) CPU  C2758  @ 2.40GHz",          "Rangeley (Silvermont)", ""},
      {0x406D8, "Intel(R) Atom(TM) CPU  C2750  @ 2.40GHz",          "Avoton (Silvermont)", ""},
      {0xB06E0, "Intel(R) N150",                                    "Twin Lake",       "BGA1264"},
      {0xB06E0, "Intel(R) N100",                                    "Alder Lake-N",    "BGA1264"},
      {0xA06D1, "Intel(R) Xeon(R) 6980P",                           "Granite Rapids",  "LGA7529"},
      {0xA06D1, "Intel(R) Xeon(R) 6767P",                           "Granite Rapids",  "LGA4710"},
      {0xA06F3, "Intel(R) Xeon(R) 6780E",                           "Sierra Forest",   "LGA4710"},
      {0x50671, "Intel(R) Xeon Phi(TM) CPU 7210 @ 1.30GHz",         "Knights Landing", ""},
      {0x80654, "Intel(R) Xeon Phi(TM) CPU 7295 @ 1.50GHz",         "Knights Mill",    ""},
      {0xD0671, "Intel(R) Core(TM) 9 273PQE",                       "Bartlett Lake",   "LGA1700"},
      {0xA06C1, "Intel(R) Core(TM) Ultra 7 165U",                   "Meteor Lake",     ""},
      {0xB0674, "Intel(R) Core(TM) 7 251E",                         "Bartlett Lake",   "LGA1700"},
      {0xB0671, "Intel(R) Core(TM) i7-14700",                       "Raptor Lake-S Refresh", "LGA1700"},
      {0x30661, "Intel(R) Atom(TM) CPU S1260 @ 2.00GHz",            "Centerton (Saltwell)", ""},
      {0x30661, "Intel(R) Atom(TM) CPU D2550   @ 1.86GHz",          "Cedarview (Saltwell)", ""},
      {0xA06D1, std::string_view("Intel(R) Xeon(R) 698X\0", 22),  "Granite Rapids-WS", "LGA4710"},
      {0xA06D1, std::string_view("Intel(R) Xeon(R) 634\0", 21),   "Granite Rapids-WS", "LGA4710"},
      {0xA06D1, "Intel(R) Xeon(R) 6517P",                           "Granite Rapids",  "LGA4710"},
      {0xA06A4, std::string_view("Intel(R) Core(TM) Ultra 7 165HL\0", 32),
                                                                    "Meteor Lake-PS",  "LGA1851"},
      {0xA06A4, "Intel(R) Core(TM) Ultra 7 165H",                   "Meteor Lake",     "BGA2049"},
      {0x1067A, "Pentium(R) Dual-Core CPU       T4200  @ 2.00GHz",  "Penryn",          ""},
      {0x006F6, "Intel(R) Core(TM)2 CPU         X6800  @ 2.93GHz",  "Conroe XE",       "LGA775"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brand);
    const TodayProcessor found = LookUpTodayProcessor("GenuineIntel", c.eax, c.brand);
    EXPECT_EQ(found.codename, c.codename);
    EXPECT_EQ(found.platform, c.platform);
    EXPECT_FALSE(found.technology.empty());  // the signature alone decides the process
  }
}

// Brand strings without the usual "Core(TM) i" or "Xeon(R)" still name their product line.
TEST(TodayLookUpTest, ProductLineFromEveryBrandForm) {
  struct Case {
    uint32_t eax;
    std::string_view brand;
    std::string_view line;
  };
  // clang-format off
  const Case cases[] = {
      {0xB06E0, "Intel(R) N100",                             "N-Series"},
      {0xB06E0, "Intel(R) N150",                             "N-Series"},
      {0xB06E0, "Intel(R) Core(TM) 3 N355",                  "Core 3"},
      {0x306D4, "Intel(R) Core(TM) M-5Y70 CPU @ 1.10GHz",    "Core M"},
      {0x306D4, "Intel(R) Processor 5Y70 CPU @ 1.10GHz",     "Core M"},
      {0x50671, "Intel(R) Xeon Phi(TM) CPU 7210 @ 1.30GHz",  "Xeon Phi"},
      {0x90661, "Intel Atom(R) x6425RE Processor @ 1.90GHz", "Atom"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brand);
    EXPECT_EQ(LookUpTodayProcessor("GenuineIntel", c.eax, c.brand).product_line, c.line);
  }
}

TEST_F(TodayProcessorsTest, SteppingNamedLikeThePeriodOrPlainNumber) {
  struct Case {
    const char* dump;
    const char* stepping;
  };
  const Case cases[] = {
      {"intel-modern/core-i9-14900k-raptor-lake.txt", "1 (B0)"},
      {"intel-modern/core-i7-8700k-coffee-lake.txt", "10 (U0)"},  // decimal, as "10" unnamed
      {"intel/core-duo-t2600-yonah.txt", "12 (D0)"},
      {"intel-modern/core-i7-2600-sandy-bridge.txt", "7"},  // two dies share the signature
      {"intel-modern/core2-duo-p8400-penryn.txt", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    UseDump(c.dump);
    EXPECT_EQ(ComputeProcessorFacts(Cpu(), ProcessorClock{}).SteppingName, c.stepping);
  }
}

// A core the tables describe fills all seven memos; one they do not leaves them empty.
TEST_F(TodayProcessorsTest, CoreTextsAllSevenOrNone) {
  UseDump("intel-modern/core-i9-12900k-alder-lake.txt");
  EXPECT_EQ(Identify(Cpu()).core_details.GenericDetail,
            "Out-of-order and Speculative Execution, 6-wide, 2 Threads per Core (SMT)");
  EXPECT_EQ(Identify(Cpu()).core_details.InstructionDecode,
            "6 Decoders, 8 \xB5OPs/Cycle from \xB5OP Cache, "
            "6-wide Allocation");

  UseDump("intel-modern/core-ultra-7-355-panther-lake.txt");
  const CoreDetails none = Identify(Cpu()).core_details;
  for (TextField field : kCoreTexts) EXPECT_EQ(none.*field, "");
}

// Every text a period table can give, gathered by running the period functions over every
// signature the period tables were written for.
std::set<std::string> PeriodTexts() {
  constexpr std::string_view kVendors[] = {
      "GenuineIntel", "AuthenticAMD", "CyrixInstead", "CentaurHauls", "RiseRiseRise",
      "NexGenDriven", "UMC UMC UMC ", "GenuineTMx86", "Geode by NSC", "unknown cpu!"};
  std::set<std::string> texts;
  FakeCpu cpu;
  auto collect = [&](uint32_t eax, uint32_t brand_index) {
    cpu.Signature(eax, brand_index);
    const Shown shown = RunKnowledgeFunctions(cpu.State());
    for (const std::string* text : {&shown.name, &shown.codename, &shown.platform,
                                    &shown.form_factor, &shown.technology, &shown.stepping}) {
      texts.insert(*text);
    }
    for (const std::string& text : shown.core) texts.insert(text);
  };
  for (std::string_view vendor : kVendors) {
    cpu.Vendor(std::string(vendor));
    for (uint32_t extended_family : {0u, 1u}) {
      for (uint32_t family = 0; family < 16; ++family) {
        for (uint32_t model = 0; model < 16; ++model) {
          for (uint32_t stepping = 0; stepping < 16; ++stepping) {
            const uint32_t eax = Leaf1Eax(family, model, stepping, extended_family);
            if (IsOfToday(vendor, eax)) continue;
            collect(eax, 0);
            if (stepping == 0) {
              for (uint32_t brand_index = 1; brand_index < 16; ++brand_index) {
                collect(eax, brand_index);
              }
            }
          }
        }
      }
    }
  }
  texts.erase("");
  return texts;
}

// Product lines sold in both eras under the same name.
bool SharedWithThePeriod(std::string_view text) {
  return text == "Celeron" || text == "Athlon";
}

TEST_F(TodayProcessorsTest, NoPeriodValueForAnyProcessorOfToday) {
  const std::set<std::string> period = PeriodTexts();
  ASSERT_TRUE(period.contains("P III"));  // the sweep reached the period rows
  ASSERT_TRUE(period.contains("Clawhammer"));
  ASSERT_TRUE(period.contains("??"));

  int of_today = 0;
  for (const std::string& dump : DumpsUnder(".")) {
    UseDump(dump);
    if (!Identify(Cpu()).of_today) continue;
    ++of_today;
    SCOPED_TRACE(dump);
    const Shown shown = RunKnowledgeFunctions(Cpu());
    const TodayProcessor today = LookUpTodayProcessor(
        ReadVendorString(Cpu()), Cpu().Leaf(1).eax, ReadBrandString(Cpu()));
    EXPECT_EQ(shown.name, today.product_line);
    EXPECT_EQ(shown.codename, today.codename);
    EXPECT_EQ(shown.platform, today.platform);
    EXPECT_EQ(shown.form_factor, today.form_factor);
    EXPECT_EQ(shown.technology, today.technology);
    // A stepping name may coincide with a period one ("C0"); it must come from today's row.
    EXPECT_EQ(shown.stepping, today.stepping_name);
    const std::pair<const char*, const std::string*> fields[] = {
        {"name", &shown.name},
        {"codename", &shown.codename},
        {"platform", &shown.platform},
        {"form factor", &shown.form_factor},
        {"technology", &shown.technology},
        {"generic detail", &shown.core[0]},
        {"specific details", &shown.core[1]},
        {"registers", &shown.core[2]},
        {"pipeline depth", &shown.core[3]},
        {"instruction decode", &shown.core[4]},
        {"execution units", &shown.core[5]},
        {"execution speed", &shown.core[6]}};
    for (const auto& [label, text] : fields) {
      if (SharedWithThePeriod(*text)) continue;
      EXPECT_FALSE(period.contains(*text)) << label << " shows the period's \"" << *text << "\"";
      for (std::string_view marker : {"??", "!!!", " class"}) {
        EXPECT_EQ(text->find(marker), std::string::npos) << label << ": " << *text;
      }
    }
  }
  EXPECT_GE(of_today, 70);  // every modern folder and the modern dumps among the period ones
}

// A row or product line behind an earlier one that holds for all its signatures and brands is
// dead data, a core key that names no core row silently empties the memos, and core texts no
// row names are dead too.
TEST(TodayTablesTest, EveryRowReachableAndEveryCoreKnown) {
  std::set<std::string_view> used_cores;
  for (const TodayTables* tables : kAllTables) {
    for (std::size_t later = 0; later < tables->processors.size(); ++later) {
      const TodayRow& b = tables->processors[later];
      for (std::size_t earlier = 0; earlier < later; ++earlier) {
        const TodayRow& a = tables->processors[earlier];
        const bool covers = a.vendor == b.vendor && a.family == b.family &&
                            a.first_model <= b.first_model && a.last_model >= b.last_model &&
                            a.first_stepping <= b.first_stepping &&
                            a.last_stepping >= b.last_stepping &&
                            b.brand_marker.view().find(a.brand_marker) != std::string_view::npos;
        EXPECT_FALSE(covers) << b.codename << " row " << later << " sits behind row " << earlier;
      }
      if (b.core.empty()) continue;
      bool known = false;
      for (const TodayTables* all : kAllTables) {
        for (const CoreDetailRow& core : all->cores) known = known || core.core == b.core;
      }
      EXPECT_TRUE(known) << b.codename << " names the unknown core " << b.core;
      used_cores.insert(b.core);
    }
    const std::span<const ProductLineRow> lines = tables->product_lines;
    for (std::size_t later = 0; later < lines.size(); ++later) {
      for (std::size_t earlier = 0; earlier < later; ++earlier) {
        EXPECT_FALSE(lines[earlier].vendor == lines[later].vendor &&
                     lines[later].brand_marker.view().find(lines[earlier].brand_marker) !=
                         std::string_view::npos)
            << lines[later].product_line << " sits behind " << lines[earlier].product_line;
      }
    }
    for (std::size_t later = 0; later < tables->steppings.size(); ++later) {
      const SteppingNameRow& b = tables->steppings[later];
      for (std::size_t earlier = 0; earlier < later; ++earlier) {
        const SteppingNameRow& a = tables->steppings[earlier];
        EXPECT_FALSE(a.vendor == b.vendor && a.family == b.family && a.model == b.model &&
                     a.stepping == b.stepping)
            << b.name << " repeats a signature";
      }
    }
  }
  // Core texts no die points at are dead data.
  for (const TodayTables* tables : kAllTables) {
    for (const CoreDetailRow& row : tables->cores) {
      EXPECT_TRUE(used_cores.count(row.core)) << row.core << " is unused";
    }
  }
}

}  // namespace
