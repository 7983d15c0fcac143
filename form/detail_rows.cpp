// The Processor detail page: seven captioned read-only memos for the core architecture texts,
// and for processors of today the machine around the core.
#include <array>
#include <stdexcept>
#include <string>

#include "form/main_form.h"

namespace {

using K = ControlKind;
using namespace look;
constexpr int A = kAutoSize;
constexpr unsigned kDetailMemo = kReadOnly | kFaceBackground;

// clang-format off
// kind, name, parent, x, y, w, h, caption, look
constexpr auto kDetailRows = std::to_array<LayoutRow>({
    {K::Label, "Label147", "",  0,   8,   A,  A, "Generic Detail:",     kPlain},
    {K::Memo,  "Memo2",    "", 96,   8, 257, 49, "",                    kDetailMemo},
    {K::Label, "Label148", "",  0,  64,   A,  A, "Specific Details:",   kPlain},
    {K::Memo,  "Memo3",    "", 96,  64, 257, 65, "",                    kDetailMemo},
    {K::Label, "Label151", "",  0, 136,   A,  A, "Registers:",          kPlain},
    {K::Memo,  "Memo4",    "", 96, 136, 257, 49, "",                    kDetailMemo},
    {K::Label, "Label152", "",  0, 192,   A,  A, "Pipeline Depth:",     kPlain},
    {K::Memo,  "Memo5",    "", 96, 192, 257, 49, "",                    kDetailMemo},
    {K::Label, "Label153", "",  0, 248,   A,  A, "Instruction Decode:", kPlain},
    {K::Memo,  "Memo6",    "", 96, 248, 257, 65, "",                    kDetailMemo},
    {K::Label, "Label154", "",  0, 320,   A,  A, "Execution Units:",    kPlain},
    {K::Memo,  "Memo7",    "", 96, 320, 257, 89, "",                    kDetailMemo},
    {K::Label, "Label155", "",  0, 416,   A,  A, "Execution Speed:",    kPlain},
    {K::Memo,  "Memo8",    "", 96, 416, 257, 89, "",                    kDetailMemo},
    {K::Label, "Label302", "",  0, 342,   A,  A, "Machine:",            kPlain | kHidden},
    {K::Memo,  "Memo11",   "", 96, 342, 257, 180, "",                   kDetailMemo | kHidden},
});

// A captioned memo closed up: its caption stands at its top, as in the period's layout.
struct CompactPlace {
  std::string_view caption, memo;
  int y, h;
};

// Today's core texts are short (three lines at most, two in most memos, the pipeline's one), so
// the memos close up and the machine's memo takes the room they leave.
constexpr auto kCompactPlaces = std::to_array<CompactPlace>({
    {"Label147", "Memo2",   8, 36},
    {"Label148", "Memo3",  52, 49},
    {"Label151", "Memo4", 109, 49},
    {"Label152", "Memo5", 166, 23},
    {"Label153", "Memo6", 197, 36},
    {"Label154", "Memo7", 241, 49},
    {"Label155", "Memo8", 298, 36},
});
// clang-format on

const LayoutRow& RowOf(std::string_view name) {
  for (const LayoutRow& row : kDetailRows) {
    if (row.name == name) return row;
  }
  throw std::logic_error("no detail row named " + std::string(name));
}

void MoveTo(FormState& form, std::string_view name, int y, int h) {
  const ControlState& control = form.At(name);
  SetControlBounds(form, name, control.x, y, control.w, h);
}

}  // namespace

void AddDetailRows(FormState& form, std::string_view page) {
  form.AddRows(page, kDetailRows);
}

void LayOutDetailPage(FormState& form, bool with_machine) {
  for (const CompactPlace& place : kCompactPlaces) {
    const LayoutRow& memo = RowOf(place.memo);
    const int y = with_machine ? place.y : memo.y;
    MoveTo(form, place.memo, y, with_machine ? place.h : memo.h);
    // The caption keeps the height its text gave it.
    MoveTo(form, place.caption, y, form.At(place.caption).h);
  }
  SetControlVisible(form, "Label302", with_machine);
  SetControlVisible(form, "Memo11", with_machine);
}
