// The 43 leaf-1 feature flags: record field, register, bit and mnemonic, in stored order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cpu/bits.h"
#include "cpu/processor_query.h"

struct FeatureFlagRow {
  int32_t FeatureFlags::*field;
  Register reg;
  int bit;
  std::string_view mnemonic;
};

// clang-format off
inline constexpr std::array<FeatureFlagRow, 43> kFeatureFlags{{
    {&FeatureFlags::FlagCID,   Register::Ecx, 10, "cid"},
    {&FeatureFlags::FlagTM2,   Register::Ecx,  8, "tm2"},
    {&FeatureFlags::FlagDSCPL, Register::Ecx,  4, "dscpl"},
    {&FeatureFlags::FlagMON,   Register::Ecx,  3, "mon"},
    {&FeatureFlags::FlagEcx9,  Register::Ecx,  9, "reserved"},
    {&FeatureFlags::FlagEcx7,  Register::Ecx,  7, "reserved"},
    {&FeatureFlags::FlagEcx6,  Register::Ecx,  6, "reserved"},
    {&FeatureFlags::FlagEcx5,  Register::Ecx,  5, "reserved"},
    {&FeatureFlags::FlagEcx2,  Register::Ecx,  2, "reserved"},
    {&FeatureFlags::FlagEcx1,  Register::Ecx,  1, "reserved"},
    {&FeatureFlags::FlagSSE3,  Register::Ecx,  0, "sse3"},
    {&FeatureFlags::FlagVME,   Register::Edx,  1, "vme"},
    {&FeatureFlags::FlagFPU,   Register::Edx,  0, "fpu"},
    {&FeatureFlags::FlagDE,    Register::Edx,  2, "de"},
    {&FeatureFlags::FlagPSE,   Register::Edx,  3, "pse"},
    {&FeatureFlags::FlagMSR,   Register::Edx,  5, "msr"},
    {&FeatureFlags::FlagTSC,   Register::Edx,  4, "tsc"},
    {&FeatureFlags::FlagPAE,   Register::Edx,  6, "pae"},
    {&FeatureFlags::FlagMCE,   Register::Edx,  7, "mce"},
    {&FeatureFlags::FlagCX8,   Register::Edx,  8, "cx8"},
    {&FeatureFlags::FlagAPIC,  Register::Edx,  9, "apic"},
    {&FeatureFlags::FlagSEP,   Register::Edx, 11, "sep"},
    {&FeatureFlags::FlagMTRR,  Register::Edx, 12, "mtrr"},
    {&FeatureFlags::FlagPGE,   Register::Edx, 13, "pge"},
    {&FeatureFlags::FlagMCA,   Register::Edx, 14, "mca"},
    {&FeatureFlags::FlagPAT,   Register::Edx, 16, "pat"},
    {&FeatureFlags::FlagCMOV,  Register::Edx, 15, "cmov"},
    {&FeatureFlags::FlagPSE36, Register::Edx, 17, "pse36"},
    {&FeatureFlags::FlagPSN,   Register::Edx, 18, "psn"},
    {&FeatureFlags::FlagCLFL,  Register::Edx, 19, "clfl"},
    {&FeatureFlags::FlagDTES,  Register::Edx, 21, "dtes"},
    {&FeatureFlags::FlagEdx20, Register::Edx, 20, "reserved"},
    {&FeatureFlags::FlagEdx10, Register::Edx, 10, "reserved"},
    {&FeatureFlags::FlagMMX,   Register::Edx, 23, "mmx"},
    {&FeatureFlags::FlagACPI,  Register::Edx, 22, "acpi"},
    {&FeatureFlags::FlagFXSR,  Register::Edx, 24, "fxsr"},
    {&FeatureFlags::FlagSS,    Register::Edx, 27, "ss"},
    {&FeatureFlags::FlagSSE,   Register::Edx, 25, "sse"},
    {&FeatureFlags::FlagSSE2,  Register::Edx, 26, "sse2"},
    {&FeatureFlags::FlagHTT,   Register::Edx, 28, "htt"},
    {&FeatureFlags::FlagPBE,   Register::Edx, 31, "pbe"},
    {&FeatureFlags::FlagIA64,  Register::Edx, 30, "ia64"},
    {&FeatureFlags::FlagTM,    Register::Edx, 29, "tm"},
}};
// clang-format on
