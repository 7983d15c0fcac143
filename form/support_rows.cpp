// The Support page: the update group, the report inputs and the privacy statement link.
#include <array>
#include <string_view>

#include "form/control_names.h"
#include "form/main_form.h"

namespace {

using K = ControlKind;
using namespace control;
using namespace look;
constexpr int A = kAutoSize;

constexpr std::string_view kNotice =
    "All the information, (screenshots, info, name....), will be send by \n"
    "email, and if you do not have a email client installed, you cant \n"
    "use thes feature.";
constexpr unsigned kNoticeLook = kReadOnly | kLightBackground;
// What Submit attaches, so that nothing leaves the machine unsaid.
constexpr std::string_view kAttached =
    "Submit attaches summary.jpg (the Summary page's picture)\n"
    "and cpuid-dump.txt: CPUID leaves, without the serial number.";

// clang-format off
// kind, name, parent, x, y, w, h, caption, look, named by
constexpr auto kSupportRows = std::to_array<LayoutRow>({
    {K::GroupBox, kAutoUpdateBox,   "",               8,   8, 329,  57, "Auto Update:",                          kPlain},
    {K::Label,    kUpdateNote,      kAutoUpdateBox,  12,  26,   A,   A, "Check for a newer version of Halvane2", kPlain},
    {K::Button,   kCheckButton,     kAutoUpdateBox, 244,  20,  75,   A, "Check",                                 kPlain},
    {K::Label,    kReportCaption,   "",               8,  76,   A,   A, "Report:",                               kPlain},
    {K::Panel,    kReportPanel,     "",               8,  92, 329, 333, "",                                      kPlain},
    {K::CheckBox, kBugReportBox,    kReportPanel,     8,   8,   A,   A, "Submit Bugreport",                      kPlain},
    {K::CheckBox, kBetaTesterBox,   kReportPanel,     8,  28,   A,   A, "Become a betatester",                   kPlain},
    {K::CheckBox, kCommentBox,      kReportPanel,     8,  48,   A,   A, "Submit a comment",                      kPlain},
    {K::Label,    kEmailCaption,    kReportPanel,     8,  74,   A,   A, "Email adr:",                            kPlain},
    {K::Edit,     kEmailEdit,       kReportPanel,     8,  88, 153,   A, "",                                      kPlain, {kEmailCaption, CaptionPlace::kAbove}},
    {K::Label,    kNameCaption,     kReportPanel,   168,  74,   A,   A, "Name:",                                 kPlain},
    {K::Edit,     kNameEdit,        kReportPanel,   168,  88, 153,   A, "",                                      kPlain, {kNameCaption, CaptionPlace::kAbove}},
    {K::Label,    kCommentsCaption, kReportPanel,     8, 118,   A,   A, "Additional info and  Comments:",        kPlain},
    {K::Memo,     kCommentsMemo,    kReportPanel,     8, 132, 313, 113, "",                                      kPlain, {kCommentsCaption, CaptionPlace::kAbove}},
    {K::Memo,     kPrivacyNotice,   kReportPanel,     8, 252, 313,  73, kNotice,                                 kNoticeLook},
    {K::Button,   kResetButton,     "",             176, 436,  75,   A, "Reset",                                 kDisabled},
    {K::Button,   kSubmitButton,    "",             262, 436,  75,   A, "Submit",                                kDisabled},
    {K::Label,    kPrivacyLink,     "",               8, 480,   A,   A, "Click to view our Privacy statement",   kLink},
    {K::Memo,     kAttachmentsNote, "",               8, 496, 329,  34, kAttached,                               kReadOnly | kFaceBackground},
});
// clang-format on

}  // namespace

void AddSupportRows(FormState& form, std::string_view page) {
  form.AddRows(page, kSupportRows);
  SetFontColor(form, kUpdateNote, kBlue);
  SetFontColor(form, kPrivacyLink, kAqua);
}
