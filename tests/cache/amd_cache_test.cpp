// AMD leaves 80000005h/80000006h: field positions, both associativity encodings, code 9 and the
// L3 instance.
#include "cache/amd_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/dump_fixture.h"

namespace {

using enum WaysKind;

class AmdCacheTest : public RecordTest {
 protected:
  FakeCpu cpu;
  void SetUp() override { Use(cpu); }
};

TEST_F(AmdCacheTest, EveryFieldComesFromItsOwnBits) {
  cpu.Set(0x80000000, {0x80000006, 0, 0, 0})
      .Set(0x80000005, {0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10})
      .Set(0x80000006, {0x40802040, 0x9ABCDEF0, 0x9ABCDEF0, 0xFFFCF140});
  const AmdCacheLeaves leaves = DecodeAmdCacheLeaves(Cpu());
  EXPECT_TRUE(leaves.l1_reported);
  EXPECT_TRUE(leaves.l2_reported);
  struct TlbCase {
    AmdTlb AmdCacheLeaves::*tlb;
    AmdTlb expected;
  };
  // clang-format off
  const TlbCase tlbs[] = {
      {&AmdCacheLeaves::l1_data_tlb_large, {2,    {Counted, 1}}},
      {&AmdCacheLeaves::l1_code_tlb_large, {4,    {Counted, 3}}},
      {&AmdCacheLeaves::l1_data_tlb,       {6,    {Counted, 5}}},
      {&AmdCacheLeaves::l1_code_tlb,       {8,    {Counted, 7}}},
      {&AmdCacheLeaves::l2_data_tlb_large, {128,  {Counted, 4}}},
      {&AmdCacheLeaves::l2_code_tlb_large, {64,   {Counted, 2}}},
      {&AmdCacheLeaves::l2_data_tlb,       {2748, {SeeCacheLeaf, 0}}},
      {&AmdCacheLeaves::l2_code_tlb,       {3824, {Counted, 96}}},
  };
  // clang-format on
  for (size_t i = 0; i < std::size(tlbs); ++i) {
    EXPECT_EQ(leaves.*tlbs[i].tlb, tlbs[i].expected) << "TLB " << i;
  }
  EXPECT_EQ(leaves.l1_data, (AmdCache{9, {Counted, 10}, 11, 12}));
  EXPECT_EQ(leaves.l1_code, (AmdCache{13, {Counted, 14}, 15, 16}));
  EXPECT_EQ(leaves.l2, (AmdCache{39612, {Counted, 96}, 14, 240}));
  // The largest L3 the 14 bits of 512 KB units hold.
  EXPECT_EQ(leaves.l3, (AmdCache{8191 * 1024 + 512, {Fully, 0}, 1, 64}));
}

// A leaf beyond the highest extended leaf is still read, as the Cache page always showed it.
TEST_F(AmdCacheTest, UnreportedLeavesAreMarked) {
  cpu.Set(0x80000000, {0x80000005, 0, 0, 0}).Set(0x80000006, {0, 0, 0x01008140, 0});
  const AmdCacheLeaves leaves = DecodeAmdCacheLeaves(Cpu());
  EXPECT_TRUE(leaves.l1_reported);
  EXPECT_FALSE(leaves.l2_reported);
  EXPECT_EQ(leaves.l2.size_kb, 256u);
}

TEST(AmdAssociativity, EveryFourBitCode) {
  // clang-format off
  const std::array<Associativity, 16> by_code{{
      {Disabled, 0},     {Counted, 1},  {Counted, 2},  {Counted, 3},
      {Counted, 4},      {Counted, 6},  {Counted, 8},  {Reserved, 0},
      {Counted, 16},     {SeeCacheLeaf, 0},            {Counted, 32},
      {Counted, 48},     {Counted, 64}, {Counted, 96}, {Counted, 128},
      {Fully, 0}}};
  // clang-format on
  for (uint32_t code = 0; code < by_code.size(); ++code) {
    EXPECT_EQ(AmdAssociativityOfCode(code), by_code[code]) << "code " << code;
  }
}

TEST_F(AmdCacheTest, L1FieldsCountWays) {
  struct Case {
    uint32_t field;
    Associativity assoc;
  };
  const Case cases[] = {
      {0, {Disabled, 0}}, {1, {Counted, 1}}, {12, {Counted, 12}}, {254, {Counted, 254}},
      {255, {Fully, 0}}};
  for (const Case& c : cases) {
    cpu.Set(0x80000005, {c.field << 24, c.field << 8, c.field << 16, c.field << 16});
    const AmdCacheLeaves leaves = DecodeAmdCacheLeaves(Cpu());
    EXPECT_EQ(leaves.l1_data_tlb_large.assoc, c.assoc) << c.field;
    EXPECT_EQ(leaves.l1_code_tlb.assoc, c.assoc) << c.field;
    EXPECT_EQ(leaves.l1_data.assoc, c.assoc) << c.field;
    EXPECT_EQ(leaves.l1_code.assoc, c.assoc) << c.field;
  }
}

TEST(AmdAssociativity, CodeNineTakesTheWaysOfLeaf8000001D) {
  CacheGeometry l2;
  l2.level = 2;
  l2.ways = 20;
  CacheGeometry full = l2;
  full.fully_associative = true;
  const Associativity nine{SeeCacheLeaf, 0};
  EXPECT_EQ(WithCacheLeafWays(nine, 2, {l2}), (Associativity{Counted, 20}));
  EXPECT_EQ(WithCacheLeafWays(nine, 2, {full}), (Associativity{Fully, 0}));
  EXPECT_EQ(WithCacheLeafWays(nine, 3, {l2}), nine);  // no L3 listed
  EXPECT_EQ(WithCacheLeafWays(nine, 2, {}), nine);
  EXPECT_EQ(WithCacheLeafWays({Counted, 8}, 2, {l2}), (Associativity{Counted, 8}));
}

TEST_F(AmdCacheTest, OneL3Instance) {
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
      {0x02009140 & ~0xF000u, true, 16384},  // code 0: no L3 here
      {0x02009140 & ~0xF000u, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edx);
    cpu.Set(0x80000006, {0, 0, 0, c.edx});
    const std::vector<CacheGeometry> listed =
        c.listed ? std::vector<CacheGeometry>{l3} : std::vector<CacheGeometry>{};
    EXPECT_EQ(AmdL3SizeKB(DecodeAmdCacheLeaves(Cpu()), listed), c.kb);
  }
}

}  // namespace
