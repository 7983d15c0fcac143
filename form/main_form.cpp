// The main window's pages in tab order, each with its rows, then the strip.
#include "form/main_form.h"

#include <array>
#include <cstddef>

#include "form/control_names.h"

namespace {

using namespace control;

struct PageRow {
  std::string_view name;
  std::string_view caption;
  void (*add_rows)(FormState& form, std::string_view page);
};

// clang-format off
constexpr std::array<PageRow, 5> kPages{{
    {kSummaryPage,    "Summary",          AddSummaryRows},
    {kCachePage,      "Cache",            AddCacheRows},
    {kFeaturesetPage, "Featureset",       AddFeaturesetRows},
    {kDetailPage,     "Processor detail", AddDetailRows},
    {kSupportPage,    "Support",          AddSupportRows},
}};
// clang-format on

// A little above the controls the pages add (411, with today's hidden flag labels). Grown by
// doubling from empty instead, the vector reallocates nine times and moves some 500 controls:
// most of a millisecond of the report's start. A layout that outgrows it grows as before.
constexpr std::size_t kControlsReserved = 420;

}  // namespace

FormState MainFormState() {
  FormState form("Form1");
  form.Controls().reserve(kControlsReserved);
  for (const PageRow& page : kPages) {
    form.AddPage(page.name, page.caption);
    page.add_rows(form, page.name);
  }
  AddStripRows(form);
  return form;
}
