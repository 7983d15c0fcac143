// What a screen reader and a keyboard-only user get: accessible names and roles, Tab, Space and Enter.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "form/control_names.h"
#include "window/form1.h"
#include "window/form2.h"
#include "window/image.h"
#include "window/window_fixture.h"

namespace {

struct Expected {
  std::string_view control;
  QAccessible::Role role;
  const char* name;
};

// clang-format off
// The Pentium 4 "Northwood" at 1700 MHz: every value with its caption.
constexpr Expected kNamed[] = {
    {"Form1",                  QAccessible::Window,       "Halvane version 2"},
    {control::kInstructionSet, QAccessible::StaticText,   "Instruction set: X86-(IA32)"},
    {control::kVendor,         QAccessible::StaticText,   "Vendor: GenuineIntel"},
    {control::kProcessor,      QAccessible::StaticText,   "Porcessor: Pentium 4a"},
    {control::kStandardFamily, QAccessible::StaticText,   "Family: 15"},
    {control::kStandardModel,  QAccessible::StaticText,   "Model: 2"},
    {control::kExtendedFamily, QAccessible::StaticText,   "Family [Extended]: "},
    {control::kProcessorSpeed, QAccessible::StaticText,   "Processor speed: 1700 MHz"},
    {control::kSysclock,       QAccessible::StaticText,   "Sysclock: 106.25 Mhz"},
    {control::kL2CacheSize,    QAccessible::StaticText,   "L2 cache size: 512 Kb"},
    {control::kL1CodeCache,    QAccessible::StaticText,   "L1 code cache: 12 K\u00B5OP"},
    {control::kL3CacheSize,    QAccessible::StaticText,   "L3 cache size: "},
    {control::kBrandString,    QAccessible::StaticText,   "Brand string:               Intel(R) Pentium(R) 4 CPU 1.60GHz"},
    {control::kLeaf1EdxBit26,  QAccessible::StaticText,   "sse2: supported"},
    {control::kLeaf1EcxBit0,   QAccessible::StaticText,   "sse3: not supported"},
    {control::kSse2Label,      QAccessible::StaticText,   "SSE2: supported"},
    {control::k3DNowLabel,     QAccessible::StaticText,   "3DNow: not supported"},
    {control::kGenericDetail,  QAccessible::EditableText, "Generic Detail"},
    {control::kExecutionSpeed, QAccessible::EditableText, "Execution Speed"},
    {control::kEmailEdit,      QAccessible::EditableText, "Email adr"},
    {control::kNameEdit,       QAccessible::EditableText, "Name"},
    {control::kCommentsMemo,   QAccessible::EditableText, "Additional info and Comments"},
    {control::kCapturePicture, QAccessible::Button,       "Screen capture"},
    {control::kExitPicture,    QAccessible::Button,       "Exit program"},
    {control::kPrivacyLink,    QAccessible::Link,         "Click to view our Privacy statement"},
};
// clang-format on

class Accessibility : public WindowTest {
 protected:
  void SetUp() override {
    Open("intel/pentium-4-1.60-northwood.txt", 1700);
    form().FormActivate();
  }
  QAccessibleInterface* Of(std::string_view name) {
    return QAccessible::queryAccessibleInterface(&Control(form(), name));
  }
  QTabWidget& Pages() { return static_cast<QTabWidget&>(Control(form(), control::kPageTabs)); }
};

TEST_F(Accessibility, EveryControlHasItsNameAndRole) {
  for (const Expected& row : kNamed) {
    SCOPED_TRACE(row.control);
    QAccessibleInterface* control = Of(row.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), row.role);
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(row.name));
  }
}

// Today's Featureset labels read like the period's flags, AVX10 with its version.
TEST_F(Accessibility, TodaysFlagsSayWhetherTheyAreSupported) {
  Open("intel-modern/xeon-658x-granite-rapids.txt", 1700);
  form().FormActivate();
  for (auto [control, name] :
       {std::pair{"Flag_amx_tile", "amx_tile: supported"},
        std::pair{"Flag_avx10", "avx10.1: supported"}, std::pair{"Flag_pni", "pni: supported"},
        std::pair{"Flag_sse4a", "sse4a: not supported"}}) {
    EXPECT_EQ(Of(control)->text(QAccessible::Name), QString::fromUtf8(name)) << control;
  }
}

TEST_F(Accessibility, ValuesFollowTheirTextAndEmptyOnesTheirCaptionAlone) {
  const auto show = [this](std::string_view name, const char* caption) {
    SetCaption(form().State(), name, caption);
    form().ShowState();
  };
  show(control::kCodename, "Raptor Lake");
  EXPECT_EQ(Of(control::kCodename)->text(QAccessible::Name), "Codename: Raptor Lake");
  show(control::kL2CacheSize, "2048");
  EXPECT_EQ(Of(control::kL2CacheSize)->text(QAccessible::Name), "L2 cache size: 2048 Kb");
  show(control::kL1LargeDataTlb, "Full-Way Associativity, 72 Entries");
  EXPECT_EQ(Of(control::kL1LargeDataTlb)->text(QAccessible::Name),
            "Data TLB: Full-Way Associativity, 72 Entries");
  for (std::string_view value : {control::kL1DataSize, control::kL2Size}) {
    show(value, "");
    EXPECT_EQ(Of(value)->text(QAccessible::Name), "Size: ") << value;
  }
}

TEST_F(Accessibility, TheTabsSayWhichIsSelected) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Pages().tabBar());
  ASSERT_EQ(bar->role(), QAccessible::PageTabList);
  ASSERT_EQ(bar->childCount(), 5);
  for (int shown : {0, 3}) {
    Pages().setCurrentIndex(shown);
    for (int i = 0; i < 5; ++i) {
      QAccessibleInterface* tab = bar->child(i);
      EXPECT_EQ(tab->role(), QAccessible::PageTab);
      EXPECT_EQ(tab->text(QAccessible::Name), Pages().tabText(i));
      EXPECT_TRUE(tab->state().selectable);
      EXPECT_EQ(bool(tab->state().selected), i == shown) << i;
      EXPECT_EQ(bar->indexOfChild(tab), i);
      EXPECT_EQ(tab->parent(), bar);
    }
  }
}

class Keyboard : public Accessibility {
 protected:
  void SetUp() override {
    Accessibility::SetUp();
    QDir::setCurrent(folder.path());
    form().show();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  void TearDown() override { QDir::setCurrent(home_); }

  // The controls Tab visits from the window's first, once round.
  std::set<std::string> TabRound() {
    std::set<std::string> reached;
    for (int i = 0; i < 80; ++i) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form(),
                      Qt::Key_Tab);
      if (QWidget* focus = QApplication::focusWidget()) {
        reached.insert(focus->objectName().toStdString());
      }
    }
    return reached;
  }

  QTemporaryDir folder;

 private:
  QString home_ = QDir::currentPath();
};

TEST_F(Keyboard, TabReachesThePicturesAndTheLinkAndSpaceOrEnterUsesThem) {
  Pages().setCurrentIndex(4);
  std::set<std::string> reached = TabRound();
  for (std::string_view name :
       {control::kCapturePicture, control::kExitPicture, control::kPrivacyLink}) {
    EXPECT_TRUE(reached.count(std::string(name))) << name << " never has the focus";
  }

  // The privacy link shows the statement.
  TForm2 statement;
  Control(form(), control::kPrivacyLink).setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Control(form(), control::kPrivacyLink), Qt::Key_Space);
  EXPECT_TRUE(statement.isVisible());
  statement.hide();
  QTest::keyClick(&Control(form(), control::kPrivacyLink), Qt::Key_Return);
  EXPECT_TRUE(statement.isVisible());
  statement.hide();

  // The capture picture saves the page shown.
  Control(form(), control::kCapturePicture).setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Control(form(), control::kCapturePicture), Qt::Key_Enter);
  EXPECT_TRUE(QFile::exists("Support.jpg"));
  EXPECT_TRUE(dialogs().shown.empty());

  // The exit picture: its click would end the test program, so only the
  // click itself is watched.
  auto* exit = qobject_cast<TImage*>(&Control(form(), control::kExitPicture));
  QObject::disconnect(exit, &TImage::clicked, nullptr, nullptr);
  QSignalSpy clicks(exit, &TImage::clicked);
  exit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(exit, Qt::Key_Space);
  QTest::keyClick(exit, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(Keyboard, ControlPageDownAndUpTurnThePagesAndSaveTheOneLeft) {
  ASSERT_EQ(Pages().currentIndex(), 0);
  QTest::keyClick(&form(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Pages().currentIndex(), 1);
  EXPECT_TRUE(QFile::exists("summary.jpg"));
  QTest::keyClick(&form(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Pages().currentIndex(), 0);
  EXPECT_TRUE(QFile::exists("cache.jpg"));
  QTest::keyClick(&form(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Pages().currentIndex(), 4) << "round the end, as Ctrl+Shift+Tab goes";
}

TEST_F(Keyboard, ThePictureTabReachesDrawsAFocusMark) {
  QWidget& capture = Control(form(), control::kCapturePicture);
  for (int i = 0; i < 80 && QApplication::focusWidget() != &capture; ++i) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form(),
                    Qt::Key_Tab);
  }
  ASSERT_TRUE(capture.hasFocus());
  const QImage marked = capture.grab().toImage();
  capture.clearFocus();
  EXPECT_NE(capture.grab().toImage(), marked);
}

}  // namespace
