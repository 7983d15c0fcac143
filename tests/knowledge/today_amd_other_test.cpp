// Today's AMD, Hygon, VIA/Centaur and Zhaoxin rows on recorded processors and brand strings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/identity.h"
#include "knowledge/period_reach.h"
#include "knowledge/today_processors.h"
#include "platform/cpuid_dump.h"
#include "support/dump_fixture.h"

namespace {

struct DumpCase {
  const char* file;  // under tests/data
  const char* codename;
  const char* technology;
  const char* platform;
  const char* product_line;
  const char* stepping_name;
  const char* core;  // key of the core texts; "" for none
};

// Where the dump collection's label is looser than the vendor's die name (K17_Zen for both
// Naples and Raven Ridge, K14_Bobcat, Hygon, KX6000), the die name is expected.
// clang-format off
const DumpCase kDumpCases[] = {
  // file                                          codename          technology platform product line       stepping core
  {"amd-modern/a10-7850k-kaveri.txt",              "Kaveri",         "28 nm",   "",      "A10",             "A1",    "Bulldozer"},
  {"amd-modern/a4-5000-kabini.txt",                "Kabini",         "28 nm",   "",      "A4",              "A1",    "Jaguar"},
  {"amd-modern/a8-3850-llano.txt",                 "Llano",          "32 nm",   "",      "A8",              "B0",    "K10"},
  {"amd-modern/a8-6410-beema.txt",                 "Beema",          "28 nm",   "",      "A8",              "A1",    "Jaguar"},
  {"amd-modern/athlon-64-x2-4000-brisbane.txt",    "Brisbane",       "65 nm",   "AM2",   "Athlon 64 X2",    "G1",    "K8"},
  {"amd-modern/e-350-bobcat.txt",                  "Zacate",         "40 nm",   "FT1",   "E-Series",        "B0",    "Bobcat"},
  {"amd-modern/epyc-7551p-naples.txt",             "Naples",         "14 nm",   "SP3",   "EPYC",            "B2",    "Zen"},
  {"amd-modern/epyc-7742-rome.txt",                "Rome",           "N7",      "SP3",   "EPYC",            "B0",    "Zen 2"},
  {"amd-modern/epyc-7763-milan.txt",               "Milan",          "N7",      "SP3",   "EPYC",            "B1",    "Zen 3"},
  {"amd-modern/epyc-9654-genoa.txt",               "Genoa",          "N5",      "SP5",   "EPYC",            "B1",    "Zen 4"},
  {"amd-modern/epyc-9655-turin.txt",               "Turin",          "N4",      "SP5",   "EPYC",            "",      "Zen 5"},
  {"amd-modern/fx-8150-zambezi.txt",               "Zambezi",        "32 nm",   "AM3+",  "FX",              "B2",    "Bulldozer"},
  {"amd-modern/fx-8350-vishera.txt",               "Vishera",        "32 nm",   "AM3+",  "FX",              "C0",    "Bulldozer"},
  {"amd-modern/fx-8800p-carrizo.txt",              "Carrizo",        "28 nm",   "",      "FX",              "A1",    "Bulldozer"},
  {"amd-modern/opteron-2344-he-barcelona.txt",     "Barcelona",      "65 nm",   "F",     "Opteron",         "BA",    "K10"},
  {"amd-modern/phenom-ii-x6-1055t-thuban.txt",     "Thuban",         "45 nm",   "AM3",   "Phenom II",       "E0",    "K10"},
  {"amd-modern/ryzen-5-2500u-raven-ridge.txt",     "Raven Ridge",    "14 nm",   "",      "Ryzen 5",         "B0",    "Zen"},
  {"amd-modern/ryzen-5-3600x-matisse.txt",         "Matisse",        "N7",      "AM4",   "Ryzen 5",         "B0",    "Zen 2"},
  {"amd-modern/ryzen-7-2700x-pinnacle-ridge.txt",  "Pinnacle Ridge", "12 nm",   "AM4",   "Ryzen 7",         "B2",    "Zen"},
  {"amd-modern/ryzen-7-5800x-vermeer.txt",         "Vermeer",        "N7",      "AM4",   "Ryzen 7",         "B2",    "Zen 3"},
  {"amd-modern/ryzen-7-6800hs-rembrandt.txt",      "Rembrandt",      "N6",      "",      "Ryzen 7",         "B1",    "Zen 3"},
  {"amd-modern/ryzen-9-7940h-phoenix.txt",         "Phoenix",        "N4",      "",      "Ryzen 9",         "A1",    "Zen 4"},
  {"amd-modern/ryzen-9-9950x-granite-ridge.txt",   "Granite Ridge",  "N4",      "AM5",   "Ryzen 9",         "",      "Zen 5"},
  {"amd-modern/ryzen-ai-9-hx-370-strix-point.txt", "Strix Point",    "N4",      "FP8",   "Ryzen AI 9",      "",      "Zen 5"},
  {"amd/athlon-64-x2-6400.txt",                    "Windsor",        "90 nm",   "AM2",   "Athlon 64 X2",    "F3",    "K8"},
  {"amd/phenom-ii-x4-940.txt",                     "Deneb",          "45 nm",   "",      "Phenom II",       "C2",    "K10"},
  {"amd/ryzen-7-1800x.txt",                        "Summit Ridge",   "14 nm",   "AM4",   "Ryzen 7",         "B1",    "Zen"},
  {"amd/ryzen-9-7900x.txt",                        "Raphael",        "N5",      "AM5",   "Ryzen 9",         "B2",    "Zen 4"},
  {"other-modern/hygon-c86-3185-dhyana.txt",       "Dhyana",         "14 nm",   "",      "C86",             "A2",    "Zen"},
  {"other-modern/via-nano-l3050-isaiah.txt",       "Isaiah",         "65 nm",   "",      "Nano",            "CNB",   ""},
  {"other-modern/zhaoxin-kx-6000g.txt",            "LuJiaZui",       "16 nm",   "",      "KaiXian",         "",      ""},
  {"other-modern/zhaoxin-kx-7000.txt",             "Century Avenue", "",        "",      "KaiXian",         "",      ""},
};
// clang-format on

void PrintTo(const DumpCase& c, std::ostream* os) {
  *os << c.file;
}

class TodayAmdOtherDumpTest : public RecordTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(TodayAmdOtherDumpTest, NamesTheDie) {
  const DumpCase& c = GetParam();
  UseDump(c.file);
  ASSERT_TRUE(Identify(Cpu()).of_today);
  const TodayProcessor found = LookUpTodayProcessor(
      ReadVendorString(Cpu()), Cpu().Leaf(1).eax, ReadBrandString(Cpu()));
  EXPECT_EQ(found.codename, c.codename);
  EXPECT_EQ(found.technology, c.technology);
  EXPECT_EQ(found.platform, c.platform);
  EXPECT_EQ(found.product_line, c.product_line);
  EXPECT_EQ(found.stepping_name, c.stepping_name);
  if (std::string_view(c.core).empty()) {
    EXPECT_EQ(found.core, nullptr);
  } else {
    ASSERT_NE(found.core, nullptr);
    EXPECT_EQ(found.core->core, c.core);
  }
  const ProcessorIdentity identity = Identify(Cpu());
  EXPECT_TRUE(identity.of_today);
  EXPECT_EQ(identity.codename, c.codename);
}

std::string CaseName(const ::testing::TestParamInfo<DumpCase>& info) {
  std::string name;
  for (char ch : std::string_view(info.param.file)) {
    if (ch == '.') break;
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Dumps, TodayAmdOtherDumpTest, ::testing::ValuesIn(kDumpCases), CaseName);

std::string VendorOf(DumpCpuidSource& dump) {
  const CpuidRegisters leaf0 = dump.Execute(0, 0);
  std::string vendor;
  for (uint32_t word : {leaf0.ebx, leaf0.edx, leaf0.ecx}) {
    for (int byte = 0; byte < 4; ++byte) vendor += static_cast<char>(word >> (8 * byte) & 0xFF);
  }
  return vendor;
}

// A fixture of today added to these folders without expectations above would go unchecked.
TEST(TodayAmdOtherTest, EveryRecordedProcessorOfTodayHasACase) {
  std::set<std::string> listed;
  for (const DumpCase& c : kDumpCases) listed.insert(c.file);
  for (const char* folder : {"amd-modern", "other-modern", "amd", "centaur", "other"}) {
    for (const auto& entry : std::filesystem::directory_iterator(TestDataPath(folder))) {
      DumpCpuidSource dump = DumpCpuidSource::FromFile(entry.path().string());
      if (!IsOfToday(VendorOf(dump), dump.Execute(1, 0).eax)) continue;
      const std::string file = std::string(folder) + "/" + entry.path().filename().string();
      EXPECT_TRUE(listed.count(file)) << file << " is of today but has no expected values";
    }
  }
}

// Brand strings of the embedded lines and the desktop kits name their product line.
TEST(TodayAmdOtherTest, ProductLineOfEmbeddedPartsAndKits) {
  struct Case {
    uint32_t eax;
    const char* brand;
    const char* line;
  };
  const Case cases[] = {
      {0x00730F01, "AMD GX-420CA SOC with Radeon(tm) HD Graphics", "G-Series"},
      {0x00660F01, "AMD RX-427BB with Radeon(TM) R7 Graphics", "R-Series"},
      {0x00840F70, "AMD 4700S 8-Core Processor Desktop Kit", "Desktop Kit"},
      {0x00500F20, "AMD G-T56N Processor", "G-Series"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookUpTodayProcessor("AuthenticAMD", c.eax, c.brand).product_line, c.line)
        << c.brand;
  }
}

// One signature sold as several dies or refreshes: the brand string's marker decides, and
// without a known marker the die's process and core remain.
TEST(TodayAmdOtherTest, BrandMarkerDecidesBetweenDiesOfOneSignature) {
  struct Case {
    const char* vendor;
    uint32_t eax;
    const char* brand;
    const char* codename;
    const char* technology;
    const char* platform;
  };
  // clang-format off
  const Case cases[] = {
    {"AuthenticAMD", 0x00800F12, "AMD EPYC 7551P 32-Core Processor",                 "Naples",        "14 nm",   "SP3"},
    {"AuthenticAMD", 0x00800F12, "AMD Ryzen Threadripper 1950X 16-Core Processor",   "Whitehaven",    "14 nm",   "TR4"},
    {"AuthenticAMD", 0x00800F12, "AMD Ryzen 7 1700X Eight-Core Processor",           "Summit Ridge",  "14 nm",   "AM4"},
    {"AuthenticAMD", 0x00800F12, "",                                                 "",              "14 nm",   ""},
    {"AuthenticAMD", 0x00830F10, "AMD Ryzen Threadripper PRO 3995WX 64-Cores",       "Castle Peak",   "N7",      "sWRX8"},
    {"AuthenticAMD", 0x00A50F00, "AMD Ryzen 7 5800U with Radeon Graphics",           "Cezanne",       "N7",      ""},
    {"AuthenticAMD", 0x00A50F00, "AMD Ryzen 7 5825U with Radeon Graphics",           "Barcel\xF3",    "N7",      ""},
    {"AuthenticAMD", 0x00A40F41, "AMD Ryzen 7 7735HS with Radeon Graphics",          "Rembrandt-R",   "N6",      ""},
    {"AuthenticAMD", 0x00A70F41, "AMD Ryzen 7 8845HS w/ Radeon 780M Graphics",       "Hawk Point",    "N4",      ""},
    {"AuthenticAMD", 0x00A60F12, "AMD Ryzen 9 7945HX with Radeon Graphics",          "Dragon Range",  "N5",      "FL1"},
    {"AuthenticAMD", 0x00100F22, "AMD Phenom(tm) 8650 Triple-Core Processor",        "Toliman",       "65 nm",   "AM2+"},
    {"AuthenticAMD", 0x00100F22, "Quad-Core AMD Opteron(tm) Processor 1354",         "Budapest",      "65 nm",   "AM2+"},
    {"AuthenticAMD", 0x00600F20, "AMD Opteron(tm) Processor 6376",                   "Abu Dhabi",     "32 nm",   "G34"},
    {"AuthenticAMD", 0x00B00F81, "AMD Ryzen Threadripper 9980X 64-Cores",            "Shimada Peak",  "N4",      "sTR5"},
    {"AuthenticAMD", 0x00B00F81, "AMD Ryzen Threadripper PRO 9995WX 96-Cores",       "Shimada Peak",  "N4",      "sTR5"},
    {"AuthenticAMD", 0x00B10F10, "AMD EPYC 9965 192-Core Processor",                 "Turin Dense",   "N3E",     "SP5"},
    {"AuthenticAMD", 0x00890F02, "AMD Custom APU 0405",                              "Van Gogh",      "N7",      "FF3"},
    {"AuthenticAMD", 0x00890F12, "AMD Custom APU 0932",                              "Sephiroth",     "N6",      ""},
    {"AuthenticAMD", 0x00840F70, "AMD 4700S 8-Core Processor Desktop Kit",           "",              "N7",      ""},
    {"AuthenticAMD", 0x00A50F00, "AMD Ryzen 7 PRO 5875U with Radeon Graphics",       "Barcel\xF3",    "N7",      ""},
    {"AuthenticAMD", 0x00A50F00, "AMD Ryzen 7 PRO 5850U with Radeon Graphics",       "Cezanne",       "N7",      ""},
    {"AuthenticAMD", 0x00A70F80, "AMD Ryzen 5 8540U w/ Radeon 740M Graphics",        "Phoenix 2",     "N4",      ""},
    {"AuthenticAMD", 0x00B70F00, "AMD RYZEN AI MAX+ 395 w/ Radeon 8060S",            "Strix Halo",    "N4",      "FP11"},
    {"AuthenticAMD", 0x00730F01, "AMD GX-412HC SOC with Radeon(TM) R3E Graphics",    "Steppe Eagle",  "28 nm",   ""},
    {"AuthenticAMD", 0x00730F01, "AMD GX-410VC SOC",                                 "Crowned Eagle", "28 nm",   ""},
    {"AuthenticAMD", 0x00100F53, "AMD Athlon(tm) X4 620 Processor",                  "Propus",        "45 nm",   "AM3"},
    {"AuthenticAMD", 0x00100F62, "AMD Sempron(tm) Processor 140",                    "Sargas",        "45 nm",   "AM3"},
    {"AuthenticAMD", 0x00100F62, "AMD Turion(tm) II Dual-Core Mobile M520",          "Caspian",       "45 nm",   ""},
    {"AuthenticAMD", 0x00100F63, "AMD Turion(tm) II P520 Dual-Core Processor",       "Champlain",     "45 nm",   ""},
    {"AuthenticAMD", 0x00100F53, "AMD Phenom(tm) II N970 Quad-Core Processor",       "Champlain",     "45 nm",   ""},
    {"AuthenticAMD", 0x00100F63, "AMD Turion(tm) II Neo K625 Dual-Core Processor",   "Geneva",        "45 nm",   ""},
    {"AuthenticAMD", 0x00070FF2, "AMD Athlon(tm) 64 Processor L110",                 "Huron",         "65 nm",   ""},
    {"HygonGenuine", 0x00900F01, "Hygon C86 7185 32-core Processor",                 "Dhyana",        "14 nm",   ""},
    {"CentaurHauls", 0x000006FE, "VIA Eden X4 C4250@1.2+GHz",                         "Isaiah",        "28 nm",   ""},
    {"  Shanghai  ", 0x000307B2, "      ZHAOXIN KaiXian KX-U6780A@2.7GHz",           "LuJiaZui",      "16 nm",   ""},
    {"CentaurHauls", 0x000507B3, "            ZHAOXIN KaiSheng KH-40000/16@2.2GHz",  "YongFeng",      "16 nm",   ""},
    {"AuthenticAMD", 0x00B20F40, "AMD Ryzen AI 9 HX 470 w/ Radeon 890M",             "Gorgon Point",  "N4",      "FP8"},
    {"AuthenticAMD", 0x00B60F00, "AMD Ryzen AI 7 PRO 450 w/ Radeon 860M",            "Gorgon Point",  "N4",      "FP8"},
    {"AuthenticAMD", 0x00B60F80, "AMD Ryzen AI 5 440GE w/ Radeon 840M",              "Gorgon Point",  "N4",      "AM5"},
    {"AuthenticAMD", 0x00B60F00, "AMD Ryzen AI 7 350 w/ Radeon 860M",                "Krackan Point", "N4",      "FP8"},
    {"AuthenticAMD", 0x00A70F52, "AMD Ryzen 7 8745HS w/ Radeon 780M Graphics",       "Hawk Point",    "N4",      ""},
    {"AuthenticAMD", 0x00A70FC0, "AMD Ryzen 5 PRO 220 w/ Radeon 740M Graphics",      "Hawk Point",    "N4",      ""},
    {"AuthenticAMD", 0x00A70FC0, "AMD Ryzen 5 PRO 215 w/ Radeon 740M Graphics",      "Phoenix 2",     "N4",      ""},
    {"AuthenticAMD", 0x00A70FC0, "",                                                 "Hawk Point 2",  "N4",      ""},
    {"AuthenticAMD", 0x00A80F00, "AMD Instinct MI300C",                              "",              "N5",      ""},
    {"AuthenticAMD", 0x00500F20, "AMD Z-60 APU with Radeon(tm) HD Graphics",         "Hondo",         "40 nm",   "FT1"},
    {"AuthenticAMD", 0x00500F20, "AMD Z-01 APU with Radeon(tm) HD Graphics",         "Desna",         "40 nm",   "FT1"},
    {"AuthenticAMD", 0x00500F20, "AMD G-T56N Processor",                             "Zacate",        "40 nm",   "FT1"},
    {"AuthenticAMD", 0x00060FF2, "AMD Athlon(tm) Processor TF-20",                   "Sherman",       "65 nm",   ""},
    {"AuthenticAMD", 0x00720F61, "AMD A9-9820 8-Core Processor",                     "",              "",        ""},
    {"AuthenticAMD", 0x00850F00, "",                                                 "Fenghuang",     "",        ""},
    {"HygonGenuine", 0x00900F10, "Hygon C86 3250  8-core Processor",                 "",              "",        ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    const TodayProcessor found = LookUpTodayProcessor(c.vendor, c.eax, c.brand);
    EXPECT_EQ(found.codename, c.codename) << c.brand;
    EXPECT_EQ(found.technology, c.technology) << c.brand;
    EXPECT_EQ(found.platform, c.platform) << c.brand;
  }
}

}  // namespace
