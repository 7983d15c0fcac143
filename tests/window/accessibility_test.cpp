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
#include <utility>

#include "window/form1.h"
#include "window/form2.h"
#include "window/image.h"
#include "window/window_fixture.h"

namespace {

struct Expected {
  const char* control;
  QAccessible::Role role;
  const char* name;
};

// clang-format off
// The Pentium 4 "Northwood" at 1700 MHz: every value with its caption.
constexpr Expected kNamed[] = {
    {"Form1",    QAccessible::Window,     "Halvane version 2"},
    {"Panel2",   QAccessible::StaticText, "Instruction set: X86-(IA32)"},
    {"Panel3",   QAccessible::StaticText, "Vendor: GenuineIntel"},
    {"Panel4",   QAccessible::StaticText, "Porcessor: Pentium 4a"},
    {"Panel10",  QAccessible::StaticText, "Family: 15"},
    {"Panel11",  QAccessible::StaticText, "Model: 2"},
    {"Panel13",  QAccessible::StaticText, "Family [Extended]: "},
    {"Panel18",  QAccessible::StaticText, "Processor speed: 1700 MHz"},
    {"Panel20",  QAccessible::StaticText, "Sysclock: 106.25 Mhz"},
    {"Panel28",  QAccessible::StaticText, "L2 cache size: 512 Kb"},
    {"Panel26",  QAccessible::StaticText, "L1 code cache: 12 K\u00B5OP"},
    {"Panel29",  QAccessible::StaticText, "L3 cache size: "},
    {"Panel16",  QAccessible::StaticText, "Brand string:               Intel(R) Pentium(R) 4 CPU 1.60GHz"},
    {"Label38",  QAccessible::StaticText, "sse2: supported"},
    {"Label15",  QAccessible::StaticText, "sse3: not supported"},
    {"Label22",  QAccessible::StaticText, "SSE2: supported"},
    {"Label17",  QAccessible::StaticText, "3DNow: not supported"},
    {"Memo2",    QAccessible::EditableText, "Generic Detail"},
    {"Memo8",    QAccessible::EditableText, "Execution Speed"},
    {"Edit2",    QAccessible::EditableText, "Email adr"},
    {"Edit1",    QAccessible::EditableText, "Name"},
    {"Memo9",    QAccessible::EditableText, "Additional info and Comments"},
    {"Image1",   QAccessible::Button,     "Screen capture"},
    {"Image2",   QAccessible::Button,     "Exit program"},
    {"Label187", QAccessible::Link,       "Click to view our Privacy statement"},
};
// clang-format on

class Accessibility : public WindowTest {
 protected:
  void SetUp() override {
    Open("intel/pentium-4-1.60-northwood.txt", 1700);
    form().FormActivate();
  }
  QAccessibleInterface* Of(const char* name) {
    return QAccessible::queryAccessibleInterface(&Control(form(), name));
  }
  QTabWidget& Pages() { return static_cast<QTabWidget&>(Control(form(), "PageControl1")); }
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

TEST_F(Accessibility, ValuesFollowTheirTextAndEmptyCacheValuesReadEmpty) {
  const auto show = [this](const char* control, const char* caption) {
    SetCaption(form().State(), control, caption);
    form().ShowState();
  };
  show("Panel5", "Raptor Lake");
  EXPECT_EQ(Of("Panel5")->text(QAccessible::Name), "Codename: Raptor Lake");
  show("Panel28", "2048");
  EXPECT_EQ(Of("Panel28")->text(QAccessible::Name), "L2 cache size: 2048 Kb");
  for (const char* value : {"Label57", "Label68", "Label163"}) {
    show(value, "");
    EXPECT_EQ(Of(value)->text(QAccessible::Name), "") << value;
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
  for (const char* name : {"Image1", "Image2", "Label187"}) {
    EXPECT_TRUE(reached.count(name)) << name << " never has the focus";
  }

  // The privacy link shows the statement.
  TForm2 statement;
  Control(form(), "Label187").setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Control(form(), "Label187"), Qt::Key_Space);
  EXPECT_TRUE(statement.isVisible());
  statement.hide();
  QTest::keyClick(&Control(form(), "Label187"), Qt::Key_Return);
  EXPECT_TRUE(statement.isVisible());
  statement.hide();

  // The capture picture saves the page shown.
  Control(form(), "Image1").setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Control(form(), "Image1"), Qt::Key_Enter);
  EXPECT_TRUE(QFile::exists("Support.jpg"));
  EXPECT_TRUE(dialogs().shown.empty());

  // The exit picture: its click would end the test program, so only the
  // click itself is watched.
  auto* exit = qobject_cast<TImage*>(&Control(form(), "Image2"));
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
  QWidget& capture = Control(form(), "Image1");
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
