// The lookup keys the knowledge tables share: decimals written together without separator.
#pragma once

#include <cstdint>
#include <string>

#include "cpu/processor_query.h"

struct LookupKeys {
  int32_t KeyFamily = 0;
  int32_t KeyModel = 0;
  int32_t KeyStepping = 0;
  std::string FamilyModelKey;  // "66"
  std::string SignatureKey;    // "6810"
};

// Family, model and stepping of leaf 1 (the four-bit fields) and the two text keys built from
// them.
LookupKeys BuildLookupKeys(const Signature& signature);
