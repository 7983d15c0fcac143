// The cache-speed and speed-box captions and enabled states after the clock-details step.
#include "form/clock_details_step.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "cpu/processor_query.h"
#include "form/control_names.h"
#include "form/form_state.h"
#include "support/dump_fixture.h"

namespace {

struct FormControl {
  std::string_view name;
  ControlKind kind;
  const char* caption;
  bool enabled;
};

// As the form creates them: the speed box's extra lines disabled but Panel21,
// the L1 code unit "Kb", and the L2 size as the cache step left it.
// clang-format off
constexpr FormControl kFormControls[] = {
    {control::kL1CacheSpeed,  ControlKind::Panel, "",       true },
    {control::kL2CacheSpeed,  ControlKind::Panel, "",       true },
    {control::kL2CacheSize,  ControlKind::Panel, "256 KB", true },
    {control::kL1CodeCacheUnit,  ControlKind::Label, "Kb",     true },
    {control::kOriginalSpeed,  ControlKind::Panel, "",       false},
    {control::kSysclock,  ControlKind::Panel, "",       false},
    {control::kBusClock,  ControlKind::Panel, "",       true },
    {control::kMultiplier,  ControlKind::Panel, "",       false},
    {control::kOverclock,  ControlKind::Panel, "",       false},
    {control::kSysclockCaption, ControlKind::Label, "label",  false},
    {control::kBusClockCaption, ControlKind::Label, "label",  false},
    {control::kMultiplierCaption, ControlKind::Label, "label",  false},
    {control::kOverclockCaption, ControlKind::Label, "label",  false},
    {control::kSysclockUnit, ControlKind::Label, "label",  false},
    {control::kBusClockUnit, ControlKind::Label, "label",  false},
    {control::kOriginalSpeedCaption,  ControlKind::Label, "label",  false},
};
// clang-format on

constexpr std::string_view kSpeedBoxLines[] = {control::kOriginalSpeed,  control::kSysclockCaption, control::kSysclock,  control::kMultiplierCaption,
                                          control::kMultiplier,  control::kOverclock,  control::kOverclockCaption, control::kBusClock,
                                          control::kBusClockCaption, control::kSysclockUnit, control::kBusClockUnit, control::kOriginalSpeedCaption};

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
  std::map<std::string_view, std::string> captions;  // the controls whose caption the case checks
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
     {{control::kL1CacheSpeed, "1700"},
      {control::kL1CodeCacheUnit, "K\xB5OP"},
      {control::kOriginalSpeed, "1600,00 MHz"},
      {control::kSysclock, "106.25"},
      {control::kBusClock, "425"},
      {control::kMultiplier, "x 16"},
      {control::kOverclock, "Yes 6.25%"},
      {control::kL2CacheSize, "256 KB"},
      {control::kL2CacheSpeed, "1700"}}},
    {"P4a160NotOverclocked",
     "intel/pentium-4-1.60-northwood.txt",
     1610,
     true,
     {{control::kOverclock, "no"}}},
    // A speed the table lacks: the lines are enabled and keep the form's captions.
    {"P4a266NotInTable",
     "intel/pentium-4-2.66-northwood.txt",
     2660,
     true,
     {{control::kOriginalSpeed, ""},
      {control::kSysclock, ""},
      {control::kBusClock, ""},
      {control::kMultiplier, ""},
      {control::kOverclock, ""},
      {control::kL1CodeCacheUnit, "K\xB5OP"},
      {control::kL2CacheSpeed, "2660"}}},
    // Figures wider than their panels are cut, not rounded.
    {"P4a240CutToSix",
     "intel/pentium-4-2.40-northwood.txt",
     2400,
     true,
     {{control::kSysclock, "133.33"}, {control::kBusClock, "533.33"}, {control::kMultiplier, "x 18"}, {control::kOverclock, "no"}}},
    {"PlutoHalfClockCutToSeven",
     "amd/athlon-pluto.txt",
     double(1398.7654f),
     false,
     {{control::kL1CacheSpeed, "1398.76"}, {control::kL2CacheSpeed, "699.382"}}},
    {"ChomperNoL2Speed",
     "amd/k6-2-chomper.txt",
     500,
     false,
     {{control::kL1CacheSpeed, "500"}, {control::kL1CodeCacheUnit, "Kb"}, {control::kL2CacheSize, "N/A"}, {control::kL2CacheSpeed, "N/A"}}},
    {"PlutoHalfClock",
     "amd/athlon-pluto.txt",
     700,
     false,
     {{control::kL1CacheSpeed, "700"}, {control::kL2CacheSize, "256 KB"}, {control::kL2CacheSpeed, "350"}}},
    {"KatmaiHalfClock",
     "intel/pentium-iii-katmai.txt",
     500,
     false,
     {{control::kL1CodeCacheUnit, "Kb"}, {control::kL2CacheSpeed, "250"}}},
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
  for (std::string_view line : kSpeedBoxLines) {
    bool enabled_by_form = std::string(line) == control::kBusClock;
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
    std::map<std::string_view, std::string> captions;
  };
  const Case cases[] = {
      {"intel/pentium-4-1.60-northwood.txt",
       1700.5,
       {{control::kL1CacheSpeed, "1700,5"},
        {control::kOriginalSpeed, "1600,00 MHz"},
        {control::kSysclock, "106,28"},
        {control::kBusClock, "425,12"},
        {control::kOverclock, "Yes 6,281%"},
        {control::kL2CacheSpeed, "1700,5"}}},
      {"amd/athlon-pluto.txt", 701, {{control::kL2CacheSpeed, "350,5"}}},
      {"intel-modern/core-i7-6700k-skylake.txt", 4000, {{control::kOriginalSpeed, "4000,00 MHz"}}},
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
    std::map<std::string_view, std::string> captions;
  };
  const Case cases[] = {
      {"intel-modern/core-i7-6700k-skylake.txt",
       {{control::kOriginalSpeed, "4000.00 MHz"}, {control::kBusClock, "100"}, {control::kMultiplier, "x 40"}, {control::kOverclock, "no"}}},
      {"other-modern/zhaoxin-kx-7000.txt", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    UseDump(c.dump);
    std::unique_ptr<FormState> form = MakeForm();
    ShowClockDetails(*form, ComputeProcessorFacts(Cpu(), {4000, std::nullopt}), '.');
    for (const auto& [name, caption] : c.captions) EXPECT_EQ(Caption(*form, name), caption) << name;
    for (std::string_view line : kSpeedBoxLines) {
      const std::string_view name = line;
      const bool sysclock = name == control::kSysclock || name == control::kSysclockCaption || name == control::kSysclockUnit;
      const bool enabled = name == control::kBusClock || (!c.captions.empty() && !sysclock);
      EXPECT_EQ(form->At(line).enabled, enabled) << line;
    }
    EXPECT_EQ(Caption(*form, control::kL2CacheSpeed), "4000");
  }
}

}  // namespace
