// The machine on the Processor detail page: today's processors get it, the period's keep the
// page exactly as it was.
#include "form/control_names.h"
#include "form/machine_detail_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace {

class MachineDetailTest : public StateTest {
 protected:
  struct Box {
    int x, y, w, h;
    bool operator==(const Box&) const = default;
  };
  Box BoxOf(std::string_view name) {
    const ControlState& c = form().At(name);
    return {c.x, c.y, c.w, c.h};
  }
};

using TextLines = std::vector<std::string>;

TEST_F(MachineDetailTest, TodaysMachinesTellEveryKindOfCore) {
  struct Case {
    const char* dump;
    TextLines lines;
  };
  const Case cases[] = {
      {"whole-machine/core-ultra-7-155h.txt",
       {"1 package, 16 cores, 22 threads",
        "Performance: Redwood Cove, 6 cores, 12 threads, up to 4800 MHz, L1d 48 KB, L1i 64 KB, "
        "L2 2048 KB, L3 24576 KB",
        "Efficient: Crestmont, 8 cores, 8 threads, up to 3800 MHz, L1d 32 KB, L1i 64 KB, "
        "L2 2048 KB, L3 24576 KB",
        "Low-power efficient: Crestmont, 2 cores, 2 threads, up to 3800 MHz, L1d 32 KB, "
        "L1i 64 KB, L2 2048 KB"}},
      // One kind needs neither the name of its kind nor the counts again.
      {"whole-machine/epyc-genoa-384t.txt",
       {"2 packages, 192 cores, 384 threads", "Zen 4, L1d 32 KB, L1i 32 KB, L2 1024 KB, L3 32768 KB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    OpenMachine(c.dump);
    EXPECT_FALSE(Hidden(control::kMachineCaption));
    EXPECT_FALSE(Hidden(control::kMachine));
    EXPECT_EQ(Lines(control::kMachine), c.lines);
  }
}

TEST_F(MachineDetailTest, OneCpuOfTodayTellsItsPackage) {
  OpenOneCpu("amd-modern/ryzen-7-5800x-vermeer.txt");
  ASSERT_FALSE(Lines(control::kMachine).empty());
  EXPECT_EQ(Lines(control::kMachine).front(), "1 package, 8 cores, 16 threads");
}

// The page closes up for today's processors and opens again, to the pixel, for the period's.
TEST_F(MachineDetailTest, ThePeriodsPageKeepsItsLayout) {
  const FormState fresh = MainFormState();
  const std::string_view controls[] = {control::kGenericDetailCaption, control::kGenericDetail, control::kSpecificDetailsCaption, control::kSpecificDetails, control::kRegistersCaption, control::kRegisters,
                            control::kPipelineDepthCaption, control::kPipelineDepth, control::kInstructionDecodeCaption, control::kInstructionDecode, control::kExecutionUnitsCaption, control::kExecutionUnits,
                            control::kExecutionSpeedCaption, control::kExecutionSpeed, control::kMachineCaption, control::kMachine};
  OpenMachine("whole-machine/core-ultra-7-155h.txt");
  EXPECT_NE(BoxOf(control::kExecutionSpeed), (Box{96, 416, 257, 89}));
  // The same window shown a period processor afterwards.
  UseDump("intel/pentium-4-1.60-northwood.txt");
  RunActivationSequence(form(), MachineInputs());
  for (std::string_view name : controls) {
    const ControlState& was = fresh.At(name);
    EXPECT_EQ(BoxOf(name), (Box{was.x, was.y, was.w, was.h})) << name;
  }
  EXPECT_TRUE(Hidden(control::kMachineCaption));
  EXPECT_TRUE(Hidden(control::kMachine));
  EXPECT_TRUE(Lines(control::kMachine).empty());
}

}  // namespace
