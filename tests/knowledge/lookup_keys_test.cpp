// The shared lookup keys.
#include "knowledge/lookup_keys.h"

#include <gtest/gtest.h>

#include "cpu/processor_query.h"
#include "support/dump_fixture.h"

namespace {

class LookupKeysTest : public RecordTest {
 protected:
  FakeCpu cpu;
  void SetUp() override { Use(cpu); }
};

TEST_F(LookupKeysTest, DecimalsWithoutSeparatorOrLeadingZeros) {
  struct Case {
    int family, model, stepping;
    const char* signature;
    const char* family_model;
  };
  const Case cases[] = {{6, 8, 10, "6810", "68"},
                        {15, 0, 7, "1507", "150"},
                        {5, 13, 0, "5130", "513"},
                        {6, 1, 11, "6111", "61"},
                        {6, 11, 1, "6111", "611"}};
  for (const Case& c : cases) {
    cpu.Signature(Leaf1Eax(c.family, c.model, c.stepping));
    EXPECT_EQ(BuildLookupKeys(ReadSignature(Cpu())).SignatureKey, c.signature);
    EXPECT_EQ(BuildLookupKeys(ReadSignature(Cpu())).FamilyModelKey, c.family_model);
    EXPECT_EQ(BuildLookupKeys(ReadSignature(Cpu())).KeyFamily, c.family);
    EXPECT_EQ(BuildLookupKeys(ReadSignature(Cpu())).KeyModel, c.model);
    EXPECT_EQ(BuildLookupKeys(ReadSignature(Cpu())).KeyStepping, c.stepping);
  }
}

}  // namespace
