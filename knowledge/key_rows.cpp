// Matching the shared key rows against one CPU's leaves.
#include "knowledge/key_rows.h"

bool Passes(const KeyTest& test, const LookupKeys& keys) {
  switch (test.field) {
    case KeyField::kSignatureKey:
      return keys.SignatureKey == test.text;
    case KeyField::kFamilyModelKey:
      return keys.FamilyModelKey == test.text;
    case KeyField::kFamily:
      return keys.KeyFamily == test.number;
    case KeyField::kModel:
      return keys.KeyModel == test.number;
  }
  return false;
}
