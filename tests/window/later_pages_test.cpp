// The window opens on its first page alone and makes the other four once it has painted, or at
// once when a page is turned to first; either way they then show the state whole and their
// features work.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "form/control_names.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/window_fixture.h"

namespace {

class LaterPagesTest : public RecordTest {
 protected:
  void SetUp() override {
    UseDump("intel/pentium-4-1.60-northwood.txt");
    form_ = std::make_unique<TForm1>(MakeActivationInputs(Cpu(), clock_, ReadSystem()),
                                     services_.Services());
  }
  TForm1& form() { return *form_; }
  bool Made(std::string_view name) { return FindControl(*form_, name) != nullptr; }

  // Every control of the state has its widget, showing what the state says.
  void ExpectEveryControlShown() {
    for (const ControlState& control : form().State().Controls()) {
      QWidget* widget = FindControl(form(), control.name);
      ASSERT_NE(widget, nullptr) << control.name;
      if (control.kind == ControlKind::Memo) {
        EXPECT_EQ(MemoLines(form(), control.name), control.lines) << control.name;
      } else if (control.kind != ControlKind::Image && control.kind != ControlKind::Shape) {
        EXPECT_EQ(Caption(form(), control.name), control.caption) << control.name;
      }
      // The page control hides every page but the one turned to.
      if (control.kind != ControlKind::Page) {
        EXPECT_EQ(widget->isHidden(), !control.visible) << control.name;
      }
      EXPECT_EQ(!widget->testAttribute(Qt::WA_Disabled), control.enabled) << control.name;
    }
  }
  // The Support page's inputs enable its buttons: what the page's wiring does.
  void ExpectSupportWired() {
    ASSERT_FALSE(Control(form(), control::kSubmitButton).isEnabled());
    qobject_cast<QCheckBox*>(&Control(form(), control::kBugReportBox))->setChecked(true);
    EXPECT_TRUE(Control(form(), control::kSubmitButton).isEnabled());
    EXPECT_FALSE(Control(form(), control::kNameEdit).accessibleName().isEmpty());
  }

 private:
  SimulatedTimeSource clock_{1700};
  TestServices services_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(LaterPagesTest, TheOtherPagesAreMadeOnceTheWindowHasPainted) {
  EXPECT_TRUE(Made(control::kVendor));
  EXPECT_TRUE(Made(control::kCapturePicture));
  for (std::string_view later : {control::kL2CacheBox, control::kMachine, control::kSubmitButton}) {
    EXPECT_FALSE(Made(later)) << later;
  }
  form().show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Made(control::kSubmitButton); }));
  ExpectEveryControlShown();
  ExpectSupportWired();
}

TEST_F(LaterPagesTest, TurningToAPageBeforeThePaintMakesThemAtOnce) {
  form().FormActivate();
  static_cast<QTabWidget&>(Control(form(), control::kPageTabs)).setCurrentIndex(1);
  ExpectEveryControlShown();
  ExpectSupportWired();
}

}  // namespace
