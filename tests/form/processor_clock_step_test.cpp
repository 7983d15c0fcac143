// The processor speed panel after the clock step.
#include "form/control_names.h"
#include "form/processor_clock_step.h"

#include <gtest/gtest.h>

#include "clock/processor_clock.h"
#include "cpu/processor_query.h"
#include "form/form_state.h"
#include "platform/time_source.h"
#include "support/dump_fixture.h"

namespace {

class ProcessorClockStepTest : public RecordTest {};

TEST_F(ProcessorClockStepTest, ShowsTheClockTextInMHz) {
  UseDump("intel/pentium-4-1.60-northwood.txt");
  SimulatedTimeSource clock(1700);
  FormState form("Form");
  const LayoutRow panel{ControlKind::Panel, control::kProcessorSpeed, "", 0, 0, 10, 10, "", look::kPlain};
  form.AddRows("", std::span(&panel, 1));

  ShowProcessorClock(form, MeasureProcessorClock(Cpu(), clock), '.');

  EXPECT_EQ(Caption(form, control::kProcessorSpeed), "1700 MHz");
}

// The panel holds 7 characters; a float's widened digits are cut there, and the tick counter's
// figure keeps one decimal.
TEST(ProcessorClockText, ShortestFormOrOneDecimalCutToSeven) {
  struct Case {
    ProcessorClock clock;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      {{double(1398.7654f), std::nullopt}, '.', "1398.76"},
      {{800, std::nullopt}, '.', "800"},
      {{2200.5, std::nullopt}, ',', "2200,5"},
      {{double(233.4f), 233}, '.', "233.0"},
      {{double(233.4f), 233}, ',', "233,0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessorClockText(c.clock, c.separator), c.text) << c.text;
}

}  // namespace
