// Building the shared lookup keys from the signature.
#include "knowledge/lookup_keys.h"

LookupKeys BuildLookupKeys(const Signature& s) {
  LookupKeys keys;
  keys.KeyFamily = s.Family;
  keys.KeyModel = s.Model;
  keys.KeyStepping = s.Stepping;
  // The keys carry no separator, so "6111" stands for both 6/1/11 and 6/11/1.
  keys.FamilyModelKey = std::to_string(keys.KeyFamily) + std::to_string(keys.KeyModel);
  keys.SignatureKey = keys.FamilyModelKey + std::to_string(keys.KeyStepping);
  return keys;
}
