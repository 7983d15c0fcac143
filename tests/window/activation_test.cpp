// The activation sequence on whole recorded processors: what each page shows afterwards.
#include "form/activation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPromise>
#include <QTest>
#include <map>

#include "form/control_names.h"
#include "form/main_form.h"
#include "window/window_fixture.h"

namespace {

constexpr std::string_view kGroupBoxes[] = {control::kL1LargePageTlbBox, control::kL1SmallPageTlbBox, control::kL1DataCacheBox, control::kL1CodeCacheBox,
                                       control::kL2LargePageTlbBox, control::kL2SmallPageTlbBox, control::kL2CacheBox};
constexpr std::string_view kSummaryFlagLabels[] = {control::kMmxLabel,  control::kMmxPlusLabel, control::kSseLabel, control::kSse2Label,
                                              control::kSse3Label, control::k3DNowLabel, control::k3DNowPlusLabel};
constexpr std::string_view kCoreDetailMemos[] = {control::kGenericDetail, control::kSpecificDetails, control::kRegisters, control::kPipelineDepth,
                                            control::kInstructionDecode, control::kExecutionUnits, control::kExecutionSpeed};

class ActivationTest : public WindowTest {
 protected:
  void Activate(const std::string& dump, double mhz) {
    Open(dump, mhz);
    form().FormActivate();
  }

  void ExpectCacheTableFace() {
    EXPECT_TRUE(Hidden(control::kDescriptorMemo));
    for (std::string_view box : kGroupBoxes) EXPECT_FALSE(Hidden(box)) << box;
  }
  void ExpectDescriptorListFace() {
    EXPECT_FALSE(Hidden(control::kDescriptorMemo));
    for (std::string_view box : kGroupBoxes) EXPECT_TRUE(Hidden(box)) << box;
    EXPECT_EQ(Lines(control::kDescriptorMemo).size(), 7u);
  }
  // Vendors other than Intel keep the brand row off and the extended row on.
  void ExpectExtendedRowShown(const char* ext_family) {
    EXPECT_FALSE(Enabled(control::kBrandCaption));
    EXPECT_EQ(Text(control::kBrand), "");
    EXPECT_TRUE(Enabled(control::kExtendedHeading));
    EXPECT_EQ(Text(control::kExtendedFamily), ext_family);
  }
  // Shows the window with a first clock that arrives when the test says (ClockArrives).
  void ShowAwaitingTheClock() {
    facts_.start();
    form().ExpectClock({facts_.future(), {}});
    form().setAttribute(Qt::WA_DontShowOnScreen);
    form().show();
  }
  void ClockArrives(const ProcessorFacts& facts) {
    facts_.addResult(facts);
    facts_.finish();
  }
  // The first clock's arrival is a queued call on this thread.
  void WaitForClock() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().ClockShown(); }, 10'000));
  }
  void ExpectShowsTheWholeActivation() {
    const FormState whole = ActivatedMainFormState(form().Inputs());
    for (const ControlState& control : whole.Controls()) {
      const ControlState& shown = form().State().At(control.name);
      EXPECT_EQ(shown.caption, control.caption) << control.name;
      EXPECT_EQ(shown.lines, control.lines) << control.name;
      EXPECT_EQ(shown.enabled, control.enabled) << control.name;
      EXPECT_EQ(shown.visible, control.visible) << control.name;
      EXPECT_EQ(shown.hint, control.hint) << control.name;
    }
  }
  void ExpectSpeedBoxOff() {
    for (std::string_view name : {control::kOriginalSpeed, control::kOriginalSpeedCaption, control::kSysclock, control::kMultiplier, control::kOverclock}) {
      EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_EQ(Text(control::kL1CodeCacheUnit), "Kb");
  }

 private:
  QPromise<ProcessorFacts> facts_;
};

TEST_F(ActivationTest, Pentium4aAt1700MHz) {
  Activate("intel/pentium-4-1.60-northwood.txt", 1700);

  EXPECT_EQ(form().BuildNumber(), 108);
  EXPECT_EQ(Text(control::kLevel), "2");
  EXPECT_EQ(qobject_cast<QLabel*>(&Control(form(), control::kDateLine))->text(),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  EXPECT_EQ(Control(form(), control::kCapturePicture).toolTip(), "Screen capture");
  EXPECT_EQ(Control(form(), control::kExitPicture).toolTip(), "Exit program");

  EXPECT_EQ(Text(control::kInstructionSet), "X86-(IA32)");
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  EXPECT_EQ(Text(control::kProcessor), "Pentium 4a");
  EXPECT_EQ(Text(control::kStandardFamily), "15");
  EXPECT_EQ(Text(control::kStandardModel), "2");
  EXPECT_EQ(Text(control::kBrandString), "              Intel(R) Pentium(R) 4 CPU 1.60GHz");

  // Brand row on, extended row blank.
  EXPECT_TRUE(Enabled(control::kBrandCaption));
  EXPECT_EQ(Text(control::kBrand), "9");
  EXPECT_FALSE(Enabled(control::kExtendedHeading));
  for (std::string_view panel : {control::kExtendedFamily, control::kExtendedModel, control::kExtendedStepping}) EXPECT_EQ(Text(panel), "") << panel;

  // Speed box.
  EXPECT_EQ(Text(control::kProcessorSpeed), "1700 MHz");
  EXPECT_EQ(Text(control::kOriginalSpeed), "1600,00 MHz");
  EXPECT_EQ(Text(control::kSysclock), "106.25");
  EXPECT_EQ(Text(control::kBusClock), "425");
  EXPECT_EQ(Text(control::kMultiplier), "x 16");
  EXPECT_EQ(Text(control::kOverclock), "Yes 6.25%");
  EXPECT_TRUE(Enabled(control::kOriginalSpeed));
  EXPECT_TRUE(Enabled(control::kOverclockCaption));

  // Cache rows: trace cache in thousands of micro-operations, no L3.
  EXPECT_EQ(Text(control::kL1CodeCacheUnit), "K\xB5OP");
  EXPECT_EQ(Text(control::kL1CodeCache), "12");
  EXPECT_EQ(Text(control::kL1DataCache), "8");
  EXPECT_EQ(Text(control::kL2CacheSize), "512");
  EXPECT_EQ(Text(control::kL3CacheSize), "");
  EXPECT_FALSE(Enabled(control::kL3CacheSizeCaption));
  EXPECT_FALSE(Enabled(control::kL3CacheSizeUnit));
  EXPECT_EQ(Text(control::kL1CacheSpeed), "1700");
  EXPECT_EQ(Text(control::kL2CacheSpeed), "1700");

  ExpectDescriptorListFace();
  std::vector<std::string> lines = Lines(control::kDescriptorMemo);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "66h Data L1 cache, 8 KB, 4 ways, 64 byte lines, sectored");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "7bh Code and Data L2 cache, 512 KB, 8 ways, 64 byte lines, sectored");
  EXPECT_EQ(lines[5], "70h Trace L1 cache, 12 K\xB5OPs, 4 ways");

  EXPECT_EQ(MemoLines(form(), control::kGenericDetail),
            std::vector<std::string>{"RISC, Out-of-order and Speculative Execution"});
  EXPECT_EQ(MemoLines(form(), control::kExecutionSpeed), std::vector<std::string>{"up to 6 \xB5OPs/Cycle"});
}

TEST_F(ActivationTest, PentiumIiiKatmaiHalvesTheClockForL2) {
  Activate("intel/pentium-iii-katmai.txt", 500);
  EXPECT_EQ(Text(control::kProcessorSpeed), "500 MHz");
  EXPECT_EQ(Text(control::kL2CacheSpeed), "250");
  EXPECT_EQ(Text(control::kL1CodeCache), "16");
  EXPECT_EQ(Text(control::kL1DataCache), "16");
  EXPECT_EQ(Text(control::kL2CacheSize), "512");
  EXPECT_EQ(Text(control::kBrand), "0");
  ExpectSpeedBoxOff();
  ExpectDescriptorListFace();
  EXPECT_EQ(Lines(control::kDescriptorMemo)[6], "43h Code and data L2 cache, 512 KB, 4 ways, 32 byte lines");
  EXPECT_EQ(Lines(control::kSpecificDetails), std::vector<std::string>{"20 Entry RS, 40 Entry ROB"});
  EXPECT_EQ(Lines(control::kExecutionSpeed), std::vector<std::string>{"Up to 5 \xB5OPs/Cycle"});
}

TEST_F(ActivationTest, AmdK7FillsTheCacheTable) {
  struct Case {
    const char* dump;
    double mhz;
    const char* l2_size;
    const char* l2_assoc;
    const char* l2_speed;
  };
  const Case cases[] = {
      {"amd/athlon-xp-2200-thoroughbred-a.txt", 1800, "256", "16-Way", "1800"},
      {"amd/k7-argon.txt", 600, "512", "2-Way", "300"},  // half-clock L2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    Activate(c.dump, c.mhz);
    ExpectCacheTableFace();
    ExpectExtendedRowShown("7");
    ExpectSpeedBoxOff();
    EXPECT_EQ(Text(control::kL1CodeCache), "64");
    EXPECT_EQ(Text(control::kL1DataCache), "64");
    EXPECT_EQ(Text(control::kL2CacheSize), c.l2_size);
    EXPECT_EQ(Text(control::kL2CacheSpeed), c.l2_speed);
    EXPECT_EQ(Text(control::kL1LargeDataTlb), "4-Way Associativity, 8 Entries");
    EXPECT_EQ(Text(control::kL1LargeCodeTlb), "Full-Way Associativity, 8 Entries");
    EXPECT_EQ(Text(control::kL1SmallCodeTlb), "Full-Way Associativity, 16 Entries");
    EXPECT_EQ(Text(control::kL1DataSize), "64 Kb");
    EXPECT_EQ(Text(control::kL1DataAssociativity), "2-Way");
    EXPECT_EQ(Text(control::kL1DataLinesPerTag), "1");
    EXPECT_EQ(Text(control::kL1DataLineSize), "64 bytes");
    EXPECT_EQ(Text(control::kL1CodeSize), "64 Kb");
    EXPECT_EQ(Text(control::kL1CodeLineSize), "64 bytes");
    EXPECT_EQ(Text(control::kL2LargeDataTlb), "N/A");
    EXPECT_EQ(Text(control::kL2LargeCodeTlb), "N/A");
    EXPECT_EQ(Text(control::kL2SmallDataTlb), "4-Way Associativity, 256 Entries");
    EXPECT_EQ(Text(control::kL2SmallCodeTlb), "4-Way Associativity, 256 Entries");
    EXPECT_EQ(Text(control::kL2Size), std::string(c.l2_size) + " Kb");
    EXPECT_EQ(Text(control::kL2Associativity), c.l2_assoc);
    EXPECT_EQ(Text(control::kL2LineSize), "64 Bytes");
    EXPECT_EQ(Lines(control::kPipelineDepth), std::vector<std::string>{"10 (Integer), 15 (FP)"});
  }
}

TEST_F(ActivationTest, AmdK6ChomperHasNoL2Speed) {
  Activate("amd/k6-2-chomper.txt", 300);
  ExpectCacheTableFace();
  EXPECT_EQ(Text(control::kL2CacheSize), "N/A");
  EXPECT_EQ(Text(control::kL2CacheSpeed), "N/A");
  EXPECT_EQ(Text(control::kL1CodeCache), "32");
  EXPECT_EQ(Text(control::kL1DataCache), "32");
  for (std::string_view memo : kCoreDetailMemos) EXPECT_TRUE(Lines(memo).empty()) << memo;
}

TEST_F(ActivationTest, CyrixShowsTheDescriptorListWithoutTheBrandRow) {
  Activate("cyrix/m-ii-600.txt", 300);
  ExpectDescriptorListFace();
  EXPECT_EQ(Lines(control::kDescriptorMemo), std::vector<std::string>(7, ""));  // no leaf 2: seven empty lines
  ExpectExtendedRowShown("0");
}

TEST_F(ActivationTest, CentaurLeavesTheCachePageAsDesigned) {
  Activate("centaur/c3-samuel-2.txt", 700);
  EXPECT_FALSE(Hidden(control::kDescriptorMemo));
  EXPECT_TRUE(Lines(control::kDescriptorMemo).empty());
  for (std::string_view box : kGroupBoxes) EXPECT_FALSE(Hidden(box)) << box;
  EXPECT_EQ(Text(control::kL2LargeDataTlb), control::kL2LargeDataTlb);
  EXPECT_EQ(Text(control::kL2LineSize), control::kL2LineSize);
  EXPECT_EQ(Text(control::kL3CacheSize), "");
  EXPECT_FALSE(Enabled(control::kL3CacheSizeCaption));
  ExpectExtendedRowShown("6");
  EXPECT_EQ(Text(control::kL2CacheSpeed), "700");
  for (std::string_view memo : kCoreDetailMemos) EXPECT_TRUE(Lines(memo).empty()) << memo;
}

TEST_F(ActivationTest, SummaryFlagsAreGreenOrRedAndDisabled) {
  struct Case {
    const char* dump;
    std::vector<std::string_view> set;
  };
  const Case cases[] = {
      {"intel/pentium-4-1.60-northwood.txt", {control::kMmxLabel, control::kSseLabel, control::kSse2Label}},
      {"intel/pentium-mmx-p55c.txt", {control::kMmxLabel}},
      {"amd/k6-2-chomper.txt", {control::kMmxLabel, control::k3DNowLabel}},  // 3DNow without its extensions
      {"amd/athlon-xp-2200-thoroughbred-a.txt",
       {control::kMmxLabel, control::kSseLabel, control::kMmxPlusLabel, control::k3DNowLabel, control::k3DNowPlusLabel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dump);
    Activate(c.dump, 1000);
    for (std::string_view label : kSummaryFlagLabels) {
      bool set = std::find(c.set.begin(), c.set.end(), label) != c.set.end();
      EXPECT_EQ(Colour(label), set ? kFlagGreen : kFlagRed) << label;
      EXPECT_EQ(Enabled(label), set) << label;
    }
  }
}

// Every named control's visible state; free memory is the one figure that may
// move between two runs.
std::map<std::string, std::string> Snapshot(QWidget& form) {
  std::map<std::string, std::string> state;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || name.toStdString() == control::kFreeMemory) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) text = memo->toPlainText();
    if (auto* box = qobject_cast<QGroupBox*>(w)) text = box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    state[name.toStdString()] =
        text.toStdString() + "|" + (w->isEnabled() ? "on" : "off") + "|" +
        (w->isHidden() ? "hidden" : "shown") + "|" +
        w->palette().color(QPalette::Active, QPalette::WindowText).name().toStdString() + "|" +
        w->toolTip().toStdString();
  }
  return state;
}

TEST_F(ActivationTest, SecondActivationLeavesEveryControlAsTheFirst) {
  for (const char* dump : {"intel/pentium-4-1.60-northwood.txt",
                           "amd/athlon-xp-2200-thoroughbred-a.txt", "cyrix/m-ii-600.txt"}) {
    SCOPED_TRACE(dump);
    Activate(dump, 1700);
    std::map<std::string, std::string> first = Snapshot(form());
    ASSERT_GT(first.size(), 100u);
    form().FormActivate();
    std::map<std::string, std::string> second = Snapshot(form());
    for (const auto& [name, state] : first) EXPECT_EQ(second[name], state) << name;
  }
}

// A compositor may map the window without activating it: the first show
// fills an unfilled window. The activation that a desktop then gives the new
// window finds it just filled and leaves it; every later one fills it again.
TEST_F(ActivationTest, AWindowFirstShownFillsItselfOnceAndLaterActivationsAgain) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  ASSERT_EQ(Text(control::kVendor), "");
  form().setAttribute(Qt::WA_DontShowOnScreen);
  form().show();
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  EXPECT_NE(Text(control::kTotalMemory), control::kTotalMemory);

  SetCaption(form().State(), control::kVendor, "stale");
  form().ShowState();
  QEvent activate(QEvent::WindowActivate);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&form(), &activate);
  EXPECT_EQ(Text(control::kVendor), "stale") << "the start's own activation measures again";
  form().hide();
  form().show();
  EXPECT_EQ(Text(control::kVendor), "stale") << "a filled window is not filled again on showing";
  QCoreApplication::sendEvent(&form(), &deactivate);
  QCoreApplication::sendEvent(&form(), &activate);
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  SetCaption(form().State(), control::kVendor, "stale");
  form().ShowState();
  QCoreApplication::sendEvent(&form(), &activate);
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
}

// The window program begins its first measurement of the clock before it makes the window: on
// first showing the window shows what the leaves decide, the clock's controls once the
// measurement arrives, and then everything the whole activation would have shown.
TEST_F(ActivationTest, TheLeavesShowAtOnceAndTheClockWhenItArrives) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  ShowAwaitingTheClock();
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  EXPECT_EQ(Text(control::kProcessorSpeed), Caption(MainFormState(), control::kProcessorSpeed));
  EXPECT_FALSE(form().ClockShown());

  ClockArrives(ActivationFacts(form().Inputs(), MeasureClocks(form().Inputs())));
  WaitForClock();
  ExpectShowsTheWholeActivation();
}

TEST_F(ActivationTest, AFirstClockMeasuredOnItsOwnThreadIsWhatTheWindowShows) {
  Open("amd-modern/ryzen-9-7940h-phoenix.txt", 4000);
  form().ExpectClock(BeginClockMeasurement(form().Inputs()));
  form().setAttribute(Qt::WA_DontShowOnScreen);
  form().show();
  WaitForClock();
  ExpectShowsTheWholeActivation();
}

// An activation that measures on the window's thread comes after the first measurement began:
// the older figures must not replace its own.
TEST_F(ActivationTest, AFirstClockArrivingAfterALaterActivationIsNotShown) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  ShowAwaitingTheClock();
  form().FormActivate();
  const std::string measured_again = Text(control::kProcessorSpeed);

  ProcessorFacts stale = ActivationFacts(form().Inputs(), MeasureClocks(form().Inputs()));
  stale.clock.ClockMHz = 1;
  ClockArrives(stale);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Text(control::kProcessorSpeed), measured_again);
}

// The user leaves the window and comes back: the window answers at once with what the leaves
// decide and shows the clock measured on a thread when it arrives. While the first measurement
// is still under way, coming back waits for that one instead of beginning another.
TEST_F(ActivationTest, ALaterActivationMeasuresTheClockOnAThreadOfItsOwn) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  ShowAwaitingTheClock();
  QEvent activate(QEvent::WindowActivate);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&form(), &deactivate);
  QCoreApplication::sendEvent(&form(), &activate);
  EXPECT_FALSE(form().ClockShown()) << "the first measurement stands for it";
  ClockArrives(ActivationFacts(form().Inputs(), MeasureClocks(form().Inputs())));
  WaitForClock();

  SetCaption(form().State(), control::kVendor, "stale");
  SetCaption(form().State(), control::kProcessorSpeed, "stale");
  form().ShowState();
  QCoreApplication::sendEvent(&form(), &deactivate);
  QCoreApplication::sendEvent(&form(), &activate);
  EXPECT_EQ(Text(control::kVendor), "GenuineIntel");
  EXPECT_EQ(Text(control::kProcessorSpeed), "stale") << "measured on its own thread";
  WaitForClock();
  ExpectShowsTheWholeActivation();
}

}  // namespace

// Nothing but the clock's own controls waits for the clock: the leaves' part is the whole
// activation but for the processor's clock, the speed box, and the caches' speeds with the
// code cache's unit, which the clock details write.
TEST_F(ActivationTest, OnlyTheClocksControlsWaitForTheClock) {
  Open("intel/pentium-4-1.60-northwood.txt", 1700);
  const ActivationInputs inputs = MachineInputs();
  FormState leaves = MainFormState();
  ShowLeaves(leaves, ActivationFacts(inputs, {}), inputs);
  const FormState whole = ActivatedMainFormState(inputs);
  std::vector<std::string_view> differing;
  for (const ControlState& control : whole.Controls()) {
    const ControlState& before = leaves.At(control.name);
    if (before.caption != control.caption || before.lines != control.lines ||
        before.visible != control.visible || before.enabled != control.enabled ||
        before.font_rgb != control.font_rgb || before.hint != control.hint) {
      differing.push_back(control.name);
    }
  }
  EXPECT_EQ(differing,
            (std::vector<std::string_view>{control::kProcessorSpeed, control::kOriginalSpeedCaption, control::kOriginalSpeed, control::kSysclockCaption, control::kSysclock,
                                      control::kSysclockUnit, control::kBusClockCaption, control::kBusClock, control::kBusClockUnit, control::kMultiplierCaption,
                                      control::kMultiplier, control::kOverclockCaption, control::kOverclock, control::kL1CodeCacheUnit, control::kL1CacheSpeed,
                                      control::kL2CacheSpeed}));
}
