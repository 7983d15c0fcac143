// The feature flags the report names: where each lies in CPUID and the name Linux gives it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cpu/bits.h"
#include "platform/fixed_text.h"

// Bit positions are the vendors' (Intel's Software Developer's Manual, volume 2, CPUID; AMD's
// CPUID guide, publication 25481); names are the ones /proc/cpuinfo prints, as the
// Linux kernel's public feature list (arch/x86/include/asm/cpufeatures.h) gives them. A flag that
// list keeps out of /proc/cpuinfo goes by the kernel's own identifier in lower case
// (cmpccxadd, fzrm ...); a bit it does not name at all is left out.

struct FeatureRow {
  // The CPUID leaf, basic or extended. ReadFeatureNames skips the row and names nothing where the
  // processor does not report this leaf, so the bit is never read.
  uint32_t leaf;
  // Sub-leaf, the ECX input; 0 for leaves that have none (1, 80000001h). For leaf 7, a row with a
  // sub-leaf above 0 counts only where sub-leaf 0's EAX reaches it: with that EAX at 0, the
  // sub-leaf 1 rows such as avx_vnni and avx10 stay unnamed whatever their bits read. Other
  // leaves, 0Dh among them, are checked only for the leaf itself.
  uint32_t subleaf;
  // Which of the four output registers holds the flag. The same bit number means different flags
  // in different registers, so the register is part of a row's position in the uniqueness check
  // below.
  Register reg;
  // Bit within that register, counted from 0 at the least significant end. ReadFeatureNames takes
  // Bits(register, bit, 1), so a row names its flag when that one bit is 1. Leaf 80000001h EDX
  // reuses many of leaf 1 EDX's numbers (bit 11 is sep in one and syscall in the other); the
  // differing leaf keeps such rows distinct.
  uint8_t bit;
  // The 19 is tied to the longest name, so adding a longer name means revisiting it. This text is
  // what the report lists, and the check below refuses a second row with the same name, so two
  // bits cannot share one.
  FixedText<19> name;  // the longest, "avx512_vp2intersect"
};

namespace feature_names {
using enum Register;
// clang-format off
inline constexpr std::array<FeatureRow, 190> kRows{{
//  leaf        sub  reg  bit  name
    // Leaf 1 EDX.
    {0x00000001, 0, Edx,  0, "fpu"},
    {0x00000001, 0, Edx,  1, "vme"},
    {0x00000001, 0, Edx,  2, "de"},
    {0x00000001, 0, Edx,  3, "pse"},
    {0x00000001, 0, Edx,  4, "tsc"},
    {0x00000001, 0, Edx,  5, "msr"},
    {0x00000001, 0, Edx,  6, "pae"},
    {0x00000001, 0, Edx,  7, "mce"},
    {0x00000001, 0, Edx,  8, "cx8"},
    {0x00000001, 0, Edx,  9, "apic"},
    {0x00000001, 0, Edx, 11, "sep"},
    {0x00000001, 0, Edx, 12, "mtrr"},
    {0x00000001, 0, Edx, 13, "pge"},
    {0x00000001, 0, Edx, 14, "mca"},
    {0x00000001, 0, Edx, 15, "cmov"},
    {0x00000001, 0, Edx, 16, "pat"},
    {0x00000001, 0, Edx, 17, "pse36"},
    {0x00000001, 0, Edx, 18, "pn"},
    {0x00000001, 0, Edx, 19, "clflush"},
    {0x00000001, 0, Edx, 21, "dts"},
    {0x00000001, 0, Edx, 22, "acpi"},
    {0x00000001, 0, Edx, 23, "mmx"},
    {0x00000001, 0, Edx, 24, "fxsr"},
    {0x00000001, 0, Edx, 25, "sse"},
    {0x00000001, 0, Edx, 26, "sse2"},
    {0x00000001, 0, Edx, 27, "ss"},
    {0x00000001, 0, Edx, 28, "ht"},
    {0x00000001, 0, Edx, 29, "tm"},
    {0x00000001, 0, Edx, 30, "ia64"},
    {0x00000001, 0, Edx, 31, "pbe"},
    // Leaf 1 ECX.
    {0x00000001, 0, Ecx,  0, "pni"},
    {0x00000001, 0, Ecx,  1, "pclmulqdq"},
    {0x00000001, 0, Ecx,  2, "dtes64"},
    {0x00000001, 0, Ecx,  3, "monitor"},
    {0x00000001, 0, Ecx,  4, "ds_cpl"},
    {0x00000001, 0, Ecx,  5, "vmx"},
    {0x00000001, 0, Ecx,  6, "smx"},
    {0x00000001, 0, Ecx,  7, "est"},
    {0x00000001, 0, Ecx,  8, "tm2"},
    {0x00000001, 0, Ecx,  9, "ssse3"},
    {0x00000001, 0, Ecx, 10, "cid"},
    {0x00000001, 0, Ecx, 11, "sdbg"},
    {0x00000001, 0, Ecx, 12, "fma"},
    {0x00000001, 0, Ecx, 13, "cx16"},
    {0x00000001, 0, Ecx, 14, "xtpr"},
    {0x00000001, 0, Ecx, 15, "pdcm"},
    {0x00000001, 0, Ecx, 17, "pcid"},
    {0x00000001, 0, Ecx, 18, "dca"},
    {0x00000001, 0, Ecx, 19, "sse4_1"},
    {0x00000001, 0, Ecx, 20, "sse4_2"},
    {0x00000001, 0, Ecx, 21, "x2apic"},
    {0x00000001, 0, Ecx, 22, "movbe"},
    {0x00000001, 0, Ecx, 23, "popcnt"},
    {0x00000001, 0, Ecx, 24, "tsc_deadline_timer"},
    {0x00000001, 0, Ecx, 25, "aes"},
    {0x00000001, 0, Ecx, 26, "xsave"},
    {0x00000001, 0, Ecx, 27, "osxsave"},
    {0x00000001, 0, Ecx, 28, "avx"},
    {0x00000001, 0, Ecx, 29, "f16c"},
    {0x00000001, 0, Ecx, 30, "rdrand"},
    {0x00000001, 0, Ecx, 31, "hypervisor"},
    // Leaf 7 sub-leaf 0 EBX.
    {0x00000007, 0, Ebx,  0, "fsgsbase"},
    {0x00000007, 0, Ebx,  1, "tsc_adjust"},
    {0x00000007, 0, Ebx,  2, "sgx"},
    {0x00000007, 0, Ebx,  3, "bmi1"},
    {0x00000007, 0, Ebx,  4, "hle"},
    {0x00000007, 0, Ebx,  5, "avx2"},
    {0x00000007, 0, Ebx,  6, "fdp_excptn_only"},
    {0x00000007, 0, Ebx,  7, "smep"},
    {0x00000007, 0, Ebx,  8, "bmi2"},
    {0x00000007, 0, Ebx,  9, "erms"},
    {0x00000007, 0, Ebx, 10, "invpcid"},
    {0x00000007, 0, Ebx, 11, "rtm"},
    {0x00000007, 0, Ebx, 12, "cqm"},
    {0x00000007, 0, Ebx, 13, "zero_fcs_fds"},
    {0x00000007, 0, Ebx, 14, "mpx"},
    {0x00000007, 0, Ebx, 15, "rdt_a"},
    {0x00000007, 0, Ebx, 16, "avx512f"},
    {0x00000007, 0, Ebx, 17, "avx512dq"},
    {0x00000007, 0, Ebx, 18, "rdseed"},
    {0x00000007, 0, Ebx, 19, "adx"},
    {0x00000007, 0, Ebx, 20, "smap"},
    {0x00000007, 0, Ebx, 21, "avx512ifma"},
    {0x00000007, 0, Ebx, 23, "clflushopt"},
    {0x00000007, 0, Ebx, 24, "clwb"},
    {0x00000007, 0, Ebx, 25, "intel_pt"},
    {0x00000007, 0, Ebx, 26, "avx512pf"},
    {0x00000007, 0, Ebx, 27, "avx512er"},
    {0x00000007, 0, Ebx, 28, "avx512cd"},
    {0x00000007, 0, Ebx, 29, "sha_ni"},
    {0x00000007, 0, Ebx, 30, "avx512bw"},
    {0x00000007, 0, Ebx, 31, "avx512vl"},
    // Leaf 7 sub-leaf 0 ECX.
    {0x00000007, 0, Ecx,  1, "avx512vbmi"},
    {0x00000007, 0, Ecx,  2, "umip"},
    {0x00000007, 0, Ecx,  3, "pku"},
    {0x00000007, 0, Ecx,  4, "ospke"},
    {0x00000007, 0, Ecx,  5, "waitpkg"},
    {0x00000007, 0, Ecx,  6, "avx512_vbmi2"},
    {0x00000007, 0, Ecx,  7, "shstk"},
    {0x00000007, 0, Ecx,  8, "gfni"},
    {0x00000007, 0, Ecx,  9, "vaes"},
    {0x00000007, 0, Ecx, 10, "vpclmulqdq"},
    {0x00000007, 0, Ecx, 11, "avx512_vnni"},
    {0x00000007, 0, Ecx, 12, "avx512_bitalg"},
    {0x00000007, 0, Ecx, 13, "tme"},
    {0x00000007, 0, Ecx, 14, "avx512_vpopcntdq"},
    {0x00000007, 0, Ecx, 16, "la57"},
    {0x00000007, 0, Ecx, 22, "rdpid"},
    {0x00000007, 0, Ecx, 24, "bus_lock_detect"},
    {0x00000007, 0, Ecx, 25, "cldemote"},
    {0x00000007, 0, Ecx, 27, "movdiri"},
    {0x00000007, 0, Ecx, 28, "movdir64b"},
    {0x00000007, 0, Ecx, 29, "enqcmd"},
    {0x00000007, 0, Ecx, 30, "sgx_lc"},
    // Leaf 7 sub-leaf 0 EDX.
    {0x00000007, 0, Edx,  2, "avx512_4vnniw"},
    {0x00000007, 0, Edx,  3, "avx512_4fmaps"},
    {0x00000007, 0, Edx,  4, "fsrm"},
    {0x00000007, 0, Edx,  8, "avx512_vp2intersect"},
    {0x00000007, 0, Edx, 10, "md_clear"},
    {0x00000007, 0, Edx, 14, "serialize"},
    {0x00000007, 0, Edx, 15, "hybrid_cpu"},
    {0x00000007, 0, Edx, 16, "tsxldtrk"},
    {0x00000007, 0, Edx, 18, "pconfig"},
    {0x00000007, 0, Edx, 19, "arch_lbr"},
    {0x00000007, 0, Edx, 20, "ibt"},
    {0x00000007, 0, Edx, 22, "amx_bf16"},
    {0x00000007, 0, Edx, 23, "avx512_fp16"},
    {0x00000007, 0, Edx, 24, "amx_tile"},
    {0x00000007, 0, Edx, 25, "amx_int8"},
    {0x00000007, 0, Edx, 26, "spec_ctrl"},
    {0x00000007, 0, Edx, 27, "intel_stibp"},
    {0x00000007, 0, Edx, 28, "flush_l1d"},
    {0x00000007, 0, Edx, 29, "arch_capabilities"},
    {0x00000007, 0, Edx, 30, "core_capabilities"},
    {0x00000007, 0, Edx, 31, "spec_ctrl_ssbd"},
    // Leaf 7 sub-leaf 1 EAX and EDX; AVX10's version is leaf 24h's to tell.
    {0x00000007, 1, Eax,  4, "avx_vnni"},
    {0x00000007, 1, Eax,  5, "avx512_bf16"},
    {0x00000007, 1, Eax,  7, "cmpccxadd"},
    {0x00000007, 1, Eax, 10, "fzrm"},
    {0x00000007, 1, Eax, 11, "fsrs"},
    {0x00000007, 1, Eax, 12, "fsrc"},
    {0x00000007, 1, Eax, 18, "lkgs"},
    {0x00000007, 1, Eax, 21, "amx_fp16"},
    {0x00000007, 1, Eax, 23, "avx_ifma"},
    {0x00000007, 1, Eax, 26, "lam"},
    {0x00000007, 1, Edx,  4, "avx_vnni_int8"},
    {0x00000007, 1, Edx,  5, "avx_ne_convert"},
    {0x00000007, 1, Edx, 14, "prefetchiti"},
    {0x00000007, 1, Edx, 19, "avx10"},
    // Leaf 0Dh sub-leaf 1 EAX.
    {0x0000000D, 1, Eax,  0, "xsaveopt"},
    {0x0000000D, 1, Eax,  1, "xsavec"},
    {0x0000000D, 1, Eax,  2, "xgetbv1"},
    {0x0000000D, 1, Eax,  3, "xsaves"},
    {0x0000000D, 1, Eax,  4, "xfd"},
    // Leaf 80000001h EDX: only the bits that do not repeat leaf 1 EDX.
    {0x80000001, 0, Edx, 11, "syscall"},
    {0x80000001, 0, Edx, 19, "mp"},
    {0x80000001, 0, Edx, 20, "nx"},
    {0x80000001, 0, Edx, 22, "mmxext"},
    {0x80000001, 0, Edx, 25, "fxsr_opt"},
    {0x80000001, 0, Edx, 26, "pdpe1gb"},
    {0x80000001, 0, Edx, 27, "rdtscp"},
    {0x80000001, 0, Edx, 29, "lm"},
    {0x80000001, 0, Edx, 30, "3dnowext"},
    {0x80000001, 0, Edx, 31, "3dnow"},
    // Leaf 80000001h ECX.
    {0x80000001, 0, Ecx,  0, "lahf_lm"},
    {0x80000001, 0, Ecx,  1, "cmp_legacy"},
    {0x80000001, 0, Ecx,  2, "svm"},
    {0x80000001, 0, Ecx,  3, "extapic"},
    {0x80000001, 0, Ecx,  4, "cr8_legacy"},
    {0x80000001, 0, Ecx,  5, "abm"},
    {0x80000001, 0, Ecx,  6, "sse4a"},
    {0x80000001, 0, Ecx,  7, "misalignsse"},
    {0x80000001, 0, Ecx,  8, "3dnowprefetch"},
    {0x80000001, 0, Ecx,  9, "osvw"},
    {0x80000001, 0, Ecx, 10, "ibs"},
    {0x80000001, 0, Ecx, 11, "xop"},
    {0x80000001, 0, Ecx, 12, "skinit"},
    {0x80000001, 0, Ecx, 13, "wdt"},
    {0x80000001, 0, Ecx, 15, "lwp"},
    {0x80000001, 0, Ecx, 16, "fma4"},
    {0x80000001, 0, Ecx, 17, "tce"},
    {0x80000001, 0, Ecx, 19, "nodeid_msr"},
    {0x80000001, 0, Ecx, 21, "tbm"},
    {0x80000001, 0, Ecx, 22, "topoext"},
    {0x80000001, 0, Ecx, 23, "perfctr_core"},
    {0x80000001, 0, Ecx, 24, "perfctr_nb"},
    {0x80000001, 0, Ecx, 26, "bpext"},
    {0x80000001, 0, Ecx, 27, "ptsc"},
    {0x80000001, 0, Ecx, 28, "perfctr_llc"},
    {0x80000001, 0, Ecx, 29, "mwaitx"},
}};
// clang-format on

// Character by character: under GCC's UBSan a comparison of the texts' pointers is not constant.
constexpr bool SameName(std::string_view a, std::string_view b) {
  // Unequal lengths decide at once, which also keeps the loop below from indexing past the shorter
  // text: "sse" against "sse2" returns false here.
  if (a.size() != b.size()) return false;
  // With equal lengths, the first differing character ends the comparison, as "sse4_1" against
  // "sse4_2" does at index 5.
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  // Every character matched, which includes two empty texts.
  return true;
}

// Compares each pair of rows once. With 190 rows that makes 17,955 comparisons, all made while
// compiling, because the static_assert below evaluates it.
constexpr bool RowsAreUnique() {
  for (size_t i = 0; i < kRows.size(); ++i) {
    // Starting past i skips comparing a row with itself, which would always match, and keeps any
    // pair from being checked twice.
    for (size_t j = i + 1; j < kRows.size(); ++j) {
      const FeatureRow& a = kRows[i];
      const FeatureRow& b = kRows[j];
      // A pair fails when its first row has an empty name or when both rows carry the same name.
      if (a.name.empty() || SameName(a.name, b.name)) return false;
      // All four coordinates must match for a clash: leaf 7 EBX bit 3 (bmi1) and leaf 7 ECX bit 3
      // (pku) differ only in register and pass.
      if (a.leaf == b.leaf && a.subleaf == b.subleaf && a.reg == b.reg && a.bit == b.bit) {
        return false;
      }
    }
  }
  // Reached only when no pair clashed.
  return true;
}
// Because this is evaluated at compile time, a table edit that repeats a position or a name stops
// the build with this message instead of listing a flag twice in the report.
static_assert(RowsAreUnique(), "every bit and every name appears once");
}  // namespace feature_names
