// The main window's layout: every caption, unit and grid row a value's row names is a label of
// the value's own page.
#include "form/main_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The page a control lies on; -1 for the strip below the pages.
int PageOf(const FormState& form, const ControlState& control) {
  int index = control.parent;
  const ControlState* at = &control;
  while (at->kind != ControlKind::Page && index >= 0) {
    at = &form.Controls()[static_cast<size_t>(index)];
    index = at->parent;
  }
  return at->kind == ControlKind::Page ? static_cast<int>(at - form.Controls().data()) : -1;
}

TEST(MainFormState, EveryNamingLabelLiesOnItsValuesPage) {
  const FormState form = MainFormState();
  std::map<std::string, std::string> beside;  // caption -> the value it reads with
  int named = 0;
  for (const ControlState& value : form.Controls()) {
    const ValueNaming& by = value.named_by;
    if (by.caption.empty()) {
      EXPECT_TRUE(by.unit.empty() && by.row.empty()) << value.name;
      continue;
    }
    ++named;
    for (const std::string& label : {by.caption, by.unit, by.row}) {
      if (label.empty()) continue;
      ASSERT_TRUE(form.Has(label)) << value.name << " names " << label;
      EXPECT_EQ(form.At(label).kind, ControlKind::Label) << value.name << " names " << label;
      EXPECT_EQ(PageOf(form, form.At(label)), PageOf(form, value))
          << value.name << " names " << label;
    }
    // The text report reads a caption with one value only.
    if (by.place == CaptionPlace::kBeside) {
      auto [it, first] = beside.emplace(by.caption, value.name);
      EXPECT_TRUE(first) << by.caption << " beside " << it->second << " and " << value.name;
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
