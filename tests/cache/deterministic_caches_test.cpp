// Leaves 4 and 8000001Dh: geometry and size, the cap on sub-leaves, impossible geometries.
#include "cache/deterministic_caches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "support/dump_fixture.h"

namespace {

constexpr uint64_t kKB = 1024;
constexpr uint64_t kGiB = kKB * kKB * kKB;

TEST(CacheSizeBytes, IsTheProductOrUnknown) {
  struct Case {
    uint64_t ways, partitions, line, sets;
    std::optional<uint64_t> size;
  };
  const Case cases[] = {
      {12, 1, 64, 64, 48 * kKB},
      {16, 1, 64, 32768, 32 * kKB * kKB},
      {0, 1, 64, 64, std::nullopt},                         // zero ways
      {8, 1, 0, 64, std::nullopt},                          // zero line size
      {1024, 1024, 4096, uint64_t{1} << 32, std::nullopt},  // every field at its maximum: 2^64
      {1024, 1, 4096, 1024, std::nullopt},                  // 4 GiB, past any real cache
      {1024, 1, 4096, 1023, 4 * kGiB - 4 * kKB * kKB},      // just below: still a size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.ways << "x" << c.partitions << "x" << c.line << "x" << c.sets);
    EXPECT_EQ(CacheSizeBytes(c.ways, c.partitions, c.line, c.sets), c.size);
  }
}

class DeterministicCacheTest : public RecordTest {
 protected:
  FakeCpu cpu;  // answers every sub-leaf alike, so its list never ends by itself
  void SetUp() override { Use(cpu); }
};

TEST_F(DeterministicCacheTest, ASourceThatNeverEndsIsReadUpToTheCap) {
  const CpuidRegisters l1d{0x00000121, 0x01C0003F, 0x0000003F, 0};
  cpu.Set(0, {0x16, 0, 0, 0})
      .Set(kIntelCacheLeaf, l1d)
      .Set(0x80000000, {kAmdCacheLeaf, 0, 0, 0})
      .Set(0x80000001, {0, 0, 1u << 22, 0})
      .Set(kAmdCacheLeaf, l1d);
  // Read as the processor is: every sub-leaf asked answers the same.
  const CpuidState endless = ReadCpuidState(cpu);
  EXPECT_EQ(ReadIntelDeterministicCaches(endless).size(), kMaxCacheSubleaves);
  EXPECT_EQ(ReadAmdDeterministicCaches(endless).size(), kMaxCacheSubleaves);
}

TEST_F(DeterministicCacheTest, LeavesOutOfReachAreNotRead) {
  const CpuidRegisters l1d{0x00000121, 0x01C0003F, 0x0000003F, 0};
  cpu.Set(0, {3, 0, 0, 0}).Set(kIntelCacheLeaf, l1d);
  cpu.Set(0x80000000, {kAmdCacheLeaf, 0, 0, 0}).Set(kAmdCacheLeaf, l1d);  // no topology bit
  EXPECT_TRUE(ReadIntelDeterministicCaches(Cpu()).empty());
  EXPECT_TRUE(ReadAmdDeterministicCaches(Cpu()).empty());
}

TEST_F(DeterministicCacheTest, AbsurdGeometryHasNoSize) {
  // Every field at its maximum, fully associative, of level 7.
  cpu.Set(0, {kIntelCacheLeaf, 0, 0, 0})
      .Set(kIntelCacheLeaf, {0x03FFC3E3, 0xFFFFFFFF, 0xFFFFFFFF, 0});
  const auto caches = ReadCacheLeaf(ReadCpuidState(cpu), kIntelCacheLeaf);
  ASSERT_EQ(caches.size(), kMaxCacheSubleaves);
  const CacheGeometry& cache = caches.front();
  EXPECT_EQ(cache.sets, uint64_t{1} << 32);
  EXPECT_FALSE(cache.size_bytes);
  EXPECT_EQ(CacheSizeKbText(cache), "");
  EXPECT_EQ(CacheLineText(cache),
            "Code and data L7 cache, size unknown, fully, 4096 byte lines, 4294967296 sets, "
            "shared by up to 4096 threads");
}

TEST_F(DeterministicCacheTest, ReservedTypesAndLevelZeroAreSkipped) {
  DumpCpuidSource dump = DumpCpuidSource::FromText(
      "CPUID 00000004: 00000124-01C0003F-0000003F-00000000\n"  // type 4: reserved
      "CPUID 00000004: 00000003-01C0003F-0000003F-00000000\n"  // level 0
      "CPUID 00000004: 00004143-00C0003F-000003FF-00000000\n"
      "CPUID 00000004: 00000000-00000000-00000000-00000000\n"
      "CPUID 00000004: 00000121-01C0003F-0000003F-00000000\n",  // after the end
      "inline");
  const auto caches = ReadCacheLeaf(CpuidStateFromDump(dump), kIntelCacheLeaf);
  ASSERT_EQ(caches.size(), 1u);
  EXPECT_EQ(CacheLineText(caches[0]),
            "Code and data L2 cache, 256 KB, 4 ways, 64 byte lines, 1024 sets, "
            "shared by up to 2 threads");
}

TEST_F(DeterministicCacheTest, RecordedProcessorListsItsCaches) {
  UseDump("intel-modern/core-i7-6700k-skylake.txt");
  const auto caches = ReadIntelDeterministicCaches(Cpu());
  ASSERT_EQ(caches.size(), 4u);
  EXPECT_EQ(CacheLineText(caches[0]),
            "Data L1 cache, 32 KB, 8 ways, 64 byte lines, 64 sets, shared by up to 2 threads");
  EXPECT_EQ(CacheLineText(caches[1]),
            "Code L1 cache, 32 KB, 8 ways, 64 byte lines, 64 sets, shared by up to 2 threads");
  EXPECT_EQ(CacheLineText(caches[3]),
            "Code and data L3 cache, 8192 KB, 16 ways, 64 byte lines, 8192 sets, "
            "shared by up to 16 threads");
  EXPECT_EQ(FindCache(caches, 2, CacheType::Unified), &caches[2]);
  EXPECT_EQ(FindCache(caches, 1, CacheType::Instruction), &caches[1]);
  EXPECT_EQ(FindCache(caches, 4, CacheType::Unified), nullptr);
}

}  // namespace
