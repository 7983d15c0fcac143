// The Summary page: background picture, identification rows, brand string, speeds, caches, memory.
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

// clang-format off
// kind, name, parent, x, y, w, h, caption, look, named by
constexpr auto kSummaryRows = std::to_array<LayoutRow>({
    {K::Image, kSummaryBackground,     "",                    -8,   0, 353, 529, "",                 kPlain},
    {K::Panel, kIdentificationPanel,   "",                     0,   0, 281, 193, "",                 kPlain},
    {K::Panel, kBrandString,           "",                     0, 200, 281,  17, "",                 kPlain},
    {K::Panel, kSpeedPanel,            "",                     0, 224, 281, 105, "",                 kPlain},
    {K::Panel, kCachePanel,            "",                     0, 336, 281, 153, "",                 kPlain},
    {K::Panel, kSystemPanel,           "",                     0, 492, 281,  33, "",                 kPlain},

    // Identification rows.
    {K::Label, kInstructionSetCaption, kIdentificationPanel,   8,   8,   A,   A, "Instruction set:", kPlain},
    {K::Panel, kInstructionSet,        kIdentificationPanel,  80,   8, 113,   A, "",                 kPlain,      {kInstructionSetCaption}},
    {K::Label, kVendorCaption,         kIdentificationPanel,   8,  32,   A,   A, "Vendor:",          kPlain},
    {K::Panel, kVendor,                kIdentificationPanel,  80,  32, 113,   A, "",                 kPlain,      {kVendorCaption}},
    {K::Label, kProcessorCaption,      kIdentificationPanel,   8,  56,   A,   A, "Porcessor:",       kPlain},
    {K::Panel, kProcessor,             kIdentificationPanel,  80,  56, 113,   A, "",                 kPlain,      {kProcessorCaption}},
    {K::Label, kCodenameCaption,       kIdentificationPanel,   8,  80,   A,   A, "Codename;",        kPlain},
    {K::Panel, kCodename,              kIdentificationPanel,  80,  80, 113,   A, "",                 kPlain,      {kCodenameCaption}},
    {K::Label, kPlatformCaption,       kIdentificationPanel,   8, 104,   A,   A, "Platform:",        kPlain},
    {K::Panel, kPlatform,              kIdentificationPanel,  80, 104, 113,   A, "",                 kPlain,      {kPlatformCaption}},
    {K::Label, kFormFactorCaption,     kIdentificationPanel,   8, 128,   A,   A, "Form factor:",     kPlain},
    {K::Panel, kFormFactor,            kIdentificationPanel,  80, 128, 113,   A, "",                 kPlain,      {kFormFactorCaption}},
    {K::Label, kTechCaption,           kIdentificationPanel, 208,   8,   A,   A, "Tech:",            kPlain},
    {K::Panel, kTech,                  kIdentificationPanel, 240,   8,  33,   A, "",                 kPlain,      {kTechCaption}},
    {K::Label, kLevelCaption,          kIdentificationPanel, 208,  32,   A,   A, "Level:",           kPlain},
    {K::Panel, kLevel,                 kIdentificationPanel, 240,  32,  33,   A, "",                 kPlain,      {kLevelCaption}},
    // Today's processors: cores (by kind where it fits) and threads.
    {K::Label, kCoresCaption,          kIdentificationPanel, 196,  56,   A,   A, "Cores:",           kHidden},
    {K::Panel, kCores,                 kIdentificationPanel, 230,  56,  43,   A, "",                 kHidden,     {kCoresCaption}},
    {K::Label, kThreadsCaption,        kIdentificationPanel, 196,  80,   A,   A, "Threads:",         kHidden},
    {K::Panel, kThreads,               kIdentificationPanel, 240,  80,  33,   A, "",                 kHidden,     {kThreadsCaption}},
    {K::Label, kTypeCaption,           kIdentificationPanel, 208, 104,   A,   A, "Type:",            kPlain},
    {K::Panel, kType,                  kIdentificationPanel, 240, 104,  33,   A, "",                 kPlain,      {kTypeCaption}},
    {K::Label, kBrandCaption,          kIdentificationPanel, 208, 128,   A,   A, "Brand:",           kDisabled},
    {K::Panel, kBrand,                 kIdentificationPanel, 240, 128,  33,   A, "",                 kDisabled,   {kBrandCaption}},

    // Family, model and stepping grid.
    {K::Label, kFamilyHeading,         kIdentificationPanel,   8, 160,   A,   A, "Family:",          kPlain},
    {K::Label, kModelHeading,          kIdentificationPanel,  64, 160,   A,   A, "Model:",           kPlain},
    {K::Label, kSteppingHeading,       kIdentificationPanel, 112, 160,   A,   A, "Stepping:",        kPlain},
    {K::Label, kStandardHeading,       kIdentificationPanel, 216, 152,   A,   A, "[Standard]",       kPlain},
    {K::Panel, kStandardFamily,        kIdentificationPanel,  40, 152,  17,   A, "",                 kPlain,      {kFamilyHeading, CaptionPlace::kColumn}},
    {K::Panel, kStandardModel,         kIdentificationPanel,  96, 152,  17,   A, "",                 kPlain,      {kModelHeading, CaptionPlace::kColumn}},
    {K::Panel, kStandardStepping,      kIdentificationPanel, 160, 152,  49,   A, "",                 kPlain,      {kSteppingHeading, CaptionPlace::kColumn}},
    {K::Label, kExtendedHeading,       kIdentificationPanel, 216, 168,   A,   A, "[Extended]",       kPlain},
    {K::Panel, kExtendedFamily,        kIdentificationPanel,  40, 168,  17,   A, "",                 kPlain,      {kFamilyHeading, CaptionPlace::kColumn, {}, kExtendedHeading}},
    {K::Panel, kExtendedModel,         kIdentificationPanel,  96, 168,  17,   A, "",                 kPlain,      {kModelHeading, CaptionPlace::kColumn, {}, kExtendedHeading}},
    {K::Panel, kExtendedStepping,      kIdentificationPanel, 160, 168,  49,   A, "",                 kPlain,      {kSteppingHeading, CaptionPlace::kColumn, {}, kExtendedHeading}},

    // Speed rows.
    {K::Label, kProcessorSpeedCaption, kSpeedPanel,            8,   8,   A,   A, "Processor speed:", kPlain},
    {K::Panel, kProcessorSpeed,        kSpeedPanel,           96,   8, 113,   A, "",                 kPlain,      {kProcessorSpeedCaption}},
    {K::Label, kOriginalSpeedCaption,  kSpeedPanel,            8,  32,   A,   A, "Original speed:",  kDisabled},
    {K::Panel, kOriginalSpeed,         kSpeedPanel,           96,  32, 113,   A, "",                 kDisabled,   {kOriginalSpeedCaption}},
    {K::Label, kSysclockCaption,       kSpeedPanel,            8,  56,   A,   A, "Sysclock:",        kDisabled},
    {K::Panel, kSysclock,              kSpeedPanel,           96,  56,  49,   A, "",                 kDisabled,   {kSysclockCaption, CaptionPlace::kBeside, kSysclockUnit}},
    {K::Label, kSysclockUnit,          kSpeedPanel,          152,  56,   A,   A, "Mhz",              kDisabled},
    {K::Label, kBusClockCaption,       kSpeedPanel,            8,  80,   A,   A, "Bus clock:",       kDisabled},
    {K::Panel, kBusClock,              kSpeedPanel,           96,  80,  49,   A, "",                 kPlain,      {kBusClockCaption, CaptionPlace::kBeside, kBusClockUnit}},
    {K::Label, kBusClockUnit,          kSpeedPanel,          152,  80,   A,   A, "Mhz",              kDisabled},
    {K::Label, kMultiplierCaption,     kSpeedPanel,          184,  56,   A,   A, "Multiplier:",      kDisabled},
    {K::Panel, kMultiplier,            kSpeedPanel,          240,  56,  33,   A, "",                 kDisabled,   {kMultiplierCaption}},
    {K::Label, kOverclockCaption,      kSpeedPanel,          184,  80,   A,   A, "OC ?",             kDisabled},
    {K::Panel, kOverclock,             kSpeedPanel,          216,  80,  57,   A, "",                 kDisabled,   {kOverclockCaption}},

    // Cache rows; the unit beside the L1 code cache can grow into "K\xB5OP".
    {K::Label, kL1CodeCacheCaption,    kCachePanel,            8,   8,   A,   A, "L1 code cache:",   kPlain},
    {K::Panel, kL1CodeCache,           kCachePanel,           96,   8,  57,   A, "",                 kPlain,      {kL1CodeCacheCaption, CaptionPlace::kBeside, kL1CodeCacheUnit}},
    {K::Label, kL1CodeCacheUnit,       kCachePanel,          160,   8,  40,   A, "Kb",               kPlain},
    {K::Label, kL1DataCacheCaption,    kCachePanel,            8,  32,   A,   A, "L1 data cache:",   kPlain},
    {K::Panel, kL1DataCache,           kCachePanel,           96,  32,  57,   A, "",                 kPlain,      {kL1DataCacheCaption, CaptionPlace::kBeside, kL1DataCacheUnit}},
    {K::Label, kL1DataCacheUnit,       kCachePanel,          160,  32,   A,   A, "Kb",               kPlain},
    {K::Label, kL2CacheSizeCaption,    kCachePanel,            8,  56,   A,   A, "L2 cache size:",   kPlain},
    {K::Panel, kL2CacheSize,           kCachePanel,           96,  56,  57,   A, "",                 kPlain,      {kL2CacheSizeCaption, CaptionPlace::kBeside, kL2CacheSizeUnit}},
    {K::Label, kL2CacheSizeUnit,       kCachePanel,          160,  56,   A,   A, "Kb",               kPlain},
    {K::Label, kL3CacheSizeCaption,    kCachePanel,            8,  80,   A,   A, "L3 cache size:",   kPlain},
    {K::Panel, kL3CacheSize,           kCachePanel,           96,  80,  57,   A, "",                 kPlain,      {kL3CacheSizeCaption, CaptionPlace::kBeside, kL3CacheSizeUnit}},
    {K::Label, kL3CacheSizeUnit,       kCachePanel,          160,  80,   A,   A, "Kb",               kPlain},
    {K::Label, kL1CacheSpeedCaption,   kCachePanel,            8, 104,   A,   A, "L1 cache speed:",  kPlain},
    {K::Panel, kL1CacheSpeed,          kCachePanel,           96, 104,  57,   A, "",                 kPlain,      {kL1CacheSpeedCaption, CaptionPlace::kBeside, kL1CacheSpeedUnit}},
    {K::Label, kL1CacheSpeedUnit,      kCachePanel,          160, 104,   A,   A, "Mhz",              kPlain},
    {K::Label, kL2CacheSpeedCaption,   kCachePanel,            8, 128,   A,   A, "L2 cache speed:",  kPlain},
    {K::Panel, kL2CacheSpeed,          kCachePanel,           96, 128,  57,   A, "",                 kPlain,      {kL2CacheSpeedCaption, CaptionPlace::kBeside, kL2CacheSpeedUnit}},
    {K::Label, kL2CacheSpeedUnit,      kCachePanel,          160, 128,   A,   A, "Mhz",              kPlain},

    // Instruction-extension labels, one column.
    {K::Label, kMmxLabel,              kCachePanel,          224,   8,   A,   A, "MMX",              kPlain},
    {K::Label, kMmxPlusLabel,          kCachePanel,          224,  24,   A,   A, "MMX+",             kPlain},
    {K::Label, kSseLabel,              kCachePanel,          224,  48,   A,   A, "SSE",              kPlain},
    {K::Label, kSse2Label,             kCachePanel,          224,  64,   A,   A, "SSE2",             kPlain},
    {K::Label, kSse3Label,             kCachePanel,          224,  80,   A,   A, "SSE3",             kPlain},
    {K::Label, k3DNowLabel,            kCachePanel,          224, 104,   A,   A, "3DNow:",           kPlain},
    {K::Label, k3DNowPlusLabel,        kCachePanel,          224, 120,   A,   A, "3DNow+",           kPlain},

    // Memory and operating system lines. The values are right-aligned to
    // x = 124 and x = 268 and reach left up to their captions, room for five
    // digits. The system line keeps its centre (48 + 185 / 2) but spans the
    // whole panel: a Linux distribution's name and kernel release are far
    // longer than the line was drawn for.
    {K::Label, kTotalMemoryCaption,    kSystemPanel,           8,   4,   A,   A, "Total memory:",    kPlain},
    {K::Label, kTotalMemory,           kSystemPanel,          74,   4,  50,   A, kTotalMemory,       kAlignRight, {kTotalMemoryCaption}},
    {K::Label, kFreeMemoryCaption,     kSystemPanel,         160,   4,   A,   A, "Free memory:",     kPlain},
    {K::Label, kFreeMemory,            kSystemPanel,         222,   4,  46,   A, kFreeMemory,        kAlignRight, {kFreeMemoryCaption}},
    {K::Label, kOperatingSystemLine,   kSystemPanel,           2,  18, 277,   A, "",                 kAlignCentre},
});

struct GridPlace {
  std::string_view name;
  int x, w;
};

// Today's display model takes three digits where the period's fields took two: the Model column
// widens and the Stepping column moves right into the room left before the row names.
constexpr auto kTodaysGrid = std::to_array<GridPlace>({
    {kModelHeading,      60,  A},
    {kStandardModel,     92, 23},
    {kExtendedModel,     92, 23},
    {kSteppingHeading,  116,  A},
    {kStandardStepping, 164, 49},
    {kExtendedStepping, 164, 49},
    {kStandardHeading,  218,  A},
    {kExtendedHeading,  218,  A},
});
// clang-format on

constexpr auto kSummaryLayout = PackLayout<kSummaryRows>();

}  // namespace

void AddSummaryRows(FormState& form, std::string_view page) {
  kSummaryLayout.AddTo(form, page);
}

void LayOutSignatureGrid(FormState& form, bool of_today) {
  for (const GridPlace& place : kTodaysGrid) {
    const LayoutRow row = kSummaryLayout.Named(place.name);
    const ControlState& control = form.At(place.name);
    // A label keeps the width its caption gave it.
    const int w = row.w == A ? control.w : of_today ? place.w : row.w;
    SetControlBounds(form, place.name, of_today ? place.x : row.x, control.y, w, control.h);
  }
}
