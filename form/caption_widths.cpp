// Widths of the layout's auto-sized captions.
#include "form/caption_widths.h"

#include <array>

#include "form/layout_rows.h"
#include "platform/fixed_text.h"
#include "program/program_version.h"

namespace {

enum class Face { Regular, Bold, Letter };

// The caption kept in the row: a pointer per row would be relocated at every start.
struct CaptionWidthRow {
  Face face;
  FixedText<40> caption;
  int width;
};

// clang-format off
// Measured with the window's own fonts as Debian 12 ships them (fonts-dejavu-extra's DejaVu Sans
// Condensed at 10 px, regular and bold; fonts-comic-neue's Comic Neue at 13 px for the letters)
// and Qt 6.4's label size hint, plus the pixel the window adds after a caption. The window
// test of the widgets' places names the row to write where a caption or font changes.
constexpr auto kCaptionWidths = std::to_array<CaptionWidthRow>({
    {Face::Regular, "3DNow+", 41},
    {Face::Regular, "3DNow:", 36},
    {Face::Regular, "Additional info and  Comments:", 143},
    {Face::Regular, "Associativity:", 60},
    {Face::Regular, "Become a betatester", 121},
    {Face::Regular, "Brand:", 31},
    {Face::Regular, kBuildCaption, 41},  // three digits of one width
    {Face::Regular, "Bus clock:", 47},
    {Face::Regular, "Check for a newer version of Halvane2", 176},
    {Face::Regular, "Click to view our Privacy statement", 160},
    {Face::Regular, "Codename;", 53},
    {Face::Regular, "Cores:", 30},
    {Face::Regular, "Data TLB:", 45},
    {Face::Regular, "Email adr:", 47},
    {Face::Regular, "Execution Speed:", 80},
    {Face::Regular, "Execution Units:", 74},
    {Face::Regular, "Family:", 33},
    {Face::Regular, "Form factor:", 56},
    {Face::Regular, "Free memory:", 63},
    {Face::Regular, "Generic Detail:", 69},
    {Face::Regular, "Instruction Decode:", 90},
    {Face::Regular, "Instruction TLB:", 72},
    {Face::Regular, "Instruction set:", 69},
    {Face::Regular, "Kb", 13},
    {Face::Regular, "L1 cache speed:", 75},
    {Face::Regular, "L1 code cache:", 69},
    {Face::Regular, "L1 data cache:", 68},
    {Face::Regular, "L2 Data TLB:", 59},
    {Face::Regular, "L2 Instruction or Unified TLB:", 132},
    {Face::Regular, "L2 cache size:", 65},
    {Face::Regular, "L2 cache speed:", 75},
    {Face::Regular, "L3 cache size:", 65},
    {Face::Regular, "Level:", 28},
    {Face::Regular, "Line Size:", 45},
    {Face::Regular, "Lines per Tag:", 64},
    {Face::Regular, "Machine:", 42},
    {Face::Regular, "MMX", 23},
    {Face::Regular, "MMX+", 31},
    {Face::Regular, "Mhz", 20},
    {Face::Regular, "Model:", 32},
    {Face::Regular, "Multiplier:", 46},
    {Face::Regular, "Name:", 31},
    {Face::Regular, "OC ?", 22},
    {Face::Regular, "Original speed:", 70},
    {Face::Regular, "Pipeline Depth:", 70},
    {Face::Regular, "Platform:", 42},
    {Face::Regular, "Porcessor:", 47},
    {Face::Regular, "Processor speed:", 78},
    {Face::Regular, "Registers:", 46},
    {Face::Regular, "Report:", 34},
    {Face::Regular, "SSE", 19},
    {Face::Regular, "SSE2", 24},
    {Face::Regular, "SSE3", 24},
    {Face::Regular, "Size:", 23},
    {Face::Regular, "Shared by:", 49},
    {Face::Regular, "Specific Details:", 73},
    {Face::Regular, "Stepping:", 45},
    {Face::Regular, "Submit Bugreport", 106},
    {Face::Regular, "Submit a comment", 112},
    {Face::Regular, "Sysclock:", 43},
    {Face::Regular, "Tech:", 24},
    {Face::Regular, "Total memory:", 65},
    {Face::Regular, "Type:", 25},
    {Face::Regular, "Vendor:", 36},
    {Face::Regular, "[Extended]", 51},
    {Face::Regular, "[Standard]", 49},
    {Face::Regular, "acpi", 20},
    {Face::Regular, "apic", 20},
    {Face::Regular, "cid", 15},
    {Face::Regular, "clfl", 15},
    {Face::Regular, "cmov", 27},
    {Face::Regular, "cx8", 17},
    {Face::Regular, "de", 13},
    {Face::Regular, "dscpl", 25},
    {Face::Regular, "dtes", 21},
    {Face::Regular, "fpu", 16},
    {Face::Regular, "fxsr", 18},
    {Face::Regular, "htt", 14},
    {Face::Regular, "ia64", 21},
    {Face::Regular, "mca", 21},
    {Face::Regular, "mce", 21},
    {Face::Regular, "mmx", 25},
    {Face::Regular, "mon", 21},
    {Face::Regular, "msr", 19},
    {Face::Regular, "mtrr", 21},
    {Face::Regular, "pae", 18},
    {Face::Regular, "pat", 16},
    {Face::Regular, "pbe", 18},
    {Face::Regular, "pge", 18},
    {Face::Regular, "pse", 17},
    {Face::Regular, "pse36", 29},
    {Face::Regular, "psn", 18},
    {Face::Regular, "reserved", 41},
    {Face::Regular, "sep", 17},
    {Face::Regular, "ss", 11},
    {Face::Regular, "sse", 16},
    {Face::Regular, "sse2", 22},
    {Face::Regular, "sse3", 22},
    {Face::Regular, "tm", 14},
    {Face::Regular, "tm2", 19},
    {Face::Regular, "tsc", 15},
    {Face::Regular, "vme", 21},
    {Face::Bold, "L1 cache:", 49},
    {Face::Bold, "L2 Cache:", 51},
    {Face::Letter, "A", 8},
    {Face::Letter, "D", 9},
    {Face::Letter, "E", 8},
    {Face::Letter, "N", 9},
    {Face::Letter, "R", 8},
    {Face::Letter, "S", 8},
    {Face::Letter, "T", 7},
    {Face::Letter, "X", 9},
});
// clang-format on

Face FaceOf(unsigned look) {
  if ((look & look::kLetter) != 0) return Face::Letter;
  return (look & look::kBold) != 0 ? Face::Bold : Face::Regular;
}

}  // namespace

int CaptionWidth(std::string_view caption, unsigned look) {
  const Face face = FaceOf(look);
  for (const CaptionWidthRow& row : kCaptionWidths) {
    if (row.face == face && row.caption == caption) return row.width;
  }
  // About the average advance of the window's font.
  return static_cast<int>(caption.size()) * 5 + 1;
}
