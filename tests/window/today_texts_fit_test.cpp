// Every text today's processor tables can put on the Summary page fits its panel unclipped,
// every flag name on today's Featureset page fits its label, inside its frame, inside the page,
// and today's Processor detail page holds its core texts and the machine's memo whole.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/machine.h"
#include "form/control_names.h"
#include "form/today_flag_labels.h"
#include "knowledge/today_processors.h"
#include "support/dump_fixture.h"
#include "window/controls.h"
#include "window/form1.h"
#include "window/window_services.h"

namespace {

struct PanelTexts {
  std::string_view panel;
  std::vector<std::string> texts;
};

std::vector<PanelTexts> TodayTexts() {
  PanelTexts line{control::kProcessor, {}}, codename{control::kCodename, {}}, platform{control::kPlatform, {}},
      package{control::kFormFactor, {}}, technology{control::kTech, {}}, stepping{control::kStandardStepping, {}};
  for (const TodayTables* tables : {&kIntelToday, &kAmdToday, &kOtherToday}) {
    for (const TodayRow& row : tables->processors) {
      codename.texts.emplace_back(row.codename);
      platform.texts.emplace_back(row.platform);
      package.texts.emplace_back(row.form_factor);
      technology.texts.emplace_back(row.technology);
    }
    for (const ProductLineRow& row : tables->product_lines) {
      line.texts.emplace_back(row.product_line);
    }
    // The widest stepping a name can come with: two digits before it.
    for (const SteppingNameRow& row : tables->steppings) {
      stepping.texts.push_back("15 (" + std::string(row.name) + ")");
    }
  }
  // The widest L3 row: 16 complexes of a 96 MB stacked cache.
  PanelTexts l3{control::kL3CacheSize, {"16 x 98304", "12 x 32768"}};
  // Cores by kind as long as the step lets them be, and the threads of a large machine.
  PanelTexts cores{control::kCores, {"8P+16E", "16P+8E", "4P+8E", "192"}};
  PanelTexts threads{control::kThreads, {"384", "1024"}};
  // The Cache page's L3 box words the same instances.
  PanelTexts l3_box{control::kL3Size, {"16 x 98304 Kb", "12 x 32768 Kb"}};
  return {line, codename, platform, package, technology, stepping, l3, cores, threads, l3_box};
}

TEST(TodayTextsFit, EveryTableTextFitsItsSummaryPanel) {
  SystemWindowServices services;
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime()), services.Services()};
  form.BuildAllPages();
  for (const PanelTexts& panel : TodayTexts()) {
    auto* label = qobject_cast<QLabel*>(&Control(form, panel.panel));
    ASSERT_NE(label, nullptr) << panel.panel;
    const int room = label->contentsRect().width();
    const QFontMetrics metrics(label->font());
    for (const std::string& text : panel.texts) {
      EXPECT_LE(metrics.horizontalAdvance(ToQString(text)), room)
          << panel.panel << ": \"" << text << "\" is clipped";
    }
  }
}

// The captions added beside the processor's name end before their panels begin.
TEST(TodayTextsFit, CoresAndThreadsCaptionsStayClearOfTheirPanels) {
  SystemWindowServices services;
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime()), services.Services()};
  for (const auto& [caption, panel] : {std::pair{control::kCoresCaption, control::kCores}, {control::kThreadsCaption, control::kThreads}}) {
    auto* label = qobject_cast<QLabel*>(&Control(form, caption));
    ASSERT_NE(label, nullptr) << caption;
    const int text_end = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LT(text_end, Control(form, panel).x()) << caption;
  }
}

TEST(TodayTextsFit, EveryFlagOfTodaysFeaturesetFitsItsLabelAndFrame) {
  SystemWindowServices services;
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime()), services.Services()};
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  QWidget& page = Control(form, control::kFeaturesetPage);
  static_cast<QTabWidget&>(Control(form, control::kPageTabs)).setCurrentWidget(&page);
  for (std::string_view frame : kTodayFlagFrames) {
    const QRect placed = Control(form, frame).geometry();
    EXPECT_TRUE(page.rect().contains(placed))
        << frame << " at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height() << " on a page of " << page.width() << "x" << page.height();
  }
  for (const TodayFlagLabel& flag : TodayFlagLabels()) {
    auto* label = qobject_cast<QLabel*>(&Control(form, flag.control));
    ASSERT_NE(label, nullptr) << flag.control;
    // Inside the frame's one-pixel outline.
    const QRect frame = Control(form, flag.frame).geometry().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(frame.contains(label->geometry())) << flag.control;
    // The widest caption: AVX10's version is one byte.
    const std::string widest = std::string(flag.name) + (flag.name == kVersionedFlag ? ".255" : "");
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(ToQString(widest)),
              label->contentsRect().width())
        << "\"" << widest << "\" is clipped";
    for (const TodayFlagLabel& other : TodayFlagLabels()) {
      if (&other == &flag) continue;
      EXPECT_FALSE(label->geometry().intersects(Control(form, other.control).geometry()))
          << flag.control << " overlaps " << other.control;
    }
  }
}

// Today's Processor detail page, closed up around the machine's memo, after an activation.
class TodaysDetailPage {
 public:
  explicit TodaysDetailPage(const std::string& whole_machine_dump)
      : clock_(3000),
        form_(MakeActivationInputs(
            std::make_shared<const Machine>(ReadMachineDump(TestDataPath(whole_machine_dump))),
            clock_),
              services_.Services()) {
    form_.setAttribute(Qt::WA_DontShowOnScreen);
    form_.show();
    form_.FormActivate();
    QWidget& page = Control(form_, control::kDetailPage);
    static_cast<QTabWidget&>(Control(form_, control::kPageTabs)).setCurrentWidget(&page);
  }
  TForm1& form() { return form_; }

  // Whether `text`, wrapped at the memo's width, stays inside it: the memos have no scroll bar.
  bool Fits(std::string_view memo_name, const std::string& text) {
    auto& memo = static_cast<QPlainTextEdit&>(Control(form_, memo_name));
    const int margins = 2 * static_cast<int>(memo.document()->documentMargin());
    const QRect room = memo.viewport()->rect().adjusted(0, 0, -margins, -margins);
    const QRect needed = QFontMetrics(memo.font()).boundingRect(
        QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, ToQString(text));
    return needed.height() <= room.height();
  }

 private:
  SimulatedTimeSource clock_;
  SystemWindowServices services_;
  TForm1 form_;
};

TEST(TodayTextsFit, EveryCoreTextFitsItsMemoOnTodaysDetailPage) {
  TodaysDetailPage page("whole-machine/core-ultra-7-155h.txt");
  ASSERT_FALSE(Control(page.form(), control::kMachine).isHidden());
  const std::string_view memos[] = {control::kGenericDetail, control::kSpecificDetails, control::kRegisters, control::kPipelineDepth, control::kInstructionDecode, control::kExecutionUnits, control::kExecutionSpeed};
  for (const TodayTables* tables : {&kIntelToday, &kAmdToday, &kOtherToday}) {
    for (const CoreDetailRow& row : tables->cores) {
      for (size_t i = 0; i < std::size(memos); ++i) {
        EXPECT_TRUE(page.Fits(memos[i], std::string(row.texts[i])))
            << row.core << " in " << memos[i] << ": \"" << row.texts[i] << "\"";
      }
    }
  }
  // Nothing laid out anew runs off the bottom of the page or lies on another control (the memos
  // have always reached past its right edge).
  QWidget& detail = Control(page.form(), control::kDetailPage);
  std::vector<QWidget*> shown;
  for (QWidget* child : detail.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isHidden()) shown.push_back(child);
  }
  for (QWidget* control : shown) {
    EXPECT_LE(control->geometry().bottom(), detail.rect().bottom())
        << control->objectName().toStdString();
    for (QWidget* other : shown) {
      if (other != control && other->geometry().intersects(control->geometry())) {
        ADD_FAILURE() << control->objectName().toStdString() << " overlaps "
                      << other->objectName().toStdString();
      }
    }
  }
}

// Today's signature grid: the widest display figures fit their panels, and along each row every
// caption ends before the next control begins.
TEST(TodayTextsFit, TheDisplaySignatureFitsTheSummarysGrid) {
  TodaysDetailPage page("whole-machine/core-ultra-7-155h.txt");
  TForm1& form = page.form();
  int widest_family = 0;
  for (const TodayTables* tables : {&kIntelToday, &kAmdToday, &kOtherToday}) {
    for (const TodayRow& row : tables->processors) widest_family = std::max(widest_family, row.family);
  }
  const std::pair<std::string_view, std::string> widest[] = {
      {control::kExtendedFamily, std::to_string(widest_family)}, {control::kExtendedModel, "255"}, {control::kExtendedStepping, "15"}};
  for (const auto& [panel, text] : widest) {
    auto* label = qobject_cast<QLabel*>(&Control(form, panel));
    ASSERT_NE(label, nullptr) << panel;
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(ToQString(text)),
              label->contentsRect().width())
        << panel << ": \"" << text << "\" is clipped";
  }
  // The right end of what a control shows: a caption's text, or a panel's box.
  auto right = [&](std::string_view name) {
    QWidget& control = Control(form, name);
    auto* label = qobject_cast<QLabel*>(&control);
    if (label == nullptr || label->frameShape() != QFrame::NoFrame) return control.geometry().right();
    return control.x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
  };
  const std::vector<std::string_view> rows[] = {
      {control::kFamilyHeading, control::kStandardFamily, control::kModelHeading, control::kStandardModel, control::kSteppingHeading, control::kStandardStepping, control::kStandardHeading},
      {control::kFamilyHeading, control::kExtendedFamily, control::kModelHeading, control::kExtendedModel, control::kSteppingHeading, control::kExtendedStepping, control::kExtendedHeading},
  };
  for (const auto& row : rows) {
    for (size_t i = 0; i + 1 < row.size(); ++i) {
      EXPECT_LT(right(row[i]), Control(form, row[i + 1]).x()) << row[i] << " runs into " << row[i + 1];
    }
  }
  EXPECT_LE(Control(form, control::kExtendedHeading).geometry().right(), Control(form, control::kIdentificationPanel).width());
}

TEST(TodayTextsFit, EveryWholeMachineFitsTheMachineMemo) {
  for (const char* dump :
       {"core-i9-12900k.txt", "core-i9-12900k-e-cores-off.txt", "core-i9-13900k.txt",
        "core-ultra-7-155h.txt", "core-ultra-7-265k.txt", "core-ultra-9-288v.txt",
        "epyc-genoa-384t.txt", "ryzen-9-7950x.txt", "strix-point-24t.txt",
        "xeon-sapphire-rapids-72t.txt"}) {
    TodaysDetailPage page(std::string("whole-machine/") + dump);
    const std::vector<std::string> lines = MemoLines(page.form().State(), control::kMachine);
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    EXPECT_TRUE(page.Fits(control::kMachine, text)) << dump << ":\n" << text;
  }
}

}  // namespace
