// The texts of a large table gathered at compile time into one block of characters.
//
// A table of std::string_view rows holds a pointer per text, and a position-independent
// program must relocate each of them at every start: the loader writes every page of such a
// table before main runs. Rows that keep an offset and a length into a block instead are
// plain read-only data, read from the file only where a lookup touches them. The table files
// still write their rows with string literals; a consteval packer turns them into the block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Where one text lies in its block.
struct TextPlace {
  uint16_t offset = 0;
  uint16_t length = 0;
};

// Gathers texts into a block of at most Capacity characters; a text equal to one stored
// before is stored once (the today tables repeat a vendor, a node or a socket in most rows).
template <std::size_t Capacity>
class TextBlockBuilder {
 public:
  constexpr TextPlace Add(std::string_view text) {
    if (text.empty()) return {};
    std::size_t slot = Hash(text) % kSlots;
    for (std::size_t probes = 0; probes < kSlots; ++probes, slot = (slot + 1) % kSlots) {
      const TextPlace stored = slots_[slot];
      if (stored.length == 0) return Store(text, slot);
      if (stored.length == text.size() && Equal(stored, text)) return stored;
    }
    Fail("more distinct texts than slots");
    return {};
  }

  constexpr std::size_t size() const { return size_; }
  constexpr char at(std::size_t i) const { return chars_[i]; }

 private:
  // Above the distinct texts of any one table file.
  static constexpr std::size_t kSlots = 4093;

  // Not constexpr: reaching it makes the constant evaluation, and so the build, fail.
  static void Fail(const char*) {}

  static constexpr std::size_t Hash(std::string_view text) {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
  }

  constexpr bool Equal(TextPlace stored, std::string_view text) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (chars_[stored.offset + i] != text[i]) return false;
    }
    return true;
  }

  constexpr TextPlace Store(std::string_view text, std::size_t slot) {
    if (size_ + text.size() > Capacity || size_ > UINT16_MAX || text.size() > UINT16_MAX) {
      Fail("block too large for 16-bit places");
    }
    const TextPlace place{static_cast<uint16_t>(size_), static_cast<uint16_t>(text.size())};
    for (char c : text) chars_[size_++] = c;
    slots_[slot] = place;
    return place;
  }

  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
  std::array<TextPlace, kSlots> slots_{};
};

// The first Size characters of a builder's block, as the array a table keeps.
template <std::size_t Size, std::size_t Capacity>
consteval std::array<char, Size> FittedBlock(const TextBlockBuilder<Capacity>& builder) {
  std::array<char, Size> chars{};
  for (std::size_t i = 0; i < Size; ++i) chars[i] = builder.at(i);
  return chars;
}

inline std::string_view TextAt(std::string_view block, TextPlace place) {
  return block.substr(place.offset, place.length);
}
