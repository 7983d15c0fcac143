// The row shape the codename and technology tables share: one test of a key or signature field.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "knowledge/lookup_keys.h"

// Text keys compare exactly; the number fields compare as integers.
enum class KeyField { kSignatureKey, kFamilyModelKey, kFamily, kModel };

struct KeyTest {
  KeyField field;
  std::string_view text;
  int number;
};

constexpr KeyTest SignatureKeyIs(std::string_view key) {
  return {KeyField::kSignatureKey, key, 0};
}
constexpr KeyTest FamilyModelKeyIs(std::string_view key) {
  return {KeyField::kFamilyModelKey, key, 0};
}
constexpr KeyTest FamilyIs(int family) {
  return {KeyField::kFamily, {}, family};
}
constexpr KeyTest ModelIs(int model) {
  return {KeyField::kModel, {}, model};
}

struct KeyRow {
  KeyTest test;
  std::string_view text;
};

constexpr bool operator==(const KeyTest& a, const KeyTest& b) {
  return a.field == b.field && a.text == b.text && a.number == b.number;
}

// A row whose test repeats an earlier one can never apply; tables assert they have none.
template <typename Row, std::size_t N>
constexpr bool EveryRowReachable(const Row (&rows)[N]) {
  for (std::size_t later = 0; later < N; ++later) {
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (rows[earlier].test == rows[later].test) return false;
    }
  }
  return true;
}

bool Passes(const KeyTest& test, const LookupKeys& keys);

// The first row whose test passes, or null.
template <typename Row>
const Row* FirstPassing(std::span<const Row> rows, const LookupKeys& keys) {
  for (const Row& row : rows) {
    if (Passes(row.test, keys)) return &row;
  }
  return nullptr;
}
