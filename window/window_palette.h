// The window's own colours, the same under every desktop theme, and the contrast rule its text keeps.
#pragma once

#include <QColor>
#include <QPalette>

// The light face the pages were drawn for (Qt's own light palette): every
// role of every group set, so a dark or high-contrast desktop theme leaves
// the window as it is.
QPalette WindowPalette();

// WCAG 2.x contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(QColor a, QColor b);

// Enabled text must reach this against its background (WCAG 2.x, level AA).
inline constexpr double kMinimumContrast = 4.5;

// The darkest background any page draws text on: the lower corner of the
// Summary page's grey gradient.
inline constexpr QRgb kDarkestPageBackground = 0xCCCCCC;

// `color` as the window draws it: the same hue, darkened just enough to read
// at kMinimumContrast on every page background.
QColor ReadableOnPages(QColor color);
