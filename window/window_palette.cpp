// The window's own colours, the same under every desktop theme, and the contrast rule its text keeps.
#include "window/window_palette.h"

#include <array>
#include <cmath>

namespace {

struct RoleColours {
  QPalette::ColorRole role;
  QRgb normal;    // active and inactive
  QRgb disabled;
};

// clang-format off
// Qt's light palette (the Fusion colours it uses where no desktop theme
// speaks), which the layout and the README's pictures were made with.
constexpr std::array<RoleColours, 20> kRoles{{
    {QPalette::WindowText,      0xFF000000, 0xFFBEBEBE},
    {QPalette::Button,          0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light,           0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight,        0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark,            0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid,             0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text,            0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText,      0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText,      0xFF000000, 0xFFBEBEBE},
    {QPalette::Base,            0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window,          0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow,          0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight,       0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link,            0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited,     0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase,   0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase,     0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText,     0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};
// clang-format on

// sRGB channel to linear light (WCAG 2.x relative luminance).
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QColor c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

QPalette WindowPalette() {
  QPalette palette;
  for (const RoleColours& row : kRoles) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, row.role, QColor::fromRgba(row.normal));
    }
    palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
  }
  return palette;
}

double ContrastRatio(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOnPages(QColor color) {
  const QColor background = QColor::fromRgb(kDarkestPageBackground);
  // A hair above the rule, so rounding to whole channel values cannot undo it.
  constexpr double kTarget = kMinimumContrast + 0.05;
  QColor shade = color;
  for (int percent = 100; percent >= 0 && ContrastRatio(shade, background) < kTarget; --percent) {
    shade = QColor::fromRgb(color.red() * percent / 100, color.green() * percent / 100,
                            color.blue() * percent / 100);
  }
  return shade;
}
