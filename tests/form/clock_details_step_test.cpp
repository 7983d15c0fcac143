// The cache-speed and speed-box captions and enabled states after the clock-details step.
#include "form/clock_details_step.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "cpu/cpuid.h"
#include "form/form_state.h"
#include "support/dump_fixture.h"

namespace {

struct FormControl {
  const char* name;
  ControlKind kind;
  const char* caption;
  bool enabled;
};

// As the form creates them: the speed box's extra lines disabled but Panel21,
// the L1 code unit "Kb", and the L2 size as the cache step left it.
// clang-format off
constexpr FormControl kFormControls[] = {
    {"Panel30",  ControlKind::Panel, "",       true },
    {"Panel31",  ControlKind::Panel, "",       true },
    {"Panel28",  ControlKind::Panel, "256 KB", true },
    {"Label27",  ControlKind::Label, "Kb",     true },
    {"Panel24",  ControlKind::Panel, "",       false},
    {"Panel20",  ControlKind::Panel, "",       false},
    {"Panel21",  ControlKind::Panel, "",       true },
    {"Panel22",  ControlKind::Panel, "",       false},
    {"Panel23",  ControlKind::Panel, "",       false},
    {"Label141", ControlKind::Label, "label",  false},
    {"Label142", ControlKind::Label, "label",  false},
    {"Label143", ControlKind::Label, "label",  false},
    {"Label144", ControlKind::Label, "label",  false},
    {"Label157", ControlKind::Label, "label",  false},
    {"Label158", ControlKind::Label, "label",  false},
    {"Label23",  ControlKind::Label, "label",  false},
};
// clang-format on

constexpr const char* kSpeedBoxLines[] = {"Panel24",  "Label141", "Panel20",  "Label143",
                                          "Panel22",  "Panel23",  "Label144", "Panel21",
                                          "Label142", "Label157", "Label158", "Label23"};

std::unique_ptr<FormState> MakeForm() {
  auto form = std::make_unique<FormState>("Form");
  for (const FormControl& c : kFormControls) {
    const LayoutRow row{
        c.kind, c.name, "", 0, 0, 10, 10, c.caption, c.enabled ? look::kPlain : look::kDisabled};
    form->AddRows("", std::span(&row, 1));
  }
  return form;
}

struct StepCase {
  const char* name;
  const char* dump;
  double clock_mhz;
  bool speed_lines_enabled;
  std::map<std::string, std::string> captions;  // the controls whose caption the case checks
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
  *out << c.name;
}

const StepCase kCases[] = {
    {"P4a160Overclocked",
     "intel/pentium-4-1.60-northwood.txt",
     1700,
     true,
     {{"Panel30", "1700"},
      {"Label27", "K\xB5OP"},
      {"Panel24", "1600,00 MHz"},
      {"Panel20", "106.25"},
      {"Panel21", "425"},
      {"Panel22", "x 16"},
      {"Panel23", "Yes 6.25%"},
      {"Panel28", "256 KB"},
      {"Panel31", "1700"}}},
    {"P4a160NotOverclocked",
     "intel/pentium-4-1.60-northwood.txt",
     1610,
     true,
     {{"Panel23", "no"}}},
    // A speed the table lacks: the lines are enabled and keep the form's captions.
    {"P4a266NotInTable",
     "intel/pentium-4-2.66-northwood.txt",
     2660,
     true,
     {{"Panel24", ""},
      {"Panel20", ""},
      {"Panel21", ""},
      {"Panel22", ""},
      {"Panel23", ""},
      {"Label27", "K\xB5OP"},
      {"Panel31", "2660"}}},
    // Figures wider than their panels are cut, not rounded.
    {"P4a240CutToSix",
     "intel/pentium-4-2.40-northwood.txt",
     2400,
     true,
     {{"Panel20", "133.33"}, {"Panel21", "533.33"}, {"Panel22", "x 18"}, {"Panel23", "no"}}},
    {"PlutoHalfClockCutToSeven",
     "amd/athlon-pluto.txt",
     double(1398.7654f),
     false,
     {{"Panel30", "1398.76"}, {"Panel31", "699.382"}}},
    {"ChomperNoL2Speed",
     "amd/k6-2-chomper.txt",
     500,
     false,
     {{"Panel30", "500"}, {"Label27", "Kb"}, {"Panel28", "N/A"}, {"Panel31", "N/A"}}},
    {"PlutoHalfClock",
     "amd/athlon-pluto.txt",
     700,
     false,
     {{"Panel30", "700"}, {"Panel28", "256 KB"}, {"Panel31", "350"}}},
    {"KatmaiHalfClock",
     "intel/pentium-iii-katmai.txt",
     500,
     false,
     {{"Label27", "Kb"}, {"Panel31", "250"}}},
};

class ClockDetailsStepTest : public RecordTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // The figures are written for a point as decimal separator.
  void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_P(ClockDetailsStepTest, FillsTheCacheAndSpeedBoxes) {
  const StepCase& c = GetParam();
  UseDump(c.dump);
  std::unique_ptr<FormState> form = MakeForm();

  ShowClockDetails(*form, ComputeProcessorFacts(Cpu(), {c.clock_mhz, std::nullopt}), '.');

  for (const auto& [name, caption] : c.captions) {
    EXPECT_EQ(Caption(*form, name), caption) << name;
  }
  for (const char* line : kSpeedBoxLines) {
    bool enabled_by_form = std::string(line) == "Panel21";
    EXPECT_EQ(form->At(line).enabled, c.speed_lines_enabled || enabled_by_form) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(ClockSteps, ClockDetailsStepTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The figures take the separator the step is given; the rated row's own text keeps its comma.
TEST(ClockDetailsSeparatorTest, FiguresTakeTheGivenSeparator) {
  struct Case {
    const char* dump;
    double clock_mhz;
    std::map<std::string, std::string> captions;
  };
  const Case cases[] = {
      {"intel/pentium-4-1.60-northwood.txt",
       1700.5,
       {{"Panel30", "1700,5"},
        {"Panel24", "1600,00 MHz"},
        {"Panel20", "106,28"},
        {"Panel21", "425,12"},
        {"Panel23", "Yes 6,281%"},
        {"Panel31", "1700,5"}}},
      {"amd/athlon-pluto.txt", 701, {{"Panel31", "350,5"}}},
      {"intel-modern/core-i7-6700k-skylake.txt", 4000, {{"Panel24", "4000,00 MHz"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    std::unique_ptr<FormState> form = MakeForm();
    ShowClockDetails(*form, ComputeProcessorFacts(DumpState(c.dump), {c.clock_mhz, std::nullopt}),
                     ',');
    for (const auto& [name, caption] : c.captions) EXPECT_EQ(Caption(*form, name), caption) << name;
  }
}

class FrequencyLeafStepTest : public RecordTest {
 protected:
  void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }
};

// Leaf 16h fills Original speed, Bus clock, Multiplier and OC ?; Sysclock has no figure
// there and stays disabled, as does everything on a processor whose leaf 16h is zeros.
TEST_F(FrequencyLeafStepTest, EnablesTheLinesItFills) {
  struct Case {
    const char* dump;
    std::map<std::string, std::string> captions;
  };
  const Case cases[] = {
      {"intel-modern/core-i7-6700k-skylake.txt",
       {{"Panel24", "4000.00 MHz"}, {"Panel21", "100"}, {"Panel22", "x 40"}, {"Panel23", "no"}}},
      {"other-modern/zhaoxin-kx-7000.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    UseDump(c.dump);
    std::unique_ptr<FormState> form = MakeForm();
    ShowClockDetails(*form, ComputeProcessorFacts(Cpu(), {4000, std::nullopt}), '.');
    for (const auto& [name, caption] : c.captions) EXPECT_EQ(Caption(*form, name), caption) << name;
    for (const char* line : kSpeedBoxLines) {
      const std::string name = line;
      const bool sysclock = name == "Panel20" || name == "Label141" || name == "Label157";
      const bool enabled = name == "Panel21" || (!c.captions.empty() && !sysclock);
      EXPECT_EQ(form->At(line).enabled, enabled) << line;
    }
    EXPECT_EQ(Caption(*form, "Panel31"), "4000");
  }
}

}  // namespace
