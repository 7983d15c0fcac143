// Test helpers: a processor's leaves from a recorded dump or a small table in the test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cpu/snapshot.h"
#include "platform/cpuid_dump.h"
#include "platform/cpuid_source.h"

// Leaf 1 EAX for a signature: extended family 23..20, family 11..8, model 7..4, stepping 3..0.
constexpr uint32_t Leaf1Eax(uint32_t family, uint32_t model, uint32_t stepping = 0,
                            uint32_t extended_family = 0) {
  return extended_family << 20 | family << 8 | model << 4 | stepping;
}

// Path of a file under tests/data.
std::string TestDataPath(const std::string& relative);
// Every dump under tests/data, one-CPU and whole-machine, relative to it and sorted.
std::vector<std::string> RecordedDumps();

// A CPUID source answering from a small table of leaves given in the test.
class FakeCpu final : public CpuidSource {
 public:
  FakeCpu& Set(uint32_t leaf, CpuidRegisters registers);
  // Vendor string as leaf 0 EBX, EDX, ECX; keeps the highest leaf already set.
  FakeCpu& Vendor(const std::string& twelve_chars);
  // Leaf 1 EAX and EBX.
  FakeCpu& Signature(uint32_t eax, uint32_t ebx = 0);
  CpuidRegisters Execute(uint32_t leaf, uint32_t subleaf) override;
  bool IdFlagToggles() override { return id_flag_toggles; }
  bool id_flag_toggles = true;
  // Every leaf set, as sub-leaf 0, whatever leaf 0 claims.
  CpuidState State() const;

 private:
  std::map<uint32_t, CpuidRegisters> leaves_;
};

// The leaves of tests/data/<relative>.
CpuidState DumpState(const std::string& relative);

// A test on one processor: a recorded one, or a FakeCpu the test may change as it goes.
class RecordTest : public ::testing::Test {
 protected:
  void UseDump(const std::string& relative);
  void Use(FakeCpu& fake);
  // The processor's leaves as they stand now.
  const CpuidState& Cpu();

 private:
  FakeCpu* fake_ = nullptr;
  CpuidState cpu_;
};
