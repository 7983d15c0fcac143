// A short text kept inside its table row: a table of them holds no pointer.
//
// A std::string_view in a row is a pointer the loader must relocate at every start of a
// position-independent program, writing the row's page (see text_block.h for long texts).
// Names of a few characters fit in the row itself at less cost than the pointer would take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

template <std::size_t Capacity>
class FixedText {
  static_assert(Capacity <= UINT8_MAX);

 public:
  constexpr FixedText() = default;
  // From the literal a table row writes; in a constexpr table a text longer than Capacity
  // does not compile.
  template <std::size_t N>
  constexpr FixedText(const char (&text)[N])  // NOLINT: rows write the literal
      : FixedText(std::string_view(text, N - 1)) {}
  constexpr FixedText(std::string_view text) {  // NOLINT: and named constants
    if (text.size() > Capacity) TooLong();
    for (std::size_t i = 0; i < text.size(); ++i) chars_[i] = text[i];
    length_ = static_cast<uint8_t>(text.size());
  }

  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT: reads as a text
  constexpr bool empty() const { return length_ == 0; }

  // Character by character: under GCC's UBSan a comparison of texts' pointers is not constant.
  friend constexpr bool operator==(const FixedText& a, std::string_view b) {
    if (a.length_ != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i) {
      if (a.chars_[i] != b[i]) return false;
    }
    return true;
  }
  template <typename Stream>
  friend decltype(auto) operator<<(Stream& out, const FixedText& text) {
    return out << text.view();
  }

 private:
  // Not constexpr: in a constant the build fails; at run time no table is cut short silently.
  [[noreturn]] static void TooLong() { std::abort(); }

  std::array<char, Capacity> chars_{};
  uint8_t length_ = 0;
};

// A template, so that a literal on the right is read as a text, never made a FixedText.
template <std::size_t A, std::size_t B>
constexpr bool operator==(const FixedText<A>& a, const FixedText<B>& b) {
  return a == b.view();
}
