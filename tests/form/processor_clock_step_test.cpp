// The processor speed panel after the clock step.
#include "form/processor_clock_step.h"

#include <gtest/gtest.h>

#include "clock/processor_clock.h"
#include "cpu/cpuid.h"
#include "form/form_state.h"
#include "platform/time_source.h"
#include "support/dump_fixture.h"

namespace {

class ProcessorClockStepTest : public RecordTest {};

TEST_F(ProcessorClockStepTest, ShowsTheClockTextInMHz) {
  UseDump("intel/pentium-4-1.60-northwood.txt");
  SimulatedTimeSource clock(1700);
  FormState form("Form");
  const LayoutRow panel{ControlKind::Panel, "Panel18", "", 0, 0, 10, 10, "", look::kPlain};
  form.AddRows("", std::span(&panel, 1));

  ShowProcessorClock(form, MeasureProcessorClock(Cpu(), clock, '.'));

  EXPECT_EQ(Caption(form, "Panel18"), "1700 MHz");
}

}  // namespace
