// Rebuilding the shared lookup keys from the signature.
#include "knowledge/lookup_keys.h"

#include <string>

#include "cpu/cpuid_state.h"

void RebuildLookupKeys() {
  Record.KeyFamily = Record.Family;
  Record.KeyModel = Record.Model;
  Record.KeyStepping = Record.Stepping;
  // The keys carry no separator, so "6111" stands for both 6/1/11 and 6/11/1.
  Record.FamilyModelKey =
      std::to_string(Record.KeyFamily) + std::to_string(Record.KeyModel);
  Record.SignatureKey = Record.FamilyModelKey + std::to_string(Record.KeyStepping);
}
