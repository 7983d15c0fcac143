// AMD leaves 80000005h/80000006h: field positions, both associativity encodings, recorded
// processors.
#include "cache/amd_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/dump_fixture.h"

namespace {

using Field = std::string AmdCacheTexts::*;

// clang-format off
const std::array<Field, 16> kL1Fields{
    &AmdCacheTexts::AmdL1DataTlb2M4MAssoc, &AmdCacheTexts::AmdL1DataTlb2M4MEntries,
    &AmdCacheTexts::AmdL1CodeTlb2M4MAssoc, &AmdCacheTexts::AmdL1CodeTlb2M4MEntries,
    &AmdCacheTexts::AmdL1DataTlb4KAssoc,   &AmdCacheTexts::AmdL1DataTlb4KEntries,
    &AmdCacheTexts::AmdL1CodeTlb4KAssoc,   &AmdCacheTexts::AmdL1CodeTlb4KEntries,
    &AmdCacheTexts::AmdL1DataSize,         &AmdCacheTexts::AmdL1DataAssoc,
    &AmdCacheTexts::AmdL1DataLinesPerTag,  &AmdCacheTexts::AmdL1DataLineSize,
    &AmdCacheTexts::AmdL1CodeSize,         &AmdCacheTexts::AmdL1CodeAssoc,
    &AmdCacheTexts::AmdL1CodeLinesPerTag,  &AmdCacheTexts::AmdL1CodeLineSize,
};
const std::array<Field, 8> kL2Fields{
    &AmdCacheTexts::AmdL2DataTlbAssoc, &AmdCacheTexts::AmdL2DataTlbEntries,
    &AmdCacheTexts::AmdL2CodeTlbAssoc, &AmdCacheTexts::AmdL2CodeTlbEntries,
    &AmdCacheTexts::AmdL2Size,         &AmdCacheTexts::AmdL2Assoc,
    &AmdCacheTexts::AmdL2LinesPerTag,  &AmdCacheTexts::AmdL2LineSize,
};
// clang-format on

template <size_t N>
void ExpectFields(const AmdCacheTexts& amd, const std::array<Field, N>& fields,
                  const std::array<const char*, N>& expected) {
  for (size_t i = 0; i < N; ++i) EXPECT_EQ(amd.*fields[i], expected[i]) << "field " << i;
}

class AmdCacheTest : public RecordTest {
 protected:
  FakeCpu cpu;
  AmdCacheTexts amd;
  void SetUp() override { Use(cpu); }
};

TEST_F(AmdCacheTest, L1FieldsComeFromTheirOwnBytes) {
  cpu.Set(0x80000005, {0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10});
  DecodeAmdL1(Cpu(), amd);
  ExpectFields(
      amd, kL1Fields,
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"});
}

TEST_F(AmdCacheTest, L2FieldsComeFromTheirOwnBitsUnsigned) {
  struct Case {
    uint32_t ebx, ecx;
    std::array<const char*, 8> expected;
  };
  const Case cases[] = {
      {0x12345678, 0x9ABCDEF0, {"1", "564", "5", "1656", "39612", "13", "14", "240"}},
      {0xFFFFFFFF, 0xFFFFFFFF, {"15", "4095", "15", "4095", "65535", "15", "15", "255"}},
      {0x41004100, 0x01008140, {"4", "256", "4", "256", "256", "8", "1", "64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ebx);
    // EAX and EDX of this leaf are not decoded; filling them must change nothing.
    cpu.Set(0x80000006, {0xFFFFFFFF, c.ebx, c.ecx, 0xFFFFFFFF});
    DecodeAmdL2(Cpu(), amd);
    ExpectFields(amd, kL2Fields, c.expected);
  }
}

TEST_F(AmdCacheTest, L1AssociativityTexts) {
  struct Case {
    uint32_t code;
    const char* data_text;
    const char* code_text;
  };
  const Case cases[] = {
      {0, "", "Disabled"},   {1, "", ""},           {2, "2-Way", "2-Way"},
      {4, "4-Way", "4-Way"}, {6, "6-Way", "6-Way"}, {8, "8-Way", "8-Way"},
      {16, "", ""},          {254, "", ""},         {255, "Full-Way", "Full-Way"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    amd = {};
    cpu.Set(0x80000005, {0, 0, c.code << 16, c.code << 16});
    DecodeAmdL1(Cpu(), amd);
    EXPECT_EQ(amd.AmdL1DataAssocText, c.data_text);
    EXPECT_EQ(amd.AmdL1CodeAssocText, c.code_text);
  }
}

TEST_F(AmdCacheTest, L2AssociativityTextsUseTheirOwnEncoding) {
  const std::array<const char*, 16> by_code{
      "L2 Off", "Direct mapped", "2-Way", "", "4-Way", "", "8-Way",
      "",       "16-Way",        "",      "", "",      "", "",
      "",       "Full-Way"};
  for (uint32_t code = 0; code < by_code.size(); ++code) {
    SCOPED_TRACE(code);
    amd = {};
    cpu.Set(0x80000006, {0, code << 28 | code << 12, code << 12, 0});
    DecodeAmdL2(Cpu(), amd);
    EXPECT_EQ(amd.AmdL2DataTlbAssocText, by_code[code]);
    EXPECT_EQ(amd.AmdL2CodeTlbAssocText, by_code[code]);
    EXPECT_EQ(amd.AmdL2AssocText, by_code[code]);
  }
}

TEST_F(AmdCacheTest, UnlistedCodeKeepsThePreviousText) {
  cpu.Set(0x80000005, {0, 0, 0x00040000, 0x00020000});
  cpu.Set(0x80000006, {0, 0x20004000, 0x00006000, 0});
  DecodeAmdL1(Cpu(), amd);
  DecodeAmdL2(Cpu(), amd);
  cpu.Set(0x80000005, {0, 0, 0x00030000, 0x00010000});
  cpu.Set(0x80000006, {0, 0x30005000, 0x00007000, 0});
  DecodeAmdL1(Cpu(), amd);
  DecodeAmdL2(Cpu(), amd);
  EXPECT_EQ(amd.AmdL1DataAssocText, "4-Way");
  EXPECT_EQ(amd.AmdL1CodeAssocText, "2-Way");
  EXPECT_EQ(amd.AmdL2DataTlbAssocText, "2-Way");
  EXPECT_EQ(amd.AmdL2CodeTlbAssocText, "4-Way");
  EXPECT_EQ(amd.AmdL2AssocText, "8-Way");
  EXPECT_EQ(amd.AmdL1DataAssoc, "3");
  EXPECT_EQ(amd.AmdL2Assoc, "7");
}

TEST_F(AmdCacheTest, RecordedProcessors) {
  struct DumpCase {
    const char* dump;
    std::array<const char*, 16> l1;
    std::array<const char*, 2> l1_texts;  // data, instruction
    std::array<const char*, 8> l2;
    std::array<const char*, 3> l2_texts;  // data TLB, code TLB, cache
  };
  const DumpCase cases[] = {
      {"amd/athlon-xp-2200-thoroughbred-a.txt",
       {"4", "8", "255", "8", "255", "32", "255", "16", "64", "2", "1", "64", "64", "2", "1", "64"},
       {"2-Way", "2-Way"},
       {"4", "256", "4", "256", "256", "8", "1", "64"},
       {"4-Way", "4-Way", "16-Way"}},
      // No leaf 80000006h: it reads as zeros, which is "L2 Off" everywhere.
      {"amd/k6-2-chomper.txt",
       {"0", "0", "0", "0", "2", "128", "1", "64", "32", "2", "2", "32", "32", "2", "2", "32"},
       {"2-Way", "2-Way"},
       {"0", "0", "0", "0", "0", "0", "0", "0"},
       {"L2 Off", "L2 Off", "L2 Off"}},
  };
  for (const DumpCase& c : cases) {
    SCOPED_TRACE(c.dump);
    amd = {};
    UseDump(c.dump);
    DecodeAmdL1(Cpu(), amd);
    DecodeAmdL2(Cpu(), amd);
    ExpectFields(amd, kL1Fields, c.l1);
    EXPECT_EQ(amd.AmdL1DataAssocText, c.l1_texts[0]);
    EXPECT_EQ(amd.AmdL1CodeAssocText, c.l1_texts[1]);
    ExpectFields(amd, kL2Fields, c.l2);
    EXPECT_EQ(amd.AmdL2DataTlbAssocText, c.l2_texts[0]);
    EXPECT_EQ(amd.AmdL2CodeTlbAssocText, c.l2_texts[1]);
    EXPECT_EQ(amd.AmdL2AssocText, c.l2_texts[2]);
  }
}

TEST_F(AmdCacheTest, TodaysAssociativityTextsCoverEveryCode) {
  const std::array<const char*, 16> by_code{
      "Disabled", "Direct mapped", "2-Way",  "3-Way",  "4-Way",
      "6-Way",    "8-Way",         "",       "16-Way", "See leaf 8000001Dh",
      "32-Way",   "48-Way",        "64-Way", "96-Way", "128-Way",
      "Full-Way"};
  for (uint32_t code = 0; code < by_code.size(); ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(AmdWaysCodeText(code), by_code[code]);
  }
  struct L1Case {
    uint32_t code;
    const char* text;
  };
  for (const L1Case& c : {L1Case{0, "Disabled"}, L1Case{1, "Direct mapped"}, L1Case{3, "3-Way"},
                          L1Case{12, "12-Way"}, L1Case{254, "254-Way"}, L1Case{255, "Full-Way"}}) {
    SCOPED_TRACE(c.code);
    cpu.Set(0x80000005, {0, 0, c.code << 16, c.code << 16});
    DecodeAmdAssociativityOfToday(Cpu(), {}, amd);
    EXPECT_EQ(amd.AmdL1DataAssocText, c.text);
    EXPECT_EQ(amd.AmdL1CodeAssocText, c.text);
  }
}

TEST_F(AmdCacheTest, CodeNineTakesTheWaysOfLeaf8000001D) {
  CacheGeometry l2;
  l2.level = 2;
  l2.ways = 20;
  cpu.Set(0x80000006, {0, 0x90009000, 0x04009140, 0});
  DecodeAmdAssociativityOfToday(Cpu(), {l2}, amd);
  EXPECT_EQ(amd.AmdL2AssocText, "20-Way");
  EXPECT_EQ(amd.AmdL2DataTlbAssocText, "See leaf 8000001Dh");  // TLBs are not listed there
  DecodeAmdAssociativityOfToday(Cpu(), {}, amd);
  EXPECT_EQ(amd.AmdL2AssocText, "See leaf 8000001Dh");
}

TEST_F(AmdCacheTest, LargePageL2TlbsAndL3) {
  cpu.Set(0x80000006, {0x40802040, 0, 0, 0x02009140});
  const AmdLargePageTlbs tlbs = DecodeAmdL2LargePageTlbs(Cpu());
  EXPECT_EQ(tlbs.data_assoc_text, "4-Way");
  EXPECT_EQ(tlbs.data_entries, "128");
  EXPECT_EQ(tlbs.code_assoc_text, "2-Way");
  EXPECT_EQ(tlbs.code_entries, "64");

  CacheGeometry l3;
  l3.level = 3;
  l3.size_bytes = 16 * 1024 * 1024;
  struct Case {
    uint32_t edx;
    bool listed;  // leaf 8000001Dh lists a 16 MB L3
    int32_t kb;
  };
  const Case cases[] = {
      {0x02006140, true, 16384},   // 128 units of 512 KB: one instance, as 8000001Dh lists it
      {0x02006140, false, 65536},  // without 8000001Dh: the leaf's own figure
      {0x02009140, true, 16384},   // code 9: every field comes from leaf 8000001Dh
      {0x00009000, true, 16384},   // size 0, code 9: leaf 8000001Dh
      {0x02009140, false, 65536},  // code 9 without leaf 8000001Dh: the size field after all
      {0x00009000, false, 0},
      {0x02009140 & ~0xF000u, true, 16384},    // code 0: no L3 here
      {0xFFFCF140, false, 8191 * 1024 + 512},  // the largest figure the 14 bits hold
      {0x00000000, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edx);
    cpu.Set(0x80000006, {0, 0, 0, c.edx});
    EXPECT_EQ(DecodeAmdL3SizeKB(
                  Cpu(), c.listed ? std::vector<CacheGeometry>{l3} : std::vector<CacheGeometry>{}),
              c.kb);
  }
}

}  // namespace
