// The Cores view as a user meets it: opened from the Summary by Ctrl+K and by a click, closed by
// Escape, reading only while it can be seen, and measuring this machine's cores on request.
#include "form/control_names.h"
#include "window/cores_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "form/activation.h"
#include "platform/time_source.h"
#include "tests/now/sys_tree.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/window_services.h"

namespace {

// Visits every item of CoresTree depth first and returns the first whose column 0 text matches, or
// nullptr when none does. Callers assert on the result before using it.
QTreeWidgetItem* ItemOf(TCoresView& view, const QString& first_cell) {
  auto& tree = static_cast<QTreeWidget&>(Control(view, "CoresTree"));
  for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
    if ((*it)->text(0) == first_cell) return *it;
  }
  return nullptr;
}

// QTreeWidgetItem addresses cells by int, so the enum column is converted once here.
constexpr int kClockColumn = static_cast<int>(CoresColumn::kClock);

TEST(CoresViewWindow, OpensFromTheSummaryAndReadsOnlyWhileShown) {
  // A prepared sysfs tree and a simulated clock stand in for the live machine. SetNowRoot below
  // makes the window read that tree.
  SysTree tree("hybrid-laptop");
  SimulatedTimeSource clock(3000);
  SystemWindowServices services;
  TForm1 form(MakeActivationInputs(std::make_shared<const Machine>(ReadMachineDump(
                                       TestDataPath("whole-machine/core-ultra-7-155h.txt"))),
                                   clock),
              services.Services());
  form.SetNowRoot(tree.root());
  form.show();
  form.activateWindow();
  // The window must be active before the key click so that Ctrl+K reaches it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_TRUE(Control(form, control::kCores).isVisible());
  EXPECT_EQ(form.findChild<TCoresView*>(), nullptr) << "made on first use only";

  // Ctrl+K on the main window creates the view and shows it.
  QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
  auto* view = form.findChild<TCoresView*>(QStringLiteral("CoresView"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(view->Refreshing());
  EXPECT_FALSE(view->accessibleName().isEmpty());
  ASSERT_NE(ItemOf(*view, "Low-power efficient cores"), nullptr);
  QTreeWidgetItem* cpu0 = ItemOf(*view, "CPU 0");
  ASSERT_NE(cpu0, nullptr);
  EXPECT_EQ(cpu0->parent()->text(0), "Performance cores");
  // The clock in this cell comes from the prepared tree, not from the machine dump.
  EXPECT_EQ(cpu0->text(kClockColumn), "4436 MHz");
  EXPECT_TRUE(Control(*view, "CoresMeasure").isHidden()) << "the kernel reports the clock";
  // An empty cell shows a dash and says why in its hint and to a screen reader.
  QTreeWidgetItem* package = ItemOf(*view, "Package 0");
  const int power = static_cast<int>(CoresColumn::kPower);
  EXPECT_EQ(package->text(power), QString::fromUtf8("\u2013"));
  EXPECT_FALSE(package->toolTip(power).isEmpty());
  EXPECT_EQ(package->data(power, Qt::AccessibleDescriptionRole).toString(), package->toolTip(power));

  SCOPED_TRACE("the tree changes between two refreshes");
  // The file holds kilohertz and the view shows megahertz, so 999000 reads as 999 MHz.
  tree.Write("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_avg_freq", "999000\n");
  // Refresh rereads the tree at once, so the change shows without waiting.
  view->Refresh();
  EXPECT_EQ(ItemOf(*view, "CPU 0")->text(kClockColumn), "999 MHz");

  SCOPED_TRACE("minimised or closed, it reads nothing");
  // Minimising stops the reads, and showing the view normally starts them again.
  view->showMinimized();
  EXPECT_FALSE(view->Refreshing());
  view->showNormal();
  EXPECT_TRUE(view->Refreshing());
  view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view));
  // Escape is sent to the tree, which has focus in the active view, and it hides the view.
  QTest::keyClick(&Control(*view, "CoresTree"), Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(view->Refreshing());

  SCOPED_TRACE("a click on the Cores or Threads panel opens it again");
  // Each pass closes the view first, so the click has to reopen it. The count of one shows the
  // same view is reused rather than a second one being made.
  for (std::string_view panel : {control::kCores, control::kThreads}) {
    view->close();
    QTest::mouseClick(&Control(form, panel), Qt::LeftButton);
    EXPECT_TRUE(view->isVisible()) << panel;
    EXPECT_EQ(form.findChildren<TCoresView*>().size(), 1u);
  }
}

TEST(CoresViewWindow, MeasuresThisMachinesCoresOffTheWindowsThread) {
  // Reads the real machine. The test is skipped when no machine or no kernel source is available.
  const ActivationInputs inputs = ThisMachineInputs();
  CoresViewSource source;
  source.machine = inputs.machine.get();
  source.live = source.machine && source.machine->kernel;
  if (!source.live) GTEST_SKIP() << "this machine's CPUs could not be read";
  TCoresView view(source);
  view.show();
  auto& measure = static_cast<QPushButton&>(Control(view, "CoresMeasure"));
  // Measure returns before the work ends. While it runs, Measuring is true and the button is
  // disabled.
  view.Measure();
  EXPECT_TRUE(view.Measuring());
  EXPECT_FALSE(measure.isEnabled());
  // Processes events and polls for up to 10000 ms until the measurement finishes.
  QTRY_VERIFY_WITH_TIMEOUT(!view.Measuring(), 10000);
  EXPECT_TRUE(measure.isEnabled());
  if (view.Model().ClockMissing()) {
    // A kernel without a clock: the package line shows the measured one.
    EXPECT_TRUE(view.Model().Rows().front().Cell(CoresColumn::kClock).text.starts_with("\u2248"));
  }
}

}  // namespace
