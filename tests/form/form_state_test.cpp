// The window's state: what a control keeps of what it is given, and what counts as a change.
#include "form/control_names.h"
#include "form/form_state.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "form/main_form.h"
#include "form/packed_layout.h"

namespace {

using K = ControlKind;

constexpr auto kRows = std::to_array<LayoutRow>({
    {K::Panel, control::kIdentificationPanel, "", 0, 0, 100, 50, "", look::kPlain},
    {K::Label, control::kInstructionSetCaption, control::kIdentificationPanel, 8, 8, kAutoSize, kAutoSize, "Caption:", look::kDisabled},
    {K::Memo, control::kDescriptorMemo, control::kIdentificationPanel, 8, 24, 80, 20, "one\ntwo", look::kPlain,
     {control::kInstructionSetCaption, CaptionPlace::kAbove, control::kVendorCaption, "[Row]"}},
    {K::Image, control::kCapturePicture, "", 0, 60, 33, 33, "", look::kPlain},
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
  const ControlState& label = form.At(control::kInstructionSetCaption);
  EXPECT_EQ(label.parent, 0);
  EXPECT_FALSE(label.enabled);
  EXPECT_TRUE(label.auto_width);
  EXPECT_EQ(label.h, UsualHeight(K::Label));
  EXPECT_EQ(MemoLines(form, control::kDescriptorMemo), (std::vector<std::string>{"one", "two"}));
  EXPECT_THROW(form.At(control::kVendorCaption), std::logic_error);
  EXPECT_THROW(form.AddRows("", std::span(kRows.data(), 1)), std::logic_error) << "a second Panel1";
}

TEST(PackedLayout, AddsTheControlsItsRowsWrite) {
  static constexpr auto kPacked = PackLayout<kRows>();
  FormState packed("Form");
  kPacked.AddTo(packed, "");
  const FormState plain = [] {
    FormState form("Form");
    form.AddRows("", kRows);
    return form;
  }();
  ASSERT_EQ(packed.Controls().size(), plain.Controls().size());
  for (size_t i = 0; i < plain.Controls().size(); ++i) {
    const ControlState& a = packed.Controls()[i];
    const ControlState& b = plain.Controls()[i];
    SCOPED_TRACE(b.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.parent, b.parent);
    EXPECT_EQ((std::array{a.x, a.y, a.w, a.h}), (std::array{b.x, b.y, b.w, b.h}));
    EXPECT_EQ(a.look, b.look);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ((std::array{a.named_by.caption, a.named_by.unit, a.named_by.row}),
              (std::array{b.named_by.caption, b.named_by.unit, b.named_by.row}));
    EXPECT_EQ(a.named_by.place, b.named_by.place);
  }
  EXPECT_EQ(kPacked.Named(control::kDescriptorMemo).named_by.row, "[Row]");
  EXPECT_THROW(kPacked.Named(control::kVendorCaption), std::logic_error);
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
    SetMemoText(form, control::kDescriptorMemo, c.text);
    EXPECT_EQ(MemoLines(form, control::kDescriptorMemo), c.lines) << c.text;
  }
  SetMemoLines(form, control::kDescriptorMemo, {std::string("cut\0here", 8), ""});
  EXPECT_EQ(MemoLines(form, control::kDescriptorMemo), (std::vector<std::string>{"cut", ""}));
}

TEST(FormState, CaptionsEndAtNulAndOnlyCaptionedKindsTakeThem) {
  FormState form = Small();
  SetCaption(form, control::kInstructionSetCaption, std::string("Pentium\0junk", 12));
  EXPECT_EQ(Caption(form, control::kInstructionSetCaption), "Pentium");
  EXPECT_THROW(SetCaption(form, control::kDescriptorMemo, "x"), std::logic_error);
  EXPECT_THROW(SetCaption(form, control::kCapturePicture, "x"), std::logic_error);
  EXPECT_THROW(MemoLines(form, control::kInstructionSetCaption), std::logic_error);
}

TEST(FormState, OnlyADifferenceCountsAsAChange) {
  FormState form = Small();
  SetCaption(form, control::kInstructionSetCaption, "Caption:");
  SetControlEnabled(form, control::kInstructionSetCaption, false);
  SetMemoLines(form, control::kDescriptorMemo, {"one", "two"});
  EXPECT_EQ(FontColor(form, control::kInstructionSetCaption), kWindowTextColor);
  for (const ControlState& control : form.Controls()) EXPECT_FALSE(control.changed) << control.name;

  SetFontColor(form, control::kInstructionSetCaption, kWindowTextColor);  // given now, though it looks the same
  EXPECT_TRUE(form.At(control::kInstructionSetCaption).changed);
  SetControlVisible(form, control::kCapturePicture, false);
  EXPECT_TRUE(form.At(control::kCapturePicture).changed);
  EXPECT_FALSE(form.At(control::kDescriptorMemo).changed);
}

TEST(FormState, AdoptingTakesTheContentsAndNotesOnlyWhatDiffers) {
  FormState shown = Small();
  FormState filled = Small();
  SetCaption(filled, control::kInstructionSetCaption, "Other:");
  SetFlagSupported(filled, control::kInstructionSetCaption, true);
  SetHint(filled, control::kCapturePicture, "Screen capture");
  filled.BuildNumber = 108;

  shown.Adopt(filled);
  EXPECT_EQ(Caption(shown, control::kInstructionSetCaption), "Other:");
  EXPECT_EQ(shown.At(control::kInstructionSetCaption).supported, true);
  EXPECT_EQ(shown.At(control::kCapturePicture).hint, "Screen capture");
  EXPECT_EQ(shown.BuildNumber, 108);
  EXPECT_TRUE(shown.At(control::kInstructionSetCaption).changed);
  EXPECT_TRUE(shown.At(control::kCapturePicture).changed);
  EXPECT_FALSE(shown.At(control::kDescriptorMemo).changed) << "a memo the fill left alone keeps what was typed in it";

  EXPECT_THROW(shown.Adopt(MainFormState()), std::logic_error);
}

}  // namespace
