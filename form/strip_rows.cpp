// The strip below the pages: capture and exit pictures, build, date and author notice.
#include <array>

#include "form/control_names.h"
#include "form/main_form.h"
#include "program/program_version.h"

namespace {

using K = ControlKind;
using namespace control;
using namespace look;
constexpr int A = kAutoSize;

// The date is right-aligned so that its right edge stays at x = 349 whatever
// the locale's short format makes of it.
constexpr int kDateRight = 349;
constexpr int kDateW = 60;
constexpr int kDateX = kDateRight - kDateW;
constexpr unsigned kDateLook = kDisabled | kAlignRight;

// clang-format off
// kind, name, parent, x, y, w, h, caption, look
constexpr auto kStripRows = std::to_array<LayoutRow>({
    {K::Image, kCapturePicture, "",      0, 552,     33, 33, "",                                     kPlain},
    {K::Image, kExitPicture,    "",     32, 552,     33, 33, "",                                     kPlain},
    {K::Label, kBuildLine,      "",    248, 552,      A,  A, kBuildCaption,                          kDisabled},
    {K::Label, kDateLine,       "", kDateX, 552, kDateW,  A, "date",                                 kDateLook},
    {K::Label, kCopyrightLine,  "",    144, 568,    209,  A, "Copyright (C) the Halvane developers", kPlain},
});
// clang-format on

}  // namespace

void AddStripRows(FormState& form) {
  form.AddRows("", kStripRows);
}
