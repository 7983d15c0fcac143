// The processor query: pure readers of one CPU's snapshot for its signature, flags, vendor and
// brand string.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cpu/snapshot.h"

inline constexpr std::string_view kVendorIntel = "GenuineIntel";
inline constexpr std::string_view kVendorAmd = "AuthenticAMD";
inline constexpr std::string_view kVendorCyrix = "CyrixInstead";
inline constexpr std::string_view kVendorCentaur = "CentaurHauls";
inline constexpr std::string_view kVendorRise = "RiseRiseRise";
inline constexpr std::string_view kVendorNexGen = "NexGenDriven";
inline constexpr std::string_view kVendorHygon = "HygonGenuine";
inline constexpr std::string_view kVendorZhaoxin = "  Shanghai  ";

// Leaf 1 EAX and EBX as the knowledge tables key them.
struct Signature {
  int32_t ProcessorType = 0;   // EAX bits 15..12 (four bits, not two)
  int32_t Family = 0;          // EAX bits 11..8 only
  int32_t Model = 0;           // EAX bits 7..4 only
  int32_t Stepping = 0;        // EAX bits 3..0
  int32_t ExtendedFamily = 0;  // EAX bits 23..20 only
  int32_t BrandIndex = 0;      // EBX bits 3..0 only
};

// The leaf-1 flags, each exactly 0 or 1; the table in cpu/feature_flags.h says which bit.
struct FeatureFlags {
  int32_t FlagCID = 0;
  int32_t FlagTM2 = 0;
  int32_t FlagDSCPL = 0;
  int32_t FlagMON = 0;
  int32_t FlagEcx9 = 0;
  int32_t FlagEcx7 = 0;
  int32_t FlagEcx6 = 0;
  int32_t FlagEcx5 = 0;
  int32_t FlagEcx2 = 0;
  int32_t FlagEcx1 = 0;
  int32_t FlagSSE3 = 0;
  int32_t FlagVME = 0;
  int32_t FlagFPU = 0;
  int32_t FlagDE = 0;
  int32_t FlagPSE = 0;
  int32_t FlagMSR = 0;
  int32_t FlagTSC = 0;
  int32_t FlagPAE = 0;
  int32_t FlagMCE = 0;
  int32_t FlagCX8 = 0;
  int32_t FlagAPIC = 0;
  int32_t FlagSEP = 0;
  int32_t FlagMTRR = 0;
  int32_t FlagPGE = 0;
  int32_t FlagMCA = 0;
  int32_t FlagPAT = 0;
  int32_t FlagCMOV = 0;
  int32_t FlagPSE36 = 0;
  int32_t FlagPSN = 0;
  int32_t FlagCLFL = 0;
  int32_t FlagDTES = 0;
  int32_t FlagEdx20 = 0;
  int32_t FlagEdx10 = 0;
  int32_t FlagMMX = 0;
  int32_t FlagACPI = 0;
  int32_t FlagFXSR = 0;
  int32_t FlagSS = 0;
  int32_t FlagSSE = 0;
  int32_t FlagSSE2 = 0;
  int32_t FlagHTT = 0;
  int32_t FlagPBE = 0;
  int32_t FlagIA64 = 0;
  int32_t FlagTM = 0;
};

// Leaf 80000001h as TCPUID decodes it.
struct ExtendedFeatures {
  int32_t ExtFamily = 0;
  int32_t ExtModel = 0;
  int32_t ExtStepping = 0;
  std::array<int32_t, 32> ExtFlags{};  // entry i is leaf 80000001h EDX bit 31 - i
};

// The signature as the vendors print it: the extended family added when the base
// family is 15, the extended model in front of the model when the base family is 6 or 15.
struct DisplaySignature {
  int base_family = 0;      // leaf 1 EAX bits 11..8
  int base_model = 0;       // bits 7..4
  int extended_family = 0;  // bits 27..20
  int extended_model = 0;   // bits 19..16
  int family = 0;           // display family
  int model = 0;            // display model
  int stepping = 0;         // bits 3..0
};

DisplaySignature DecodeDisplaySignature(uint32_t leaf1_eax);
// Leaf 1's signature, the one decoding of the display family and model every reader uses.
DisplaySignature ReadDisplaySignature(const CpuidState& cpu);

int32_t ReadMaxStandardLeaf(const CpuidState& cpu);
Signature ReadSignature(const CpuidState& cpu);
FeatureFlags ReadFeatureFlags(const CpuidState& cpu);
ExtendedFeatures ReadExtendedFeatures(const CpuidState& cpu);
// Exactly 12 bytes, NUL bytes kept.
std::string ReadVendorString(const CpuidState& cpu);
// Exactly 48 bytes, leading blanks and NUL bytes kept.
std::string ReadBrandString(const CpuidState& cpu);
// From leaf 1's and 80000001h's flags as read above.
std::string GetInstructionSet(const FeatureFlags& flags, const ExtendedFeatures& extended);

// The makers whose leaves a reader decodes in a layout of their own; kOther for the rest.
enum class Vendor { kOther, kIntel, kAmd, kHygon, kCyrix, kCentaur, kRise, kNexGen, kZhaoxin };
// Leaf 0's vendor string, as ReadVendorString reads it, as a maker.
Vendor ReadVendor(const CpuidState& cpu);
// AMD's and Hygon's processors share AMD's leaves.
constexpr bool IsAmdLike(Vendor vendor) { return vendor == Vendor::kAmd || vendor == Vendor::kHygon; }

// True when the vendor string equals `vendor` byte for byte.
bool VendorIs(const CpuidState& cpu, std::string_view vendor);
