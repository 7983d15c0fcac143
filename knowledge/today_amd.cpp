// Today's table rows for AMD's processors from K8 revision F (2006) on.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/today_processors.h"

// Sources (facts only; no code was taken from any of them):
// - AMD's public Revision Guides (NPT Family 0Fh #33610, Family 10h #41322, Family 15h
//   Models 30h-3Fh #51603, Family 19h Models 00h-0Fh #56683, and those of the other
//   families and models) and BKDG/PPR titles for the CPUID signature of each silicon
//   revision (DR-B2, RB-C2, OR-B2, KV-A1, ZP-B1, SSP-B0, GN-B1, RS-B1, RPL-B2, PHX-A1 ...).
// - The family/model ranges of each die as the Linux kernel groups them
//   (arch/x86/kernel/cpu/amd.c Zen generations, /proc/cpuinfo model names) and as the
//   illumos kernel's public chip-revision and socket table lists them
//   (usr/src/uts/intel/os/cpuid_subr.c), which also gives the sockets a signature allows.
// - AMD's Software Optimization Guides (K8 #25112, 10h #40546, 15h #47414, 16h #52128,
//   17h #55723, 19h #56665, and that of family 1Ah) for the core texts.
// - Public CPUID dump collections (InstLatx64, libcpuid's tests) and WikiChip's AMD CPUID
//   list for signatures and brand strings of released parts; AMD's product pages for
//   which model numbers a refresh (Barcelo, Rembrandt-R, Hawk Point, Dragon Range, Fire
//   Range) was sold under, and for the names of dies sold under other names: Shimada Peak
//   (Threadripper 9000 on family 1Ah model 08h), Sephiroth (model 91h, the Steam Deck OLED's
//   6 nm die), Phoenix 2 (Ryzen 5 8540U, Ryzen 3 8440U), Barcelo (the x25U/C and PRO x75U
//   parts), Steppe Eagle and Crowned Eagle (the embedded G-series with and without graphics on
//   Puma), and the mobile K8 and K10 dies by model number (Huron, Sherman, Caspian, Champlain,
//   Geneva). The sockets FP8 (Strix Point, Krackan Point) and FP11 (Strix Halo) from AMD's
//   product pages.
// - Debian's cpuid tool and the Linux kernel's Zen generations (arch/x86/kernel/cpu/amd.c) for
//   family 17h models 47h and 84h (the 4700S and 4800S desktop kits, Zen 2) and the family 19h
//   ranges 30h-3Fh (Zen 3), 80h-8Fh and 90h-9Fh (Zen 4); AMD names none of those dies
//   publicly, so their codenames stay empty.
// - Later rows: InstLatx64's dump names for Gorgon Point (B20F40, B60F00, B60F80 "GorgonPoint")
//   and Hawk Point 2 (model 7Ch); AMD's product pages for the Ryzen AI 400 series (mobile on FP8,
//   the 450G, 440G and 435G desktop parts and their GE models on AM5), the Ryzen 8745H and
//   8745HS (Hawk Point), the Ryzen PRO 200 series (the PRO 215 is Phoenix 2), the Z-60 (Hondo),
//   the G-T56N (Zacate), the Athlon TF-20 (Sherman), the A9-9820 (Jaguar), the MI300C (its CPU
//   dies in 5 nm), the GX- and RX- embedded lines and the desktop kits; the kernel's amd.c for
//   family 1Ah's Zen 6 models (50h-5Fh, 80h-AFh, C0h-CFh) and family 17h model 50h (Zen), which
//   the PCI ID database's "Raven/Raven2/Fenghuang" names as the Subor Z+ console's die.
//
// Conventions: the codename is the die's name alone; the core is its own column (the key
// of the core texts below). Technology is the node of the die that holds the cores:
// "NN nm" for AMD's, GlobalFoundries' and TSMC's nodes down to 12 nm, and TSMC's own
// names ("N7", "N3E": N3 alone would mean N3B; without the foundry, which the Summary page's
// Tech panel has no room for) for its nodes from N7 on, as in every vendor's table. The
// platform is the socket (or the name of
// the BGA package) and the form factor PGA, LGA or BGA; both are given only where the
// signature or the brand string decides the socket, since most dies were sold in more than
// one package and the package type bits are not part of the lookup. K8 revision F and G is
// the exception: its model number carries the package (low bits 0: S1g1, 1: Socket F,
// 3: AM2).

namespace {

// AMD rows hold for every stepping; the stepping table below tells the steppings apart.
struct DieRow {
  int family;
  int first_model, last_model;
  std::string_view brand_marker;
  std::string_view codename;
  std::string_view technology;
  std::string_view platform;
  std::string_view form_factor;
  std::string_view core;
};

// Per die, the rows with a brand marker come first and a row without one closes the die:
// a part whose brand string names none of the markers still gets the die's process and
// core, and a codename only where every part of that signature carries it.
// clang-format off
constexpr DieRow kDies[] = {
  // fam models      brand marker        codename          technology socket   form   core
  // K8 revision F (90 nm) and G (65 nm); the low model bits give the package.
  {0x0F, 0x41, 0x41, "Opteron",          "Santa Rosa",     "90 nm",   "F",     "LGA", "K8"},
  {0x0F, 0x41, 0x41, "",                 "",               "90 nm",   "F",     "LGA", "K8"},
  {0x0F, 0xC1, 0xC1, "Opteron",          "Santa Rosa",     "90 nm",   "F",     "LGA", "K8"},
  {0x0F, 0xC1, 0xC1, "",                 "",               "90 nm",   "F",     "LGA", "K8"},
  {0x0F, 0x43, 0x43, "Opteron",          "Santa Ana",      "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x43, 0x43, "",                 "Windsor",        "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x4B, 0x4B, "Opteron",          "Santa Ana",      "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x4B, 0x4B, "",                 "Windsor",        "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x48, 0x48, "",                 "",               "90 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x4C, 0x4C, "Sempron",          "Keene",          "90 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x4C, 0x4C, "Turion",           "Richmond",       "90 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x4C, 0x4C, "",                 "",               "90 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x4F, 0x4F, "Sempron",          "Manila",         "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x4F, 0x4F, "Athlon",           "Orleans",        "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x4F, 0x4F, "",                 "",               "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x5F, 0x5F, "Sempron",          "Manila",         "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x5F, 0x5F, "Athlon",           "Orleans",        "90 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x5F, 0x5F, "",                 "",               "90 nm",   "AM2",   "PGA", "K8"},
  // Huron (single-core ASB1 parts) and Sherman (mobile Sempron) by model number.
  {0x0F, 0x60, 0x7F, "L110",             "Huron",          "65 nm",   "",      "",    "K8"},
  {0x0F, 0x60, 0x7F, "200U",             "Huron",          "65 nm",   "",      "",    "K8"},
  {0x0F, 0x60, 0x7F, "210U",             "Huron",          "65 nm",   "",      "",    "K8"},
  {0x0F, 0x60, 0x7F, "MV-40",            "Huron",          "65 nm",   "",      "",    "K8"},
  {0x0F, 0x60, 0x7F, "TF-20",            "Sherman",        "65 nm",   "",      "",    "K8"},
  {0x0F, 0x60, 0x7F, "Sempron(tm) Processor SI-","Sherman",        "65 nm",   "",      "",    "K8"},
  {0x0F, 0x68, 0x68, "",                 "Tyler",          "65 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x6B, 0x6B, "",                 "Brisbane",       "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x6C, 0x6C, "Sempron",          "Sherman",        "65 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x6C, 0x6C, "",                 "",               "65 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x7C, 0x7C, "Sempron",          "Sherman",        "65 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x7C, 0x7C, "",                 "",               "65 nm",   "S1g1",  "PGA", "K8"},
  {0x0F, 0x6F, 0x6F, "Sempron",          "Sparta",         "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x6F, 0x6F, "Athlon",           "Lima",           "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x6F, 0x6F, "",                 "",               "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x7F, 0x7F, "Sempron",          "Sparta",         "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x7F, 0x7F, "Athlon",           "Lima",           "65 nm",   "AM2",   "PGA", "K8"},
  {0x0F, 0x7F, 0x7F, "",                 "",               "65 nm",   "AM2",   "PGA", "K8"},
  // Family 10h (K10). Opteron model numbers: 1xxx single socket, 2xxx/8xxx Socket F,
  // 41xx C32, 61xx G34.
  {0x10, 0x02, 0x02, "Processor 13",     "Budapest",       "65 nm",   "AM2+",  "PGA", "K10"},
  {0x10, 0x02, 0x02, "Opteron",          "Barcelona",      "65 nm",   "F",     "LGA", "K10"},
  {0x10, 0x02, 0x02, "Triple-Core",      "Toliman",        "65 nm",   "AM2+",  "PGA", "K10"},
  {0x10, 0x02, 0x02, "Phenom",           "Agena",          "65 nm",   "AM2+",  "PGA", "K10"},
  {0x10, 0x02, 0x02, "Athlon",           "Kuma",           "65 nm",   "AM2+",  "PGA", "K10"},
  {0x10, 0x02, 0x02, "",                 "",               "65 nm",   "",      "",    "K10"},
  {0x10, 0x04, 0x04, "Processor 13",     "Suzuka",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x04, 0x04, "Opteron",          "Shanghai",       "45 nm",   "F",     "LGA", "K10"},
  {0x10, 0x04, 0x04, "Phenom(tm) II X4", "Deneb",          "45 nm",   "",      "",    "K10"},
  {0x10, 0x04, 0x04, "Phenom(tm) II X3", "Heka",           "45 nm",   "",      "",    "K10"},
  {0x10, 0x04, 0x04, "Phenom(tm) II X2", "Callisto",       "45 nm",   "",      "",    "K10"},
  {0x10, 0x04, 0x04, "",                 "",               "45 nm",   "",      "",    "K10"},
  // Mobile K10 by model number: Caspian (M), Champlain (P, N, X9, V), Geneva (Neo K).
  {0x10, 0x05, 0x06, "Neo K",            "Geneva",         "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, "V105",             "Geneva",         "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, "Mobile M",         "Caspian",        "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, "Dual-Core M",      "Caspian",        "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, "Sempron(tm) M1",   "Caspian",        "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " P3",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " P5",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " P6",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " P8",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " P9",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " N3",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " N5",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " N6",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " N8",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " N9",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, " X9",              "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x06, "AMD V1",           "Champlain",      "45 nm",   "",      "",    "K10"},
  {0x10, 0x05, 0x05, "Athlon(tm) X4",    "Propus",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x05, 0x05, "Athlon(tm) II X4", "Propus",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x05, 0x05, "Phenom(tm) II X4", "Propus",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x05, 0x05, "Athlon(tm) II X3", "Rana",           "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x05, 0x05, "",                 "",               "45 nm",   "",      "",    "K10"},
  {0x10, 0x06, 0x06, "Athlon(tm) II X2", "Regor",          "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x06, 0x06, "Sempron(tm) Processor 1","Sargas",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x06, 0x06, "Sempron(tm) 1",    "Sargas",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x06, 0x06, "",                 "",               "45 nm",   "",      "",    "K10"},
  {0x10, 0x08, 0x08, "Processor 41",     "Lisbon",         "45 nm",   "C32",   "LGA", "K10"},
  {0x10, 0x08, 0x08, "Opteron",          "Istanbul",       "45 nm",   "F",     "LGA", "K10"},
  {0x10, 0x08, 0x08, "",                 "",               "45 nm",   "",      "",    "K10"},
  {0x10, 0x09, 0x09, "",                 "Magny-Cours",    "45 nm",   "G34",   "LGA", "K10"},
  {0x10, 0x0A, 0x0A, "X6",               "Thuban",         "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x0A, 0x0A, "X4",               "Zosma",          "45 nm",   "AM3",   "PGA", "K10"},
  {0x10, 0x0A, 0x0A, "",                 "",               "45 nm",   "",      "",    "K10"},
  // Families 11h, 12h, 14h: Turion X2 Ultra, the first APUs, Bobcat.
  {0x11, 0x03, 0x03, "",                 "Griffin",        "65 nm",   "S1g2",  "PGA", "K8"},
  {0x12, 0x00, 0x01, "",                 "Llano",          "32 nm",   "",      "",    "K10"},
  {0x14, 0x00, 0x0F, "G-T56N",           "Zacate",         "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " C-",              "Ontario",        "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " E-",              "Zacate",         "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " E1-",             "Zacate",         "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " E2-",             "Zacate",         "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " Z-60",            "Hondo",          "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, " Z-",              "Desna",          "40 nm",   "FT1",   "BGA", "Bobcat"},
  {0x14, 0x00, 0x0F, "",                 "",               "40 nm",   "FT1",   "BGA", "Bobcat"},
  // Family 15h: Bulldozer (model 1), Piledriver (2, 10h-1Fh), Steamroller (30h-3Fh),
  // Excavator (60h-7Fh). Opteron 62xx/63xx G34, 42xx/43xx C32, 32xx/33xx AM3+.
  {0x15, 0x01, 0x01, "AMD FX",           "Zambezi",        "32 nm",   "AM3+",  "PGA", "Bulldozer"},
  {0x15, 0x01, 0x01, "Processor 62",     "Interlagos",     "32 nm",   "G34",   "LGA", "Bulldozer"},
  {0x15, 0x01, 0x01, "Processor 42",     "Valencia",       "32 nm",   "C32",   "LGA", "Bulldozer"},
  {0x15, 0x01, 0x01, "Processor 32",     "Zurich",         "32 nm",   "AM3+",  "PGA", "Bulldozer"},
  {0x15, 0x01, 0x01, "",                 "",               "32 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x02, 0x02, "AMD FX",           "Vishera",        "32 nm",   "AM3+",  "PGA", "Bulldozer"},
  {0x15, 0x02, 0x02, "Processor 63",     "Abu Dhabi",      "32 nm",   "G34",   "LGA", "Bulldozer"},
  {0x15, 0x02, 0x02, "Processor 43",     "Seoul",          "32 nm",   "C32",   "LGA", "Bulldozer"},
  {0x15, 0x02, 0x02, "Processor 33",     "Delhi",          "32 nm",   "AM3+",  "PGA", "Bulldozer"},
  {0x15, 0x02, 0x02, "",                 "",               "32 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x10, 0x10, "",                 "Trinity",        "32 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x13, 0x13, "",                 "Richland",       "32 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x30, 0x37, "",                 "Kaveri",         "28 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x38, 0x3F, "",                 "Godavari",       "28 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x65, 0x65, "-9",               "Bristol Ridge",  "28 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x65, 0x65, "X4 9",             "Bristol Ridge",  "28 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x60, 0x6F, "",                 "Carrizo",        "28 nm",   "",      "",    "Bulldozer"},
  {0x15, 0x70, 0x7F, "",                 "Stoney Ridge",   "28 nm",   "",      "",    "Bulldozer"},
  // Family 16h: Jaguar (00h-0Fh) and Puma (30h-3Fh).
  {0x16, 0x00, 0x0F, "A4-12",            "Temash",         "28 nm",   "FT3",   "BGA", "Jaguar"},
  {0x16, 0x00, 0x0F, "A6-14",            "Temash",         "28 nm",   "FT3",   "BGA", "Jaguar"},
  {0x16, 0x00, 0x0F, "",                 "Kabini",         "28 nm",   "",      "",    "Jaguar"},
  // The A9-9820 (model 26h) is a Jaguar die AMD gives no codename; its process is not public.
  {0x16, 0x20, 0x2F, "",                 "",               "",        "",      "",    "Jaguar"},
  {0x16, 0x30, 0x3F, "SOC with Radeon",  "Steppe Eagle",   "28 nm",   "",      "",    "Jaguar"},
  {0x16, 0x30, 0x3F, " GX-",             "Crowned Eagle",  "28 nm",   "",      "",    "Jaguar"},
  {0x16, 0x30, 0x3F, "Micro",            "Mullins",        "28 nm",   "",      "",    "Jaguar"},
  {0x16, 0x30, 0x3F, "",                 "Beema",          "28 nm",   "",      "",    "Jaguar"},
  // Family 17h: Zen (00h-07h, 10h-17h, 20h-2Fh), Zen+ (08h-0Fh, 18h-1Fh), Zen 2 (the rest).
  {0x17, 0x00, 0x07, "EPYC 3",           "Snowy Owl",      "14 nm",   "SP4",   "BGA", "Zen"},
  {0x17, 0x00, 0x07, "EPYC",             "Naples",         "14 nm",   "SP3",   "LGA", "Zen"},
  {0x17, 0x00, 0x07, "Threadripper",     "Whitehaven",     "14 nm",   "TR4",   "LGA", "Zen"},
  {0x17, 0x00, 0x07, "Ryzen",            "Summit Ridge",   "14 nm",   "AM4",   "PGA", "Zen"},
  {0x17, 0x00, 0x07, "",                 "",               "14 nm",   "",      "",    "Zen"},
  {0x17, 0x08, 0x0F, "Threadripper",     "Colfax",         "12 nm",   "TR4",   "LGA", "Zen"},
  {0x17, 0x08, 0x0F, "Ryzen",            "Pinnacle Ridge", "12 nm",   "AM4",   "PGA", "Zen"},
  {0x17, 0x08, 0x0F, "",                 "",               "12 nm",   "",      "",    "Zen"},
  {0x17, 0x10, 0x17, "",                 "Raven Ridge",    "14 nm",   "",      "",    "Zen"},
  {0x17, 0x18, 0x1F, "",                 "Picasso",        "12 nm",   "",      "",    "Zen"},
  {0x17, 0x20, 0x2F, "",                 "Dali",           "14 nm",   "",      "",    "Zen"},
  {0x17, 0x30, 0x3F, "Threadripper PRO", "Castle Peak",    "N7",      "sWRX8", "LGA", "Zen 2"},
  {0x17, 0x30, 0x3F, "Threadripper",     "Castle Peak",    "N7",      "sTRX4", "LGA", "Zen 2"},
  {0x17, 0x30, 0x3F, "EPYC",             "Rome",           "N7",      "SP3",   "LGA", "Zen 2"},
  {0x17, 0x30, 0x3F, "",                 "",               "N7",      "",      "",    "Zen 2"},
  // The Subor Z+ console's APU: the PCI ID database names its audio device "Raven/Raven2/
  // Fenghuang"; AMD states no process for it.
  {0x17, 0x50, 0x5F, "",                 "Fenghuang",      "",        "",      "",    "Zen"},
  {0x17, 0x60, 0x67, "",                 "Renoir",         "N7",      "",      "",    "Zen 2"},
  {0x17, 0x68, 0x6F, "",                 "Lucienne",       "N7",      "",      "",    "Zen 2"},
  {0x17, 0x70, 0x7F, "",                 "Matisse",        "N7",      "AM4",   "PGA", "Zen 2"},
  {0x17, 0x47, 0x47, "",                 "",               "N7",      "",      "",    "Zen 2"},
  {0x17, 0x84, 0x84, "",                 "",               "N7",      "",      "",    "Zen 2"},
  {0x17, 0x91, 0x91, "",                 "Sephiroth",      "N6",      "",      "",    "Zen 2"},
  {0x17, 0x90, 0x97, "",                 "Van Gogh",       "N7",      "FF3",   "BGA", "Zen 2"},
  {0x17, 0xA0, 0xAF, "",                 "Mendocino",      "N6",      "FT6",   "BGA", "Zen 2"},
  // Family 19h: Zen 3 (00h-0Fh, 20h-5Fh; Rembrandt is Zen 3+), Zen 4 (10h-1Fh, 60h-AFh).
  {0x19, 0x00, 0x0F, "Threadripper",     "Chagall",        "N7",      "sWRX8", "LGA", "Zen 3"},
  {0x19, 0x00, 0x0F, "EPYC",             "Milan",          "N7",      "SP3",   "LGA", "Zen 3"},
  {0x19, 0x00, 0x0F, "",                 "",               "N7",      "",      "",    "Zen 3"},
  {0x19, 0x10, 0x1F, "Threadripper",     "Storm Peak",     "N5",      "sTR5",  "LGA", "Zen 4"},
  {0x19, 0x10, 0x1F, "EPYC",             "Genoa",          "N5",      "SP5",   "LGA", "Zen 4"},
  {0x19, 0x10, 0x1F, "",                 "",               "N5",      "",      "",    "Zen 4"},
  {0x19, 0x20, 0x2F, "",                 "Vermeer",        "N7",      "AM4",   "PGA", "Zen 3"},
  // Ryzen 7035 (x735, x535, x435, x335, x235) are Rembrandt-R.
  {0x19, 0x30, 0x3F, "",                 "",               "N7",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7735",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7736",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7535",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7435",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7335",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "7235",             "Rembrandt-R",    "N6",      "",      "",    "Zen 3"},
  {0x19, 0x40, 0x4F, "",                 "Rembrandt",      "N6",      "",      "",    "Zen 3"},
  // Ryzen 5x25U/C are Barcelo, Ryzen 7x30U Barcelo-R; both are the Cezanne die.
  {0x19, 0x50, 0x5F, "25U",              "Barcel\xF3",     "N7",      "",      "",    "Zen 3"},
  {0x19, 0x50, 0x5F, "25C",              "Barcel\xF3",     "N7",      "",      "",    "Zen 3"},
  {0x19, 0x50, 0x5F, "75U",              "Barceló",        "N7",      "",      "",    "Zen 3"},
  {0x19, 0x50, 0x5F, "30U",              "Barcel\xF3-R",   "N7",      "",      "",    "Zen 3"},
  {0x19, 0x50, 0x5F, "",                 "Cezanne",        "N7",      "",      "",    "Zen 3"},
  // Ryzen 7045HX (and the later x940HX/x840HX) are the Raphael die in BGA: Dragon Range.
  {0x19, 0x60, 0x6F, "HX",               "Dragon Range",   "N5",      "FL1",   "BGA", "Zen 4"},
  {0x19, 0x60, 0x6F, "",                 "Raphael",        "N5",      "AM5",   "LGA", "Zen 4"},
  // Ryzen 8040 mobile and Ryzen 200 are Hawk Point; the rest are Phoenix, or Phoenix 2 from
  // model 78h on.
  {0x19, 0x70, 0x7F, "8540",             "Phoenix 2",      "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8440",             "Phoenix 2",      "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8745",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8945",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8845",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8840",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8645",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "8640",             "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 5 PRO 215",  "Phoenix 2",      "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 270",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 260",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 250",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 240",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 230",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 220",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "PRO 210",          "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 9 270",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 7 260",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 7 250",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 5 240",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 5 230",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 5 220",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "Ryzen 3 210",      "Hawk Point",     "N4",      "",      "",    "Zen 4"},
  // InstLatx64 labels model 7Ch Hawk Point 2 (the Phoenix 2 die sold as Ryzen 200); the
  // Ryzen 200 model numbers above follow AMD's pages, which call the series Hawk Point.
  {0x19, 0x7C, 0x7C, "",                 "Hawk Point 2",   "N4",      "",      "",    "Zen 4"},
  {0x19, 0x78, 0x7F, "",                 "Phoenix 2",      "N4",      "",      "",    "Zen 4"},
  {0x19, 0x70, 0x7F, "",                 "Phoenix",        "N4",      "",      "",    "Zen 4"},
  // Zen 4c: EPYC 8004 is Siena, EPYC 97x4 Bergamo.
  // MI300C (models 80h-8Fh): its CPU dies are made in TSMC's 5 nm (AMD's MI300 pages).
  {0x19, 0x80, 0x8F, "",                 "",               "N5",      "",      "",    "Zen 4"},
  {0x19, 0x90, 0x9F, "",                 "",               "N5",      "",      "",    "Zen 4"},
  {0x19, 0xA0, 0xAF, "EPYC 8",           "Siena",          "N5",      "SP6",   "LGA", "Zen 4"},
  {0x19, 0xA0, 0xAF, "EPYC 9",           "Bergamo",        "N5",      "SP5",   "LGA", "Zen 4"},
  {0x19, 0xA0, 0xAF, "",                 "",               "N5",      "",      "",    "Zen 4"},
  // Family 1Ah: Zen 5 (Turin Dense is Zen 5c). Ryzen 9000HX is Granite Ridge in BGA.
  {0x1A, 0x00, 0x0F, "Threadripper",     "Shimada Peak",   "N4",      "sTR5",  "LGA", "Zen 5"},
  {0x1A, 0x00, 0x0F, "",                 "Turin",          "N4",      "SP5",   "LGA", "Zen 5"},
  {0x1A, 0x10, 0x1F, "",                 "Turin Dense",    "N3E",     "SP5",   "LGA", "Zen 5"},
  // Ryzen AI 400 is Gorgon Point on the Strix Point (B20F40) and Krackan Point (B60F00, B60F80)
  // dies (InstLatx64 "GorgonPoint"); the G and GE parts are its AM5 desktop models.
  {0x1A, 0x20, 0x2F, "450G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "440G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "435G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 9 HX 4",        "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 9 HX PRO 4",    "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 9 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 9 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 7 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 7 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 5 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "AI 5 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x20, 0x2F, "",                 "Strix Point",    "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x40, 0x4F, "HX",               "Fire Range",     "N4",      "FL1",   "BGA", "Zen 5"},
  {0x1A, 0x40, 0x4F, "",                 "Granite Ridge",  "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "450G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "440G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "435G",             "Gorgon Point",   "N4",      "AM5",   "LGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 9 HX 4",        "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 9 HX PRO 4",    "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 9 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 9 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 7 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 7 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 5 4",           "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "AI 5 PRO 4",       "Gorgon Point",   "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x60, 0x6F, "",                 "Krackan Point",  "N4",      "FP8",   "BGA", "Zen 5"},
  {0x1A, 0x70, 0x70, "",                 "Strix Halo",     "N4",      "FP11",  "BGA", "Zen 5"},
  // Zen 6 as the kernel groups it; AMD has tied no die name or node to these models yet.
  {0x1A, 0x50, 0x5F, "",                 "",               "",        "",      "",    ""},
  {0x1A, 0x80, 0xAF, "",                 "",               "",        "",      "",    ""},
  {0x1A, 0xC0, 0xCF, "",                 "",               "",        "",      "",    ""},
};
// clang-format on

// A row is dead when an earlier row of its family covers all its models and holds for
// every brand string it holds for (no marker, or a marker inside the later one's).
constexpr bool EveryDieRowReachable(std::span<const DieRow> rows) {
  for (std::size_t later = 0; later < rows.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const DieRow& a = rows[earlier];
      const DieRow& b = rows[later];
      const bool covers =
          a.family == b.family && a.first_model <= b.first_model && a.last_model >= b.last_model;
      if (covers && b.brand_marker.find(a.brand_marker) != std::string_view::npos) return false;
    }
  }
  return true;
}
static_assert(EveryDieRowReachable(kDies));

template <std::size_t N>
constexpr std::array<TodayRowLiteral, N> AmdRows(const DieRow (&dies)[N]) {
  std::array<TodayRowLiteral, N> rows{};
  for (std::size_t i = 0; i < N; ++i) {
    const DieRow& die = dies[i];
    TodayRowLiteral& row = rows[i];
    row.vendor = kVendorAmd;
    row.family = die.family;
    row.first_model = die.first_model;
    row.last_model = die.last_model;
    row.first_stepping = kFirstStepping;
    row.last_stepping = kLastStepping;
    row.brand_marker = die.brand_marker;
    row.codename = die.codename;
    row.technology = die.technology;
    row.platform = die.platform;
    row.form_factor = die.form_factor;
    row.core = die.core;
  }
  return rows;
}

constexpr std::array kAmdRows = AmdRows(kDies);

// First marker found in the brand string wins, so a line whose marker holds another's
// ("Athlon(tm) 64 X2" holds "Athlon") comes first.
// clang-format off
constexpr ProductLineLiteral kAmdLines[] = {
  // vendor      brand marker           product line
  {kVendorAmd,   "Athlon(tm) 64 X2",    "Athlon 64 X2"},
  {kVendorAmd,   "Athlon(tm) 64 FX",    "Athlon 64 FX"},
  {kVendorAmd,   "Athlon(tm) 64",       "Athlon 64"},
  {kVendorAmd,   "Athlon(tm) II",       "Athlon II"},
  {kVendorAmd,   "Athlon(tm) X2",       "Athlon X2"},
  {kVendorAmd,   "Athlon Silver",       "Athlon Silver"},
  {kVendorAmd,   "Athlon Gold",         "Athlon Gold"},
  {kVendorAmd,   "Athlon",              "Athlon"},
  {kVendorAmd,   "Phenom(tm) II",       "Phenom II"},
  {kVendorAmd,   "Phenom",              "Phenom"},
  {kVendorAmd,   "Opteron",             "Opteron"},
  {kVendorAmd,   "Sempron",             "Sempron"},
  {kVendorAmd,   "Turion(tm) 64 X2",    "Turion 64 X2"},
  {kVendorAmd,   "Turion(tm) X2 Ultra", "Turion X2 Ultra"},
  {kVendorAmd,   "Turion(tm) II",       "Turion II"},
  {kVendorAmd,   "Turion",              "Turion"},
  {kVendorAmd,   "Threadripper PRO",    "Ryzen Threadripper PRO"},
  {kVendorAmd,   "Threadripper",        "Ryzen Threadripper"},
  {kVendorAmd,   "Ryzen AI Max",        "Ryzen AI Max"},
  {kVendorAmd,   "RYZEN AI MAX",        "Ryzen AI Max"},
  {kVendorAmd,   "Ryzen AI 9",          "Ryzen AI 9"},
  {kVendorAmd,   "Ryzen AI 7",          "Ryzen AI 7"},
  {kVendorAmd,   "Ryzen AI 5",          "Ryzen AI 5"},
  {kVendorAmd,   "Ryzen 9",             "Ryzen 9"},
  {kVendorAmd,   "Ryzen 7",             "Ryzen 7"},
  {kVendorAmd,   "Ryzen 5",             "Ryzen 5"},
  {kVendorAmd,   "Ryzen 3",             "Ryzen 3"},
  {kVendorAmd,   "Ryzen",               "Ryzen"},
  {kVendorAmd,   "EPYC",                "EPYC"},
  {kVendorAmd,   "AMD FX",              "FX"},
  {kVendorAmd,   " A12",                "A12"},
  {kVendorAmd,   " A10",                "A10"},
  {kVendorAmd,   " A9",                 "A9"},
  {kVendorAmd,   " A8",                 "A8"},
  {kVendorAmd,   " A6",                 "A6"},
  {kVendorAmd,   " A4",                 "A4"},
  {kVendorAmd,   " E-",                 "E-Series"},
  {kVendorAmd,   " E1",                 "E-Series"},
  {kVendorAmd,   " E2",                 "E-Series"},
  {kVendorAmd,   " C-",                 "C-Series"},
  {kVendorAmd,   " G-",                 "G-Series"},
  {kVendorAmd,   " GX-",                "G-Series"},
  {kVendorAmd,   " RX-",                "R-Series"},
  {kVendorAmd,   "Desktop Kit",         "Desktop Kit"},
  {kVendorAmd,   " Z-",                 "Z-Series"},
};

// The silicon revision as the Revision Guides name it, without the die prefix: revision
// letter and stepping ("DR-B2" is family 10h model 2 stepping 2).
constexpr SteppingNameLiteral kAmdSteppings[] = {
  // vendor      family model stepping name
  {kVendorAmd,   0x0F,  0x41, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x41, 3,       "F3"},
  {kVendorAmd,   0x0F,  0x43, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x43, 3,       "F3"},
  {kVendorAmd,   0x0F,  0xC1, 3,       "F3"},
  {kVendorAmd,   0x0F,  0x48, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x4B, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x4C, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x4F, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x5F, 2,       "F2"},
  {kVendorAmd,   0x0F,  0x5F, 3,       "F3"},
  {kVendorAmd,   0x0F,  0x68, 1,       "G1"},
  {kVendorAmd,   0x0F,  0x68, 2,       "G2"},
  {kVendorAmd,   0x0F,  0x6B, 1,       "G1"},
  {kVendorAmd,   0x0F,  0x6B, 2,       "G2"},
  {kVendorAmd,   0x0F,  0x6C, 2,       "G2"},
  {kVendorAmd,   0x0F,  0x6F, 2,       "G2"},
  {kVendorAmd,   0x0F,  0x7C, 1,       "G1"},
  {kVendorAmd,   0x0F,  0x7C, 2,       "G2"},
  {kVendorAmd,   0x0F,  0x7F, 1,       "G1"},
  {kVendorAmd,   0x0F,  0x7F, 2,       "G2"},
  {kVendorAmd,   0x10,  0x02, 2,       "B2"},
  {kVendorAmd,   0x10,  0x02, 3,       "B3"},
  {kVendorAmd,   0x10,  0x02, 10,      "BA"},
  {kVendorAmd,   0x10,  0x04, 2,       "C2"},
  {kVendorAmd,   0x10,  0x04, 3,       "C3"},
  {kVendorAmd,   0x10,  0x05, 2,       "C2"},
  {kVendorAmd,   0x10,  0x05, 3,       "C3"},
  {kVendorAmd,   0x10,  0x06, 2,       "C2"},
  {kVendorAmd,   0x10,  0x06, 3,       "C3"},
  {kVendorAmd,   0x10,  0x08, 0,       "D0"},
  {kVendorAmd,   0x10,  0x08, 1,       "D1"},
  {kVendorAmd,   0x10,  0x09, 1,       "D1"},
  {kVendorAmd,   0x10,  0x0A, 0,       "E0"},
  {kVendorAmd,   0x11,  0x03, 1,       "B1"},
  {kVendorAmd,   0x12,  0x01, 0,       "B0"},
  {kVendorAmd,   0x14,  0x01, 0,       "B0"},
  {kVendorAmd,   0x14,  0x02, 0,       "C0"},
  {kVendorAmd,   0x15,  0x01, 2,       "B2"},
  {kVendorAmd,   0x15,  0x02, 0,       "C0"},
  {kVendorAmd,   0x15,  0x10, 1,       "A1"},
  {kVendorAmd,   0x15,  0x13, 1,       "A1"},
  {kVendorAmd,   0x15,  0x30, 1,       "A1"},
  {kVendorAmd,   0x15,  0x38, 1,       "A1"},
  {kVendorAmd,   0x15,  0x60, 0,       "A0"},
  {kVendorAmd,   0x15,  0x60, 1,       "A1"},
  {kVendorAmd,   0x15,  0x65, 1,       "A1"},
  {kVendorAmd,   0x15,  0x70, 0,       "A0"},
  {kVendorAmd,   0x16,  0x00, 1,       "A1"},
  {kVendorAmd,   0x16,  0x30, 1,       "A1"},
  {kVendorAmd,   0x17,  0x01, 1,       "B1"},
  {kVendorAmd,   0x17,  0x01, 2,       "B2"},
  {kVendorAmd,   0x17,  0x08, 2,       "B2"},
  {kVendorAmd,   0x17,  0x11, 0,       "B0"},
  {kVendorAmd,   0x17,  0x11, 1,       "B1"},
  {kVendorAmd,   0x17,  0x18, 1,       "B1"},
  {kVendorAmd,   0x17,  0x20, 1,       "A1"},
  {kVendorAmd,   0x17,  0x31, 0,       "B0"},
  {kVendorAmd,   0x17,  0x60, 1,       "A1"},
  {kVendorAmd,   0x17,  0x68, 1,       "A1"},
  {kVendorAmd,   0x17,  0x71, 0,       "B0"},
  {kVendorAmd,   0x19,  0x01, 0,       "B0"},
  {kVendorAmd,   0x19,  0x01, 1,       "B1"},
  {kVendorAmd,   0x19,  0x01, 2,       "B2"},
  {kVendorAmd,   0x19,  0x10, 1,       "A1"},
  {kVendorAmd,   0x19,  0x11, 0,       "B0"},
  {kVendorAmd,   0x19,  0x11, 1,       "B1"},
  {kVendorAmd,   0x19,  0x21, 0,       "B0"},
  {kVendorAmd,   0x19,  0x21, 2,       "B2"},
  {kVendorAmd,   0x19,  0x44, 0,       "B0"},
  {kVendorAmd,   0x19,  0x44, 1,       "B1"},
  {kVendorAmd,   0x19,  0x50, 0,       "A0"},
  {kVendorAmd,   0x19,  0x61, 2,       "B2"},
  {kVendorAmd,   0x19,  0x74, 1,       "A1"},
};

// Counts and widths as AMD's Software Optimization Guide of each family gives them; a
// figure the guide does not state is left out rather than estimated.
constexpr CoreDetailLiteral kAmdCores[] = {
  {"K8", {
    "RISC, Out-of-order and Speculative Execution, one Thread per Core",
    "72 Entry ICU (Reorder Buffer), 3x 8 Entry Integer Schedulers, 36 Entry FP Scheduler",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 64 Bit MMX, 128 Bit SSE/SSE2/SSE3 (16 XMM)",
    "12 (Integer), 17 (FP)",
    "Direct and Vector Path, up to 3x x86/Cycle, up to 3x Macro-Ops/Cycle",
    "3x ALU, 3x AGU, 3x FP (FADD, FMUL, FSTORE), 64 Bit FP Datapaths",
    "Up to 3x Macro-Ops/Cycle, up to 9x Micro-Ops/Cycle (3x ALU, 3x AGU, 3x FP)",
  }},
  {"K10", {
    "RISC, Out-of-order and Speculative Execution, one Thread per Core",
    "72 Entry ICU (Reorder Buffer), 3x 8 Entry Integer Schedulers, 36 Entry FP Scheduler, "
      "32 Byte Instruction Fetch",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 64 Bit MMX, 128 Bit SSE up to SSE4a (16 XMM)",
    "12 (Integer), 17 (FP)",
    "Direct and Vector Path, up to 3x x86/Cycle, 128 Bit SSE as one Macro-Op",
    "3x ALU, 3x AGU, 3x FP (FADD, FMUL, FSTORE), 128 Bit FP Datapaths",
    "Up to 3x Macro-Ops/Cycle, up to 2x 128 Bit Loads/Cycle",
  }},
  {"Bobcat", {
    "RISC, Out-of-order and Speculative Execution, one Thread per Core",
    "Dual-issue Out-of-order Core",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 64 Bit MMX, 128 Bit SSE up to SSSE3 and SSE4a "
      "(16 XMM)",
    "",
    "Up to 2x x86/Cycle",
    "2x ALU, 1x Load AGU, 1x Store AGU, 2x 64 Bit FP (FADD, FMUL)",
    "Up to 2x Macro-Ops/Cycle",
  }},
  {"Bulldozer", {
    "RISC, Out-of-order and Speculative Execution, two Integer Cores per Module",
    "Shared Fetch, Decode and FPU per Module, 128 Entry Retire Queue per Integer Core",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 64 Bit MMX, 128 Bit SSE up to SSE4.2, "
      "256 Bit AVX (16 YMM)",
    "",
    "Up to 4x x86/Cycle per Module (Steamroller and Excavator: per Integer Core)",
    "2x ALU, 2x AGU per Integer Core; 2x 128 Bit FMAC, 2x 128 Bit Integer SIMD per Module",
    "Up to 4x Macro-Ops/Cycle per Module",
  }},
  {"Jaguar", {
    "RISC, Out-of-order and Speculative Execution, one Thread per Core",
    "Dual-issue Out-of-order Core, 128 Bit FP Datapaths",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 64 Bit MMX, 128 Bit SSE up to SSE4.2, "
      "256 Bit AVX (16 YMM)",
    "",
    "Up to 2x x86/Cycle",
    "2x ALU, 1x Load AGU, 1x Store AGU, 2x 128 Bit FP (FADD, FMUL)",
    "Up to 2x Macro-Ops/Cycle",
  }},
  {"Zen", {
    "RISC, Out-of-order and Speculative Execution, 2-way SMT",
    "192 Entry Retire Queue, 2K Entry Op Cache, 168 Entry Integer and 160 Entry FP "
      "Register Files",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 128 Bit SSE up to SSE4.2, 256 Bit AVX2 (16 YMM)",
    "",
    "Up to 4x x86/Cycle, up to 8x Macro-Ops/Cycle from the Op Cache",
    "4x ALU, 2x AGU, 4x 128 Bit FP (2x FMUL/FMA, 2x FADD)",
    "Up to 6x Macro-Ops/Cycle Dispatch, up to 8x Macro-Ops/Cycle Retire",
  }},
  {"Zen 2", {
    "RISC, Out-of-order and Speculative Execution, 2-way SMT",
    "224 Entry Retire Queue, 4K Entry Op Cache, 180 Entry Integer and 160 Entry FP "
      "Register Files",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 128 Bit SSE up to SSE4.2, 256 Bit AVX2 (16 YMM)",
    "",
    "Up to 4x x86/Cycle, up to 8x Macro-Ops/Cycle from the Op Cache",
    "4x ALU, 3x AGU, 4x 256 Bit FP (2x FMUL/FMA, 2x FADD)",
    "Up to 6x Macro-Ops/Cycle Dispatch, up to 8x Macro-Ops/Cycle Retire",
  }},
  {"Zen 3", {
    "RISC, Out-of-order and Speculative Execution, 2-way SMT",
    "256 Entry Retire Queue, 4K Entry Op Cache, 192 Entry Integer Register File",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 128 Bit SSE up to SSE4.2, 256 Bit AVX2 (16 YMM)",
    "",
    "Up to 4x x86/Cycle, up to 8x Macro-Ops/Cycle from the Op Cache",
    "4x ALU, 3x AGU, 2x Branch, 6x 256 Bit FP Pipes (2x FMA, 2x FADD, 2x Store and Move)",
    "Up to 6x Macro-Ops/Cycle Dispatch, up to 10x Integer Ops/Cycle Issue",
  }},
  {"Zen 4", {
    "RISC, Out-of-order and Speculative Execution, 2-way SMT",
    "320 Entry Retire Queue, 6.75K Entry Op Cache, 224 Entry Integer and 192 Entry FP "
      "Register Files",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 128 Bit SSE up to SSE4.2, 256 Bit AVX2, "
      "512 Bit AVX-512 (32 ZMM)",
    "",
    "Up to 4x x86/Cycle, up to 9x Macro-Ops/Cycle from the Op Cache",
    "4x ALU, 3x AGU, 2x Branch, 6x FP Pipes on 256 Bit Datapaths (AVX-512 in two halves)",
    "Up to 6x Macro-Ops/Cycle Dispatch",
  }},
  {"Zen 5", {
    "RISC, Out-of-order and Speculative Execution, 2-way SMT",
    "448 Entry Retire Queue, 6K Entry Op Cache",
    "64 Bit Integer (16 GPRs), 80 Bit x87, 128 Bit SSE up to SSE4.2, 256 Bit AVX2, "
      "512 Bit AVX-512 (32 ZMM)",
    "",
    "2x 4x x86/Cycle (two Decode Pipes), up to 12x Macro-Ops/Cycle from the Op Cache",
    "6x ALU, 4x AGU, 6x FP Pipes on 512 Bit Datapaths (256 Bit in mobile parts)",
    "Up to 8x Macro-Ops/Cycle Dispatch",
  }},
};
// clang-format on

constexpr TodayLiterals kAmdLiterals{kAmdRows, kAmdLines, kAmdSteppings, kAmdCores};
constexpr auto kAmdPacked = PackTodayTables<kAmdLiterals, kAmdTexts>();

}  // namespace

constinit const TodayTables kAmdToday = kAmdPacked.Tables();
