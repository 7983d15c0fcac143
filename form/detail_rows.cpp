// The Processor detail page: seven captioned read-only memos for the core architecture texts,
// and for processors of today the machine around the core.
#include <array>
#include <stdexcept>
#include <string>

#include "form/control_names.h"
#include "form/main_form.h"
#include "form/packed_layout.h"

namespace {

using K = ControlKind;
using namespace control;
using namespace look;
constexpr int A = kAutoSize;
constexpr unsigned kDetailMemo = kReadOnly | kFaceBackground;

// clang-format off
// kind, name, parent, x, y, w, h, caption, look, named by
constexpr auto kDetailRows = std::to_array<LayoutRow>({
    {K::Label, kGenericDetailCaption,     "",  0,   8,   A,   A, "Generic Detail:",     kPlain},
    {K::Memo,  kGenericDetail,            "", 96,   8, 257,  49, "",                    kDetailMemo,           {kGenericDetailCaption}},
    {K::Label, kSpecificDetailsCaption,   "",  0,  64,   A,   A, "Specific Details:",   kPlain},
    {K::Memo,  kSpecificDetails,          "", 96,  64, 257,  65, "",                    kDetailMemo,           {kSpecificDetailsCaption}},
    {K::Label, kRegistersCaption,         "",  0, 136,   A,   A, "Registers:",          kPlain},
    {K::Memo,  kRegisters,                "", 96, 136, 257,  49, "",                    kDetailMemo,           {kRegistersCaption}},
    {K::Label, kPipelineDepthCaption,     "",  0, 192,   A,   A, "Pipeline Depth:",     kPlain},
    {K::Memo,  kPipelineDepth,            "", 96, 192, 257,  49, "",                    kDetailMemo,           {kPipelineDepthCaption}},
    {K::Label, kInstructionDecodeCaption, "",  0, 248,   A,   A, "Instruction Decode:", kPlain},
    {K::Memo,  kInstructionDecode,        "", 96, 248, 257,  65, "",                    kDetailMemo,           {kInstructionDecodeCaption}},
    {K::Label, kExecutionUnitsCaption,    "",  0, 320,   A,   A, "Execution Units:",    kPlain},
    {K::Memo,  kExecutionUnits,           "", 96, 320, 257,  89, "",                    kDetailMemo,           {kExecutionUnitsCaption}},
    {K::Label, kExecutionSpeedCaption,    "",  0, 416,   A,   A, "Execution Speed:",    kPlain},
    {K::Memo,  kExecutionSpeed,           "", 96, 416, 257,  89, "",                    kDetailMemo,           {kExecutionSpeedCaption}},
    {K::Label, kMachineCaption,           "",  0, 342,   A,   A, "Machine:",            kPlain | kHidden},
    {K::Memo,  kMachine,                  "", 96, 342, 257, 180, "",                    kDetailMemo | kHidden, {kMachineCaption}},
});

// A captioned memo closed up: its caption stands at its top, as in the period's layout.
struct CompactPlace {
  std::string_view caption, memo;
  int y, h;
};

// Today's core texts are short (three lines at most, two in most memos, the pipeline's one), so
// the memos close up and the machine's memo takes the room they leave.
constexpr auto kCompactPlaces = std::to_array<CompactPlace>({
    {kGenericDetailCaption,     kGenericDetail,       8, 36},
    {kSpecificDetailsCaption,   kSpecificDetails,    52, 49},
    {kRegistersCaption,         kRegisters,         109, 49},
    {kPipelineDepthCaption,     kPipelineDepth,     166, 23},
    {kInstructionDecodeCaption, kInstructionDecode, 197, 36},
    {kExecutionUnitsCaption,    kExecutionUnits,    241, 49},
    {kExecutionSpeedCaption,    kExecutionSpeed,    298, 36},
});
// clang-format on

constexpr auto kDetailLayout = PackLayout<kDetailRows>();

void MoveTo(FormState& form, std::string_view name, int y, int h) {
  const ControlState& control = form.At(name);
  SetControlBounds(form, name, control.x, y, control.w, h);
}

}  // namespace

void AddDetailRows(FormState& form, std::string_view page) {
  kDetailLayout.AddTo(form, page);
}

void LayOutDetailPage(FormState& form, bool with_machine) {
  for (const CompactPlace& place : kCompactPlaces) {
    const LayoutRow memo = kDetailLayout.Named(place.memo);
    const int y = with_machine ? place.y : memo.y;
    MoveTo(form, place.memo, y, with_machine ? place.h : memo.h);
    // The caption keeps the height its text gave it.
    MoveTo(form, place.caption, y, form.At(place.caption).h);
  }
  SetControlVisible(form, kMachineCaption, with_machine);
  SetControlVisible(form, kMachine, with_machine);
}
