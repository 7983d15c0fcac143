// Today's table rows for Hygon, VIA/Centaur and Zhaoxin processors of today.
#include <cstddef>
#include <span>
#include <string_view>

#include "cpu/processor_query.h"
#include "knowledge/today_processors.h"

// Sources (facts only; no code was taken from any of them):
// - Hygon: family 18h model 0 is Dhyana, a Zen derivative made at 14 nm, and its silicon
//   revisions are A1 (stepping 1) and A2 (stepping 2), as the illumos kernel's public
//   chip-revision table (usr/src/uts/intel/os/cpuid_subr.c), Debian's cpuid tool and
//   WikiChip's AMD CPUID list give them. Models 01h, 02h and 10h (the C86 3250, 3350 and 3450
//   in InstLatx64's dumps) follow it; Hygon has published neither their die names nor their
//   process, so only the rows' existence is known.
// - VIA Nano (Isaiah, family 6 model 0Fh): the core revisions per stepping as Debian's cpuid
//   tool names them (0 to 3 CNA, 8 CNB, 10 CNC, 12 and 13 CNQ, 14 CNR, the Eden X4) and the
//   InstLatx64 dump collection labels its dumps; 65 nm for the Nano 1000 to 3000 series,
//   40 nm for the Nano X2 and QuadCore, 28 nm for the Eden X4 (VIA's announcement of it).
//   Centaur CNS (family 6 model 47h) at 16 nm as InstLatx64 and WikiChip list it.
// - Zhaoxin: the architecture names ZhangJiang (ZX-C), WuDaoKou (ZX-D: KX-5000,
//   KH-20000), LuJiaZui (ZX-E: KX-6000, KH-30000), YongFeng (KH-40000) and Century Avenue
//   (KX-7000) with their processes, from Zhaoxin's product announcements as the public
//   encyclopedias and Chips and Cheese's KX-7000 article report them; the brand strings
//   from InstLatx64's dumps (00307B2 KX-6000G, 00507B3 KH-40000 "Yongfeng", 00607B1
//   KX-7000); the KH-40000 at 16 nm as Zhaoxin's KH-40000 announcement gives it. Zhaoxin does
//   not say which node the KX-7000 uses, so that stays empty, as do all sockets: none is
//   decided by the signature or the brand string.
//
// Zhaoxin parts report base family 7, for which the display model is the base model alone,
// so every Zhaoxin generation shows model 0Bh: the brand string's series number decides.
// Conventions as in today_amd.cpp: the die (or architecture) name alone, "NN nm".

namespace {

// clang-format off
constexpr TodayRowLiteral kOtherRows[] = {
  // Steps 0 to 15 and models 00h to FFh take every stepping and model.
  // vendor        fam   models      steps  brand    codename          tech     socket, form, core
  {kVendorHygon,   0x18, 0x00, 0x00, 0,  15, "",      "Dhyana",         "14 nm", "", "", "Zen"},
  // C86 3250, 3350 and 3450: Dhyana's successors, which Hygon names no die or node for.
  {kVendorHygon,   0x18, 0x01, 0x02, 0,  15, "",      "",               "",      "", "", ""},
  {kVendorHygon,   0x18, 0x10, 0x10, 0,  15, "",      "",               "",      "", "", ""},
  {kVendorCentaur, 0x06, 0x0F, 0x0F, 0,  15, "ZX-C",  "ZhangJiang",     "28 nm", "", "", ""},
  {kVendorCentaur, 0x06, 0x0F, 0x0F, 0,  10, "",      "Isaiah",         "65 nm", "", "", ""},
  {kVendorCentaur, 0x06, 0x0F, 0x0F, 12, 13, "",      "Isaiah",         "40 nm", "", "", ""},
  {kVendorCentaur, 0x06, 0x0F, 0x0F, 14, 14, "",      "Isaiah",         "28 nm", "", "", ""},
  {kVendorCentaur, 0x06, 0x0F, 0x0F, 0,  15, "",      "Isaiah",         "",      "", "", ""},
  {kVendorCentaur, 0x06, 0x47, 0x47, 0,  15, "",      "CNS",            "16 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KX-5",  "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KX-U5", "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KH-2",  "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KX-6",  "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KX-U6", "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KH-3",  "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KH-4",  "YongFeng",       "16 nm", "", "", ""},
  {kVendorCentaur, 0x07, 0x00, 0xFF, 0,  15, "KX-7",  "Century Avenue", "",      "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KX-5",  "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KX-U5", "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KH-2",  "WuDaoKou",       "28 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KX-6",  "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KX-U6", "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KH-3",  "LuJiaZui",       "16 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KH-4",  "YongFeng",       "16 nm", "", "", ""},
  {kVendorZhaoxin, 0x07, 0x00, 0xFF, 0,  15, "KX-7",  "Century Avenue", "",      "", "", ""},
};

constexpr ProductLineLiteral kOtherLines[] = {
  // vendor         brand marker  product line
  {kVendorHygon,    "C86",        "C86"},
  {kVendorCentaur,  "Nano X2",    "Nano X2"},
  {kVendorCentaur,  "Nano",       "Nano"},
  {kVendorCentaur,  "QuadCore",   "QuadCore"},
  {kVendorCentaur,  "Eden",       "Eden"},
  {kVendorCentaur,  "KaiXian",    "KaiXian"},
  {kVendorCentaur,  "KaiSheng",   "KaiSheng"},
  {kVendorZhaoxin,  "KaiXian",    "KaiXian"},
  {kVendorZhaoxin,  "KaiSheng",   "KaiSheng"},
};

constexpr SteppingNameLiteral kOtherSteppings[] = {
  // vendor         family model stepping name
  {kVendorHygon,    0x18,  0x00, 1,       "A1"},
  {kVendorHygon,    0x18,  0x00, 2,       "A2"},
  {kVendorCentaur,  0x06,  0x0F, 0,       "CNA"},
  {kVendorCentaur,  0x06,  0x0F, 1,       "CNA"},
  {kVendorCentaur,  0x06,  0x0F, 2,       "CNA"},
  {kVendorCentaur,  0x06,  0x0F, 3,       "CNA"},
  {kVendorCentaur,  0x06,  0x0F, 8,       "CNB"},
  {kVendorCentaur,  0x06,  0x0F, 10,      "CNC"},
  {kVendorCentaur,  0x06,  0x0F, 12,      "CNQ"},
  {kVendorCentaur,  0x06,  0x0F, 13,      "CNQ"},
  {kVendorCentaur,  0x06,  0x0F, 14,      "CNR"},
};
// clang-format on

// A row is dead when an earlier row of its vendor and family covers all its models and
// steppings and holds for every brand string it holds for.
constexpr bool EveryRowReachable(std::span<const TodayRowLiteral> rows) {
  for (std::size_t later = 0; later < rows.size(); ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const TodayRowLiteral& a = rows[earlier];
      const TodayRowLiteral& b = rows[later];
      const bool covers = a.vendor == b.vendor && a.family == b.family &&
                          a.first_model <= b.first_model && a.last_model >= b.last_model &&
                          a.first_stepping <= b.first_stepping &&
                          a.last_stepping >= b.last_stepping;
      if (covers && b.brand_marker.find(a.brand_marker) != std::string_view::npos) return false;
    }
  }
  return true;
}
static_assert(EveryRowReachable(kOtherRows));

constexpr TodayLiterals kOtherLiterals{kOtherRows, kOtherLines, kOtherSteppings, {}};
constexpr auto kOtherPacked = PackTodayTables<kOtherLiterals, kOtherTexts>();

}  // namespace

constinit const TodayTables kOtherToday = kOtherPacked.Tables();
