// The window's state: what a control keeps of what it is given, and what counts as a change.
#include "form/form_state.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "form/main_form.h"

namespace {

using K = ControlKind;

constexpr auto kRows = std::to_array<LayoutRow>({
    {K::Panel, "Panel1", "", 0, 0, 100, 50, "", look::kPlain},
    {K::Label, "Label1", "Panel1", 8, 8, kAutoSize, kAutoSize, "Caption:", look::kDisabled},
    {K::Memo, "Memo1", "Panel1", 8, 24, 80, 20, "one\ntwo", look::kPlain},
    {K::Image, "Image1", "", 0, 60, 33, 33, "", look::kPlain},
});

FormState Small() {
  FormState form("Form");
  form.AddRows("", kRows);
  for (ControlState& control : form.Controls()) control.changed = false;
  return form;
}

TEST(FormState, RowsBecomeControlsInOrderWithTheirParentsAndLook) {
  FormState form = Small();
  ASSERT_EQ(form.Controls().size(), 4u);
  const ControlState& label = form.At("Label1");
  EXPECT_EQ(label.parent, 0);
  EXPECT_FALSE(label.enabled);
  EXPECT_TRUE(label.auto_width);
  EXPECT_EQ(label.h, UsualHeight(K::Label));
  EXPECT_EQ(MemoLines(form, "Memo1"), (std::vector<std::string>{"one", "two"}));
  EXPECT_THROW(form.At("Label2"), std::logic_error);
  EXPECT_THROW(form.AddRows("", std::span(kRows.data(), 1)), std::logic_error) << "a second Panel1";
}

TEST(FormState, MemoTextBreaksWhereATextControlBreaksIt) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\n", {"", ""}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\n", {"a", "b", ""}},
      {"no\xA0" "break", {"no break"}},
  };
  FormState form = Small();
  for (const Case& c : cases) {
    SetMemoText(form, "Memo1", c.text);
    EXPECT_EQ(MemoLines(form, "Memo1"), c.lines) << c.text;
  }
  SetMemoLines(form, "Memo1", {std::string("cut\0here", 8), ""});
  EXPECT_EQ(MemoLines(form, "Memo1"), (std::vector<std::string>{"cut", ""}));
}

TEST(FormState, CaptionsEndAtNulAndOnlyCaptionedKindsTakeThem) {
  FormState form = Small();
  SetCaption(form, "Label1", std::string("Pentium\0junk", 12));
  EXPECT_EQ(Caption(form, "Label1"), "Pentium");
  EXPECT_THROW(SetCaption(form, "Memo1", "x"), std::logic_error);
  EXPECT_THROW(SetCaption(form, "Image1", "x"), std::logic_error);
  EXPECT_THROW(MemoLines(form, "Label1"), std::logic_error);
}

TEST(FormState, OnlyADifferenceCountsAsAChange) {
  FormState form = Small();
  SetCaption(form, "Label1", "Caption:");
  SetControlEnabled(form, "Label1", false);
  SetMemoLines(form, "Memo1", {"one", "two"});
  EXPECT_EQ(FontColor(form, "Label1"), kWindowTextColor);
  for (const ControlState& control : form.Controls()) EXPECT_FALSE(control.changed) << control.name;

  SetFontColor(form, "Label1", kWindowTextColor);  // given now, though it looks the same
  EXPECT_TRUE(form.At("Label1").changed);
  SetControlVisible(form, "Image1", false);
  EXPECT_TRUE(form.At("Image1").changed);
  EXPECT_FALSE(form.At("Memo1").changed);
}

TEST(FormState, AdoptingTakesTheContentsAndNotesOnlyWhatDiffers) {
  FormState shown = Small();
  FormState filled = Small();
  SetCaption(filled, "Label1", "Other:");
  SetFlagSupported(filled, "Label1", true);
  SetHint(filled, "Image1", "Screen capture");
  filled.BuildNumber = 108;

  shown.Adopt(filled);
  EXPECT_EQ(Caption(shown, "Label1"), "Other:");
  EXPECT_EQ(shown.At("Label1").supported, true);
  EXPECT_EQ(shown.At("Image1").hint, "Screen capture");
  EXPECT_EQ(shown.BuildNumber, 108);
  EXPECT_TRUE(shown.At("Label1").changed);
  EXPECT_TRUE(shown.At("Image1").changed);
  EXPECT_FALSE(shown.At("Memo1").changed) << "a memo the fill left alone keeps what was typed in it";

  EXPECT_THROW(shown.Adopt(MainFormState()), std::logic_error);
}

}  // namespace
