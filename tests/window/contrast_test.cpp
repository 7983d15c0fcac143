// Every enabled text of the window reads at 4.5 : 1 or more, under a light and under a dark desktop palette.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <string>

#include "form/control_names.h"
#include "window/controls.h"
#include "window/window_fixture.h"
#include "window/window_palette.h"

namespace {

// A dark desktop theme as Adwaita-dark gives it to Qt: near-white text on
// near-black faces.
QPalette DarkDesktop() {
  QPalette dark;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool off = group == QPalette::Disabled;
    dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(group, QPalette::WindowText, off ? QColor(0x80, 0x80, 0x80) : QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(group, QPalette::Text, off ? QColor(0x80, 0x80, 0x80) : QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    dark.setColor(group, QPalette::ButtonText, off ? QColor(0x80, 0x80, 0x80) : QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(group, QPalette::Mid, QColor(0x30, 0x30, 0x30));
    dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
  }
  return dark;
}

// Shown when its page is: hidden neither itself nor under a hidden control.
bool ShownWithItsPage(QWidget& control) {
  // Walks from the control up to, but not including, its top-level window. A tab page is exempt
  // because QTabWidget hides every page but the current one. Any other hidden widget on the way,
  // the control itself included, makes the answer false. KindOf is only asked of widgets that
  // carry the halvaneKind property.
  for (QWidget* w = &control; w && !w->isWindow(); w = w->parentWidget()) {
    const bool page = w->property("halvaneKind").isValid() && KindOf(*w) == ControlKind::Page;
    if (w->isHidden() && !page) return false;
  }
  return true;
}

// One parameter of the suite. The name labels the test instances and failure output, and dark says
// whether SetUp swaps in DarkDesktop for the application's palette.
struct Desktop {
  const char* name;
  bool dark;
};

// Lets googletest print the parameter by its name instead of as raw bytes.
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

class Contrast : public WindowTest, public ::testing::WithParamInterface<Desktop> {
 protected:
  // The palette is saved before it is changed so TearDown can put it back. It is set before Open,
  // so the window is built under the chosen desktop. FormActivate then fills the controls with the
  // values read from the dump, which gives the labels their real text.
  void SetUp() override {
    saved_ = QApplication::palette();
    if (GetParam().dark) QApplication::setPalette(DarkDesktop());
    Open("intel/pentium-4-1.60-northwood.txt", 1700);
    form().FormActivate();
  }
  // Restoring the saved palette keeps the dark desktop from leaking into later tests in the same
  // process.
  void TearDown() override { QApplication::setPalette(saved_); }

  // What the text of `control` is drawn on: its own fill, the Summary
  // page's gradient at its darkest under the control, or the window's face.
  QColor Background(QWidget& control, QPalette::ColorRole text_role) {
    // Edits draw on Base and push buttons on Button. Every other text uses the WindowText role and
    // is resolved by the ancestor walk below, which starts at the control itself.
    if (text_role == QPalette::Text) return control.palette().color(QPalette::Base);
    if (text_role == QPalette::ButtonText) return control.palette().color(QPalette::Button);
    for (QWidget* w = &control; w; w = w->parentWidget()) {
      // The nearest widget that fills its own background decides the colour, so an auto-filled
      // panel shadows the Summary gradient behind it.
      if (w->autoFillBackground()) return w->palette().color(QPalette::Window);
      if (w->objectName().toStdString() == control::kSummaryPage) return DarkestSummaryPixel(control);
    }
    // Reached only when no ancestor fills itself and none is the Summary page.
    return form().palette().color(QPalette::Window);
  }
  // Converts the control's top-left corner into the background image's pixel coordinates. For
  // example, a control at (100, 50) on the page over an image placed at (-8, 0) starts at pixel
  // (108, 50). The rectangle is clipped to the picture so no pixel outside it is read. An empty
  // overlap leaves the starting white as the answer. Of the pixels under the control, the one with
  // the lowest HSL lightness wins.
  QColor DarkestSummaryPixel(QWidget& control) {
    auto& image = static_cast<QLabel&>(Control(form(), control::kSummaryBackground));
    const QImage picture = image.pixmap().toImage();
    QWidget& page = Control(form(), control::kSummaryPage);
    const QPoint at = control.mapTo(&page, QPoint(0, 0)) - image.pos();
    const QRect under = QRect(at, control.size()) & picture.rect();
    QColor darkest = Qt::white;
    for (int y = under.top(); y <= under.bottom(); ++y) {
      for (int x = under.left(); x <= under.right(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.lightness() < darkest.lightness()) darkest = c;
      }
    }
    return darkest;
  }

 private:
  // The application palette as it was at SetUp, restored by TearDown.
  QPalette saved_;
};

// Checks every enabled, named control that is shown with its page. The test decides which palette
// role draws the control's text and compares that colour with what lies behind it.
TEST_P(Contrast, EveryEnabledTextReadsAtFourAndAHalfToOne) {
  int checked = 0;
  for (QWidget* control : form().findChildren<QWidget*>()) {
    // Unnamed helpers, disabled controls and controls hidden outside the tab mechanism are not
    // measured.
    if (!control->property("halvaneKind").isValid() || !control->isEnabled() ||
        !ShownWithItsPage(*control)) {
      continue;
    }
    // Labels, group boxes and check boxes keep this default role. Line and plain-text edits switch
    // to Text, and push buttons to ButtonText.
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QLineEdit*>(control)) {
      role = QPalette::Text;
    } else if (qobject_cast<QPushButton*>(control)) {
      role = QPalette::ButtonText;
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->text().isEmpty() && !label->pixmap().isNull()) continue;  // a picture
    } else if (!qobject_cast<QGroupBox*>(control) && !qobject_cast<QCheckBox*>(control)) {
      continue;  // pages and shapes hold no text of their own
    }
    // The Active group is asked for explicitly, so the result does not depend on whether the
    // window has focus during the test.
    const QColor text = control->palette().color(QPalette::Active, role);
    const QColor back = Background(*control, role);
    EXPECT_GE(ContrastRatio(text, back), kMinimumContrast)
        << control->objectName().toStdString() << ": " << text.name().toStdString() << " on "
        << back.name().toStdString();
    ++checked;
  }
  // The lower bound keeps the filters above from silently passing the test by skipping nearly
  // everything.
  EXPECT_GT(checked, 120);

  // The tabs' captions too.
  QTabBar& tabs = *static_cast<QTabWidget&>(Control(form(), control::kPageTabs)).tabBar();
  // The tab bar is not a named control, so the loop never reaches it. Its captions are checked
  // here against both the button face and the window face.
  EXPECT_GE(ContrastRatio(tabs.palette().color(QPalette::ButtonText),
                          tabs.palette().color(QPalette::Button)), kMinimumContrast);
  EXPECT_GE(ContrastRatio(tabs.palette().color(QPalette::WindowText),
                          tabs.palette().color(QPalette::Window)), kMinimumContrast);
}

// The report keeps the period colours the layout names; only the drawing is darker.
TEST_P(Contrast, TheReportedFontColoursStayThePeriodOnes) {
  // FontColor gives the colour the report records. Masking with 0xFFFFFF drops the alpha byte so
  // only red, green and blue are compared.
  EXPECT_EQ(FontColor(form(), control::kSse2Label).rgb() & 0xFFFFFF, 0x008000u);
  EXPECT_EQ(FontColor(form(), control::kPrivacyLink).rgb() & 0xFFFFFF, 0x00FFFFu);
  // The palette that actually draws the label must differ from the reported colour.
  EXPECT_NE(Control(form(), control::kSse2Label).palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
            0x008000u);
}

// The lambda names the instances Desktops/Contrast.<test>/light and /dark.
INSTANTIATE_TEST_SUITE_P(Desktops, Contrast,
                         ::testing::Values(Desktop{"light", false}, Desktop{"dark", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
