// The main window's pages in tab order, each with its rows, then the strip.
#include "form/main_form.h"

#include <array>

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

}  // namespace

FormState MainFormState() {
  FormState form("Form1");
  for (const PageRow& page : kPages) {
    form.AddPage(page.name, page.caption);
    page.add_rows(form, page.name);
  }
  AddStripRows(form);
  return form;
}
