// What a named control of a window is, and the font colours the steps give controls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ControlKind { Page, Label, Panel, Memo, GroupBox, CheckBox, Edit, Button, Image, Shape };

// "page", "label", ... as the report writes them.
constexpr std::string_view KindName(ControlKind kind) {
  constexpr std::array<std::string_view, 10> kNames{
      "page", "label", "panel", "memo", "groupbox", "checkbox", "edit", "button", "image", "shape"};
  return kNames[static_cast<size_t>(kind)];
}

// Font colours as 0xRRGGBB.
inline constexpr uint32_t kFlagGreen = 0x008000;
inline constexpr uint32_t kFlagRed = 0xFF0000;
inline constexpr uint32_t kBlue = 0x0000FF;
inline constexpr uint32_t kAqua = 0x00FFFF;
// What a control is written in until a step gives it a colour of its own.
inline constexpr uint32_t kWindowTextColor = 0x000000;
