// The Featureset page: two frames, two vertical words and one label per feature flag; today's
// frames and labels, hidden, after them.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "form/control_names.h"
#include "form/main_form.h"
#include "form/today_flag_labels.h"

namespace {

using K = ControlKind;
using namespace control;
using namespace look;
constexpr int A = kAutoSize;

// clang-format off
// kind, name, parent, x, y, w, h, caption, look
constexpr auto kFrames = std::to_array<LayoutRow>({
    {K::Shape, kStandardFrame, "",  24, 4, 185, 517, "", kPlain},
    {K::Shape, kExtendedFrame, "", 232, 4, 105, 517, "", kPlain},
});

struct FlagRow {
  std::string_view label;
  std::string_view caption;
};

// Leaf 1 EDX, bit 31 first.
constexpr std::array<FlagRow, 32> kEdxColumn{{
    {kLeaf1EdxBit31, "pbe"},
    {kLeaf1EdxBit30, "ia64"},
    {kLeaf1EdxBit29, "tm"},
    {kLeaf1EdxBit28, "htt"},
    {kLeaf1EdxBit27, "ss"},
    {kLeaf1EdxBit26, "sse2"},
    {kLeaf1EdxBit25, "sse"},
    {kLeaf1EdxBit24, "fxsr"},
    {kLeaf1EdxBit23, "mmx"},
    {kLeaf1EdxBit22, "acpi"},
    {kLeaf1EdxBit21, "dtes"},
    {kLeaf1EdxBit20, "reserved"},
    {kLeaf1EdxBit19, "clfl"},
    {kLeaf1EdxBit18, "psn"},
    {kLeaf1EdxBit17, "pse36"},
    {kLeaf1EdxBit16, "pat"},
    {kLeaf1EdxBit15, "cmov"},
    {kLeaf1EdxBit14, "mca"},
    {kLeaf1EdxBit13, "pge"},
    {kLeaf1EdxBit12, "mtrr"},
    {kLeaf1EdxBit11, "sep"},
    {kLeaf1EdxBit10, "reserved"},
    {kLeaf1EdxBit9,  "apic"},
    {kLeaf1EdxBit8,  "cx8"},
    {kLeaf1EdxBit7,  "mce"},
    {kLeaf1EdxBit6,  "pae"},
    {kLeaf1EdxBit5,  "msr"},
    {kLeaf1EdxBit4,  "tsc"},
    {kLeaf1EdxBit3,  "pse"},
    {kLeaf1EdxBit2,  "de"},
    {kLeaf1EdxBit1,  "vme"},
    {kLeaf1EdxBit0,  "fpu"},
}};

// Leaf 1 ECX, bit 10 first.
constexpr std::array<FlagRow, 11> kEcxColumn{{
    {kLeaf1EcxBit10, "cid"},
    {kLeaf1EcxBit9,  "reserved"},
    {kLeaf1EcxBit8,  "tm2"},
    {kLeaf1EcxBit7,  "reserved"},
    {kLeaf1EcxBit6,  "reserved"},
    {kLeaf1EcxBit5,  "reserved"},
    {kLeaf1EcxBit4,  "dscpl"},
    {kLeaf1EcxBit3,  "mon"},
    {kLeaf1EcxBit2,  "reserved"},
    {kLeaf1EcxBit1,  "reserved"},
    {kLeaf1EcxBit0,  "sse3"},
}};

// Leaf 80000001h EDX, ExtFlags entry 0 (bit 31) first. The page step rewrites
// these captions; they start as it will write them, except the bit-24 row.
constexpr std::array<FlagRow, 32> kExtColumn{{
    {kExtendedEdxBit31, "3DNow"},
    {kExtendedEdxBit30, "3DNow+"},
    {kExtendedEdxBit29, "AA-64 long mode"},
    {kExtendedEdxBit28, "reserved"},
    {kExtendedEdxBit27, "reserved"},
    {kExtendedEdxBit26, "reserved"},
    {kExtendedEdxBit25, "reserved"},
    {kExtendedEdxBit24, "mmx"},
    {kExtendedEdxBit23, "mmx"},
    {kExtendedEdxBit22, "mmx+"},
    {kExtendedEdxBit21, "reserved"},
    {kExtendedEdxBit20, "nx"},
    {kExtendedEdxBit19, "mp"},
    {kExtendedEdxBit18, "reserved"},
    {kExtendedEdxBit17, "pse36"},
    {kExtendedEdxBit16, "fcmov"},
    {kExtendedEdxBit15, "cmov"},
    {kExtendedEdxBit14, "mca"},
    {kExtendedEdxBit13, "pge"},
    {kExtendedEdxBit12, "mtrr"},
    {kExtendedEdxBit11, "sep"},
    {kExtendedEdxBit10, "reserved"},
    {kExtendedEdxBit9,  "apic"},
    {kExtendedEdxBit8,  "cx8"},
    {kExtendedEdxBit7,  "mce"},
    {kExtendedEdxBit6,  "pae"},
    {kExtendedEdxBit5,  "msr"},
    {kExtendedEdxBit4,  "tsc"},
    {kExtendedEdxBit3,  "pse"},
    {kExtendedEdxBit2,  "de"},
    {kExtendedEdxBit1,  "vme"},
    {kExtendedEdxBit0,  "fpu"},
}};

// A vertical word: one letter a label, names numbered upwards from `first`.
struct VerticalWord {
  std::string_view letters;
  int first;
  int x;
};

constexpr std::array<VerticalWord, 2> kWords{{
    {"STANDARD", 125,   8},
    {"EXTENDED", 133, 216},
}};
// clang-format on

constexpr int kEdxX = 32;
constexpr int kEcxX = 152;
constexpr int kExtX = 240;
constexpr int kExtWidth = 92;  // up to the inner edge of the frame around the column
constexpr int kFirstRowTop = 8;
constexpr int kRowPitch = 16;
constexpr int kLetterHeight = 18;
constexpr int kLetterPitch = 16;
constexpr std::string_view kDisabledAtStart = kExtendedEdxBit24;  // bit 24, until a vendor claims it

void AddColumn(FormState& form, std::string_view page, std::span<const FlagRow> column, int x,
               int width) {
  for (size_t i = 0; i < column.size(); ++i) {
    unsigned flags = column[i].label == kDisabledAtStart ? kDisabled : kPlain;
    const std::array row{LayoutRow{K::Label, column[i].label, "", x,
                                   kFirstRowTop + kRowPitch * static_cast<int>(i), width, A,
                                   column[i].caption, flags}};
    form.AddRows(page, row);
  }
}

void AddWord(FormState& form, std::string_view page, const VerticalWord& word) {
  for (size_t i = 0; i < word.letters.size(); ++i) {
    std::string name = "Label" + std::to_string(word.first + static_cast<int>(i));
    const std::array row{LayoutRow{K::Label, name, "", word.x, kLetterPitch * static_cast<int>(i),
                                   A, kLetterHeight, word.letters.substr(i, 1), kLetter}};
    form.AddRows(page, row);
    SetFontColor(form, name, kFlagRed);
  }
}

}  // namespace

void AddFeaturesetRows(FormState& form, std::string_view page) {
  form.AddRows(page, kFrames);
  for (const VerticalWord& word : kWords) AddWord(form, page, word);
  AddColumn(form, page, kEdxColumn, kEdxX, A);
  AddColumn(form, page, kEcxColumn, kEcxX, A);
  AddColumn(form, page, kExtColumn, kExtX, kExtWidth);
  AddTodayFlagRows(form, page);
}
