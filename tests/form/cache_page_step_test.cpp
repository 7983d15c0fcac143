// The Cache page step on small register sets: the descriptor list, the AMD table, the L3 row.
#include "form/cache_page_step.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "cpu/processor_query.h"
#include "form/control_names.h"
#include "support/form_fixture.h"

namespace {

class CachePageTest : public StateTest {
 protected:
  FakeCpu cpu;

  void Show() {
    Use(cpu);
    OpenOn(1000);
    ShowCacheInfo(form(), Facts());
  }
};

TEST_F(CachePageTest, IntelDescriptorListKeepsSevenLinesOnEveryRun) {
  cpu.Vendor("GenuineIntel").Signature(0xF24, 0x3).Set(2, {0x665B5001, 0, 0, 0x007A7000});
  Show();
  const std::string l2 = "7Ah Code and data L2 cache, 256 KB, 8 ways, 64 byte lines, sectored";
  const std::vector<std::string> expected{l2,
                                          "5Bh Data TLB, 4K/4M pages, fully, 64 entries",
                                          "50h Code TLB, 4K/4M/2M pages, fully, 64 entries",
                                          "",
                                          l2,
                                          "70h Trace L1 cache, 12 K\xB5OPs, 4 ways",
                                          ""};
  EXPECT_EQ(Lines(control::kDescriptorMemo), expected);
  EXPECT_FALSE(Hidden(control::kDescriptorMemo));
  EXPECT_TRUE(Hidden(control::kL2CacheBox));
  EXPECT_EQ(Text(control::kL1CodeCache), "12");
  EXPECT_EQ(Text(control::kL1DataCache), "8");
  EXPECT_EQ(Text(control::kL2CacheSize), "256");
  EXPECT_EQ(Text(control::kBrand), "3");
  EXPECT_TRUE(Enabled(control::kBrandCaption));
  EXPECT_FALSE(Enabled(control::kExtendedHeading));

  ShowCacheInfo(form(), Facts());
  EXPECT_EQ(Lines(control::kDescriptorMemo), expected);
}

TEST_F(CachePageTest, OnlyTheL3RowDisablesItsLabels) {
  struct Case {
    uint32_t edx;
    const char* l2;
    const char* l3;
  };
  const Case cases[] = {
      {0x00000000, "", ""},        // no L2 descriptor either: its labels stay enabled
      {0x00430022, "512", "512"},  // 22h in the last slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edx);
    cpu.Vendor("GenuineIntel").Set(2, {0x01, 0, 0, c.edx});
    Show();
    EXPECT_EQ(Text(control::kL2CacheSize), c.l2);
    EXPECT_TRUE(Enabled(control::kL2CacheSizeCaption));
    EXPECT_TRUE(Enabled(control::kL2CacheSizeUnit));
    EXPECT_EQ(Text(control::kL3CacheSize), c.l3);
    bool has_l3 = *c.l3 != '\0';
    EXPECT_EQ(Enabled(control::kL3CacheSizeCaption), has_l3);
    EXPECT_EQ(Enabled(control::kL3CacheSizeUnit), has_l3);
  }
}

TEST_F(CachePageTest, AmdTableWordsTheTlbsAndSizes) {
  cpu.Vendor("AuthenticAMD")
      .Set(0x80000005, {0x0408FF08, 0xFF20FF10, 0x20020140, 0x40020140})
      .Set(0x80000006, {0, 0x00003100, 0x01008140, 0});
  Show();
  EXPECT_TRUE(Hidden(control::kDescriptorMemo));
  EXPECT_FALSE(Hidden(control::kL1LargePageTlbBox));
  EXPECT_EQ(Text(control::kL1CodeCache), "64");  // code, from EDX
  EXPECT_EQ(Text(control::kL1DataCache), "32");  // data, from ECX
  EXPECT_EQ(Text(control::kL2CacheSize), "256");
  EXPECT_EQ(Text(control::kL1LargeDataTlb), "4-Way Associativity, 8 Entries");
  EXPECT_EQ(Text(control::kL1LargeCodeTlb), "Full-Way Associativity, 8 Entries");
  EXPECT_EQ(Text(control::kL1SmallDataTlb), "Full-Way Associativity, 32 Entries");
  EXPECT_EQ(Text(control::kL1DataSize), "32 Kb");
  EXPECT_EQ(Text(control::kL1DataAssociativity), "2-Way");
  EXPECT_EQ(Text(control::kL1DataLineSize), "64 bytes");
  EXPECT_EQ(Text(control::kL1CodeSize), "64 Kb");
  EXPECT_EQ(Text(control::kL2LargeDataTlb), "N/A");
  EXPECT_EQ(Text(control::kL2SmallDataTlb), "L2 Off Associativity, 0 Entries");
  EXPECT_EQ(Text(control::kL2SmallCodeTlb), " Associativity, 256 Entries");  // code 3 has no text
  EXPECT_EQ(Text(control::kL2Size), "256 Kb");
  EXPECT_EQ(Text(control::kL2Associativity), "16-Way");
  EXPECT_EQ(Text(control::kL2LineSize), "64 Bytes");
  EXPECT_FALSE(Enabled(control::kBrandCaption));
}

// The period's table words only the associativities it knew and calls the 4-bit code 0 "L2 Off";
// today's words every one.
TEST_F(CachePageTest, PeriodAndTodaysTablesWordTheAssociativity) {
  struct Case {
    uint32_t eax;      // leaf 1: an Athlon of the period, or a Zen 3 of today
    uint32_t l1_ways;  // both L1 caches
    uint32_t l2_code;
    const char* l1_data;
    const char* l1_code;
    const char* l2;
  };
  // clang-format off
  const Case cases[] = {
      {0x662,    0,   0, "",              "Disabled",      "L2 Off"},
      {0xA20F10, 0,   0, "Disabled",      "Disabled",      "Disabled"},
      {0x662,    1,   1, "",              "",              "Direct mapped"},
      {0xA20F10, 1,   1, "Direct mapped", "Direct mapped", "Direct mapped"},
      {0x662,    16,  5, "",              "",              ""},
      {0xA20F10, 16,  5, "16-Way",        "16-Way",        "6-Way"},
      {0x662,    255, 9, "Full-Way",      "Full-Way",      ""},
      {0xA20F10, 255, 9, "Full-Way",      "Full-Way",      "See leaf 8000001Dh"},
      {0xA20F10, 8,   7, "8-Way",         "8-Way",         ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.eax << " " << c.l1_ways << " " << c.l2_code);
    cpu.Vendor("AuthenticAMD")
        .Signature(c.eax)
        .Set(0x80000005, {0, 0, c.l1_ways << 16, c.l1_ways << 16})
        .Set(0x80000006, {0, 0, 0x01000040 | c.l2_code << 12, 0});
    Show();
    EXPECT_EQ(Text(control::kL1DataAssociativity), c.l1_data);
    EXPECT_EQ(Text(control::kL1CodeAssociativity), c.l1_code);
    EXPECT_EQ(Text(control::kL2Associativity), c.l2);
  }
}

// Today's processors: the Summary's four sizes (L1 code, L1 data, L2, L3 in KB) as the
// processor's own cache leaves give them, and which face the Cache page shows.
enum class Face { Memo, Table };

struct TodayCase {
  const char* dump;
  Face face;
  std::array<const char*, 4> sizes;
};

void PrintTo(const TodayCase& c, std::ostream* out) {
  *out << c.dump;
}

// clang-format off
const TodayCase kTodayCases[] = {
    {"amd-modern/a10-7850k-kaveri.txt", Face::Table, {"96", "16", "2048", ""}},
    {"amd-modern/a4-5000-kabini.txt", Face::Table, {"32", "32", "2048", ""}},
    {"amd-modern/a8-3850-llano.txt", Face::Table, {"64", "64", "1024", ""}},
    {"amd-modern/a8-6410-beema.txt", Face::Table, {"32", "32", "2048", ""}},
    {"amd-modern/athlon-64-x2-4000-brisbane.txt", Face::Table, {"64", "64", "512", ""}},
    {"amd-modern/e-350-bobcat.txt", Face::Table, {"32", "32", "512", ""}},
    {"amd-modern/epyc-7551p-naples.txt", Face::Table, {"64", "32", "512", "8 x 8192"}},
    {"amd-modern/epyc-7742-rome.txt", Face::Table, {"32", "32", "512", "16 x 16384"}},
    {"amd-modern/epyc-7763-milan.txt", Face::Table, {"32", "32", "512", "8 x 32768"}},
    {"amd-modern/epyc-9654-genoa.txt", Face::Table, {"32", "32", "1024", "12 x 32768"}},
    {"amd-modern/epyc-9655-turin.txt", Face::Table, {"32", "48", "1024", "8 x 32768"}},
    {"amd-modern/fx-8150-zambezi.txt", Face::Table, {"64", "16", "2048", "8192"}},
    {"amd-modern/fx-8350-vishera.txt", Face::Table, {"64", "16", "2048", "8192"}},
    {"amd-modern/fx-8800p-carrizo.txt", Face::Table, {"96", "32", "1024", ""}},
    {"amd-modern/opteron-2344-he-barcelona.txt", Face::Table, {"64", "64", "512", "2048"}},
    {"amd-modern/phenom-ii-x6-1055t-thuban.txt", Face::Table, {"64", "64", "512", "6144"}},
    {"amd-modern/ryzen-5-2500u-raven-ridge.txt", Face::Table, {"64", "32", "512", "4096"}},
    {"amd-modern/ryzen-5-3600x-matisse.txt", Face::Table, {"32", "32", "512", "2 x 16384"}},
    {"amd-modern/ryzen-7-2700x-pinnacle-ridge.txt", Face::Table, {"64", "32", "512", "2 x 8192"}},
    {"amd-modern/ryzen-7-5800x-vermeer.txt", Face::Table, {"32", "32", "512", "32768"}},
    {"amd-modern/ryzen-7-6800hs-rembrandt.txt", Face::Table, {"32", "32", "512", "16384"}},
    {"amd-modern/ryzen-9-7940h-phoenix.txt", Face::Table, {"32", "32", "1024", "16384"}},
    {"amd-modern/ryzen-9-9950x-granite-ridge.txt", Face::Table, {"32", "48", "1024", "2 x 32768"}},
    {"amd-modern/ryzen-ai-9-hx-370-strix-point.txt", Face::Table, {"32", "48", "1024", "16384"}},
    {"amd/athlon-64-x2-6400.txt", Face::Table, {"64", "64", "1024", ""}},
    {"amd/phenom-ii-x4-940.txt", Face::Table, {"64", "64", "512", "6144"}},
    {"amd/ryzen-7-1800x.txt", Face::Table, {"64", "32", "512", "2 x 8192"}},
    {"amd/ryzen-9-7900x.txt", Face::Table, {"32", "32", "1024", "2 x 32768"}},
    {"intel-modern/atom-330-diamondville.txt", Face::Memo, {"32", "24", "512", ""}},
    {"intel-modern/celeron-j1900-silvermont.txt", Face::Memo, {"32", "24", "1024", ""}},
    {"intel-modern/core-i3-n305-alder-lake-n.txt", Face::Memo, {"64", "32", "2048", "6144"}},
    {"intel-modern/core-i5-1135g7-tiger-lake.txt", Face::Memo, {"32", "48", "1280", "8192"}},
    {"intel-modern/core-i5-650-clarkdale.txt", Face::Memo, {"32", "32", "256", "4096"}},
    {"intel-modern/core-i7-1065g7-ice-lake.txt", Face::Memo, {"32", "48", "512", "8192"}},
    {"intel-modern/core-i7-12700h-alder-lake-p.txt", Face::Memo, {"32", "48", "1280", "24576"}},
    {"intel-modern/core-i7-1365u-raptor-lake-p.txt", Face::Memo, {"32", "48", "1280", "12288"}},
    {"intel-modern/core-i7-2600-sandy-bridge.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-3770k-ivy-bridge.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-4500u-haswell-ult.txt", Face::Memo, {"32", "32", "256", "4096"}},
    {"intel-modern/core-i7-4770-haswell.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-5775c-broadwell.txt", Face::Memo, {"32", "32", "256", "6144"}},
    {"intel-modern/core-i7-6700k-skylake.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-7700k-kaby-lake.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-860-lynnfield.txt", Face::Memo, {"32", "32", "256", "8192"}},
    {"intel-modern/core-i7-8700k-coffee-lake.txt", Face::Memo, {"32", "32", "256", "12288"}},
    {"intel-modern/core-i9-10900k-comet-lake.txt", Face::Memo, {"32", "32", "256", "20480"}},
    {"intel-modern/core-i9-11900k-rocket-lake.txt", Face::Memo, {"32", "48", "512", "16384"}},
    {"intel-modern/core-i9-12900k-alder-lake.txt", Face::Memo, {"32", "48", "1280", "30720"}},
    {"intel-modern/core-i9-14900k-raptor-lake.txt", Face::Memo, {"32", "48", "2048", "36864"}},
    {"intel-modern/core-ultra-7-155h-meteor-lake.txt", Face::Memo, {"64", "48", "2048", "24576"}},
    {"intel-modern/core-ultra-7-355-panther-lake.txt", Face::Memo, {"64", "48", "3072", "12288"}},
    {"intel-modern/core-ultra-9-285h-arrow-lake-h.txt", Face::Memo, {"64", "48", "3072", "24576"}},
    {"intel-modern/core-ultra-9-288v-lunar-lake.txt", Face::Memo, {"64", "48", "2560", "12288"}},
    {"intel-modern/core2-duo-p8400-penryn.txt", Face::Memo, {"32", "32", "3072", ""}},
    {"intel-modern/core2-quad-q9300-yorkfield.txt", Face::Memo, {"32", "32", "3072", ""}},
    {"intel-modern/core2-t5600-merom.txt", Face::Memo, {"32", "32", "2048", ""}},
    {"intel-modern/pentium-n4200-goldmont.txt", Face::Memo, {"32", "24", "1024", ""}},
    {"intel-modern/pentium-silver-n6005-jasper-lake.txt", Face::Memo, {"32", "32", "1536", "4096"}},
    {"intel-modern/xeon-658x-granite-rapids.txt", Face::Memo, {"64", "48", "2048", "147456"}},
    {"intel-modern/xeon-e5-2697-v2-ivy-bridge-ep.txt", Face::Memo, {"32", "32", "256", "30720"}},
    {"intel-modern/xeon-gold-6336y-ice-lake-sp.txt", Face::Memo, {"32", "48", "1280", "36864"}},
    {"intel-modern/xeon-platinum-8160-skylake-sp.txt", Face::Memo, {"32", "32", "1024", "33792"}},
    {"intel-modern/xeon-platinum-8280-cascade-lake.txt", Face::Memo, {"32", "32", "1024", "39424"}},
    {"intel-modern/xeon-platinum-8570-emerald-rapids.txt", Face::Memo, {"32", "48", "2048", "307200"}},
    {"intel-modern/xeon-w9-3475x-sapphire-rapids.txt", Face::Memo, {"32", "48", "2048", "84480"}},
    {"intel/celeron-215-yonah.txt", Face::Memo, {"32", "32", "512", ""}},
    {"intel/core-duo-t2400-yonah.txt", Face::Memo, {"", "32", "", ""}},
    {"intel/core-duo-t2600-yonah.txt", Face::Memo, {"", "32", "", ""}},
    {"intel/core-i7-13700k.txt", Face::Memo, {"32", "48", "2048", "30720"}},
    {"intel/core-i9-9900k.txt", Face::Memo, {"32", "32", "256", "16384"}},
    {"intel/core-solo-1300-yonah.txt", Face::Memo, {"", "32", "", ""}},
    {"intel/core-ultra-7-265k.txt", Face::Memo, {"64", "48", "3072", "30720"}},
    {"intel/core2-duo-e6750.txt", Face::Memo, {"", "32", "", ""}},
    {"intel/xeon-x5667.txt", Face::Memo, {"32", "32", "256", "12288"}},
    {"other-modern/hygon-c86-3185-dhyana.txt", Face::Table, {"64", "32", "512", "2 x 8192"}},
    {"other-modern/via-nano-l3050-isaiah.txt", Face::Table, {"64", "64", "1024", ""}},
    {"other-modern/zhaoxin-kx-6000g.txt", Face::Memo, {"32", "32", "4096", ""}},
    {"other-modern/zhaoxin-kx-7000.txt", Face::Memo, {"64", "32", "512", "32768"}},
};
// clang-format on

class CachesOfTodayTest : public StateTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(CachesOfTodayTest, SummarySizesComeFromTheCacheLeaves) {
  const TodayCase& c = GetParam();
  Open(c.dump);
  ShowCacheInfo(form(), Facts());
  const std::array<std::string_view, 4> panels{control::kL1CodeCache, control::kL1DataCache, control::kL2CacheSize, control::kL3CacheSize};
  for (size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(Text(panels[i]), c.sizes[i]) << panels[i];
  const bool has_l3 = *c.sizes[3] != '\0';
  EXPECT_EQ(Enabled(control::kL3CacheSizeCaption), has_l3);
  EXPECT_EQ(Enabled(control::kL3CacheSizeUnit), has_l3);
  EXPECT_EQ(Hidden(control::kDescriptorMemo), c.face == Face::Table);
  EXPECT_EQ(Hidden(control::kL2CacheBox), c.face == Face::Memo);
  if (c.face == Face::Table) {
    EXPECT_NE(Text(control::kL2LargeDataTlb), "N/A");
  }
}

INSTANTIATE_TEST_SUITE_P(Dumps, CachesOfTodayTest, ::testing::ValuesIn(kTodayCases),
                         [](const auto& info) {
                           std::string name = info.param.dump;
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST_F(CachePageTest, TodaysIntelListsEveryCacheThenTheTlbsLeaf2Names) {
  Open("intel-modern/core-i7-6700k-skylake.txt");
  ShowCacheInfo(form(), Facts());
  const std::vector<std::string> expected{
      "Data L1 cache, 32 KB, 8 ways, 64 byte lines, 64 sets, shared by up to 2 threads",
      "Code L1 cache, 32 KB, 8 ways, 64 byte lines, 64 sets, shared by up to 2 threads",
      "Code and data L2 cache, 256 KB, 4 ways, 64 byte lines, 1024 sets, shared by up to 2 "
      "threads",
      "Code and data L3 cache, 8192 KB, 16 ways, 64 byte lines, 8192 sets, shared by up to 16 "
      "threads",
      "03 Data TLB, 4K pages, 4 ways, 64 entries"};
  EXPECT_EQ(Lines(control::kDescriptorMemo), expected);
  EXPECT_EQ(Text(control::kBrand), "0");
  ShowCacheInfo(form(), Facts());
  EXPECT_EQ(Lines(control::kDescriptorMemo), expected);
}

TEST_F(CachePageTest, TodaysAmdUsesTheNewerEncodings) {
  Open("amd-modern/ryzen-9-9950x-granite-ridge.txt");
  ShowCacheInfo(form(), Facts());
  EXPECT_EQ(Text(control::kL1DataAssociativity), "12-Way");  // L1 data: a raw count the period table lacks
  EXPECT_EQ(Text(control::kL2LargeDataTlb), "4-Way Associativity, 128 Entries");
  EXPECT_EQ(Text(control::kL2LargeCodeTlb), "2-Way Associativity, 64 Entries");
  EXPECT_EQ(Text(control::kL2Associativity), "16-Way");
}

// Beside the L2: one L3 instance, how many the package holds and the threads sharing each, for
// today's AMD only; the box goes again when the next processor has no such table.
TEST_F(CachePageTest, TodaysAmdShowsOneL3InstanceBesideTheL2) {
  Open("amd-modern/ryzen-9-9950x-granite-ridge.txt");
  ShowCacheInfo(form(), Facts());
  EXPECT_FALSE(Hidden(control::kL3CacheBox));
  const std::pair<std::string_view, const char*> rows[] = {{control::kL3Size, "2 x 32768 Kb"},
                                                      {control::kL3Associativity, "16-Way"},
                                                      {control::kL3LinesPerTag, "1"},
                                                      {control::kL3LineSize, "64 Bytes"},
                                                      {control::kL3SharedBy, "16 threads"}};
  for (const auto& [label, text] : rows) EXPECT_EQ(Text(label), text) << label;

  for (const char* dump : {"amd/athlon-64-x2-6400.txt", "intel/core-i7-13700k.txt"}) {
    UseDump(dump);
    ShowCacheInfo(form(), Facts());
    EXPECT_TRUE(Hidden(control::kL3CacheBox)) << dump;
  }
}

}  // namespace
