// Every text today's processor tables can put on the Summary page fits its panel unclipped, and
// every flag name on today's Featureset page fits its label, inside its frame, inside the page.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>
#include <string>
#include <string_view>
#include <vector>

#include "form/today_flag_labels.h"
#include "knowledge/today_processors.h"
#include "support/dump_fixture.h"
#include "window/controls.h"
#include "window/form1.h"

namespace {

struct PanelTexts {
  const char* panel;
  std::vector<std::string> texts;
};

std::vector<PanelTexts> TodayTexts() {
  PanelTexts line{"Panel4", {}}, codename{"Panel5", {}}, platform{"Panel6", {}},
      package{"Panel7", {}}, technology{"Panel8", {}}, stepping{"Panel12", {}};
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
  PanelTexts l3{"Panel29", {"16 x 98304", "12 x 32768"}};
  // Cores by kind as long as the step lets them be, and the threads of a large machine.
  PanelTexts cores{"Panel40", {"8P+16E", "16P+8E", "4P+8E", "192"}};
  PanelTexts threads{"Panel41", {"384", "1024"}};
  return {line, codename, platform, package, technology, stepping, l3, cores, threads};
}

TEST(TodayTextsFit, EveryTableTextFitsItsSummaryPanel) {
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime())};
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
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime())};
  for (const auto& [caption, panel] : {std::pair{"Label300", "Panel40"}, {"Label301", "Panel41"}}) {
    auto* label = qobject_cast<QLabel*>(&Control(form, caption));
    ASSERT_NE(label, nullptr) << caption;
    const int text_end = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LT(text_end, Control(form, panel).x()) << caption;
  }
}

TEST(TodayTextsFit, EveryFlagOfTodaysFeaturesetFitsItsLabelAndFrame) {
  TForm1 form{MakeActivationInputs(CpuidState(), SystemTime())};
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  QWidget& page = Control(form, "TabSheet3");
  static_cast<QTabWidget&>(Control(form, "PageControl1")).setCurrentWidget(&page);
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

}  // namespace
