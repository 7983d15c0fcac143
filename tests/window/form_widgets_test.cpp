// The main window's widgets stand where its state says and show what it says.
#include "form/control_names.h"
#include "window/form_widgets.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRect>
#include <string>

#include "window/window_fixture.h"

namespace {

const char* FaceName(unsigned look) {
  if ((look & look::kLetter) != 0) return "Face::Letter";
  return (look & look::kBold) != 0 ? "Face::Bold" : "Face::Regular";
}

class FormWidgetsTest : public WindowTest {};

// A label as wide as its caption is measured in the window's font by the window and read
// from a table by the state; the failure names the table row to write.
TEST_F(FormWidgetsTest, EveryControlStandsWhereTheStateSays) {
  Open("intel/pentium-4-1.60-northwood.txt");
  for (const ControlState& c : form().State().Controls()) {
    if (c.kind == ControlKind::Page) continue;
    const QRect shown = Control(form(), c.name).geometry();
    EXPECT_EQ(shown, QRect(c.x, c.y, c.w, c.h))
        << c.name << (c.auto_width ? " wants the row " : "") << (c.auto_width ? FaceName(c.look) : "")
        << (c.auto_width ? ", \"" + c.caption + "\", " + std::to_string(shown.width()) : "");
  }
}

TEST_F(FormWidgetsTest, AfterAnActivationEveryWidgetShowsItsState) {
  for (const char* dump : {"intel/pentium-4-1.60-northwood.txt", "amd/athlon-64-2800-clawhammer.txt"}) {
    SCOPED_TRACE(dump);
    Open(dump, 1700);
    form().FormActivate();
    for (const ControlState& c : form().State().Controls()) {
      EXPECT_FALSE(c.changed) << c.name;
      // The window writes the date in its toolkit's locale data.
      if (c.name == control::kDateLine) continue;
      if (c.kind == ControlKind::Memo) {
        EXPECT_EQ(Lines(c.name), c.lines) << c.name;
      } else if (c.kind != ControlKind::Image && c.kind != ControlKind::Shape) {
        EXPECT_EQ(Text(c.name), c.caption) << c.name;
      }
      if (c.kind == ControlKind::Page) continue;
      QWidget& widget = Control(form(), c.name);
      EXPECT_EQ(!widget.testAttribute(Qt::WA_Disabled), c.enabled) << c.name;
      EXPECT_EQ(!widget.isHidden(), c.visible) << c.name;
      EXPECT_EQ(Colour(c.name), c.font_rgb.value_or(kWindowTextColor)) << c.name;
      EXPECT_EQ(ToLatin1(widget.toolTip()), c.hint) << c.name;
    }
  }
}

// A dump's brand string is the processor's to choose: markup in it is shown as it stands.
TEST_F(FormWidgetsTest, CaptionsFromOutsideAreShownAsPlainText) {
  Open("intel/pentium-4-1.60-northwood.txt");
  SetCaption(form().State(), control::kBrandString, "<b>Brand</b><img src=\"/etc/passwd\">");
  form().ShowState();
  auto* panel = qobject_cast<QLabel*>(&Control(form(), control::kBrandString));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->textFormat(), Qt::PlainText);
  // As plain text the tags take room; read as markup they would take none.
  EXPECT_GT(panel->sizeHint().width(), panel->fontMetrics().horizontalAdvance("<b>Brand</b>"));
  for (const ControlState& c : form().State().Controls()) {
    if (c.kind != ControlKind::Label && c.kind != ControlKind::Panel) continue;
    auto* label = qobject_cast<QLabel*>(&Control(form(), c.name));
    EXPECT_TRUE(label && label->textFormat() == Qt::PlainText) << c.name;
  }
}

}  // namespace
