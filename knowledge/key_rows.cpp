// Matching the shared key rows against the processor record.
#include "knowledge/key_rows.h"

#include "cpu/cpuid_state.h"

bool Passes(const KeyTest& test) {
  switch (test.field) {
    case KeyField::kSignatureKey:
      return Record.SignatureKey == test.text;
    case KeyField::kFamilyModelKey:
      return Record.FamilyModelKey == test.text;
    case KeyField::kKeyFamily:
      return Record.KeyFamily == test.number;
    case KeyField::kKeyModel:
      return Record.KeyModel == test.number;
    case KeyField::kFamily:
      return Record.Family == test.number;
    case KeyField::kModel:
      return Record.Model == test.number;
  }
  return false;
}

std::string_view FirstPassing(std::span<const KeyRow> rows, std::string_view fallback) {
  for (const KeyRow& row : rows) {
    if (Passes(row.test)) return row.text;
  }
  return fallback;
}
