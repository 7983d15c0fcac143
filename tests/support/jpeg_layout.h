// Reading a JPEG file's segments back in tests: frame header, quantisation tables, marker order.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

struct JpegLayout {
  std::vector<uint8_t> markers;  // every marker in file order, SOI to EOI
  uint8_t frame_marker = 0;      // 0xC0 baseline, 0xC2 progressive, ...
  int precision = 0;
  int width = 0;
  int height = 0;
  int components = 0;
  std::map<int, std::array<int, 64>> tables;  // quantisation tables by number, in row order
};

// Position k of a table in the file's zig-zag order is this index in row order.
inline std::array<int, 64> ZigzagToRowOrder() {
  std::array<int, 64> order{};
  int k = 0;
  for (int s = 0; s < 15; ++s) {
    int low = std::max(0, s - 7), high = std::min(s, 7);
    for (int i = 0; i <= high - low; ++i) {
      int row = s % 2 ? low + i : high - i;
      order[k++] = row * 8 + (s - row);
    }
  }
  return order;
}

inline JpegLayout ReadJpegLayout(const QByteArray& file) {
  JpegLayout layout;
  auto byte = [&](qsizetype at) { return at < file.size() ? static_cast<uint8_t>(file[at]) : 0; };
  auto word = [&](qsizetype at) { return byte(at) << 8 | byte(at + 1); };
  const std::array<int, 64> zigzag = ZigzagToRowOrder();
  qsizetype at = 0;
  while (at + 1 < file.size()) {
    if (byte(at) != 0xFF) return layout;  // not on a marker: the walk stops
    uint8_t marker = byte(at + 1);
    at += 2;
    if (marker == 0xFF) {  // fill byte
      --at;
      continue;
    }
    layout.markers.push_back(marker);
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0xD9) break;
    const int length = word(at);
    const qsizetype body = at + 2, end = at + length;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      layout.frame_marker = marker;
      layout.precision = byte(body);
      layout.height = word(body + 1);
      layout.width = word(body + 3);
      layout.components = byte(body + 5);
    } else if (marker == 0xDB) {
      for (qsizetype t = body; t < end;) {
        const bool wide = byte(t) >> 4;
        std::array<int, 64>& table = layout.tables[byte(t) & 0x0F];
        ++t;
        for (int k = 0; k < 64; ++k, t += wide ? 2 : 1) table[zigzag[k]] = wide ? word(t) : byte(t);
      }
    }
    at = end;
    if (marker == 0xDA) {  // entropy-coded data runs to the next marker that is no restart
      while (at + 1 < file.size() &&
             !(byte(at) == 0xFF && byte(at + 1) != 0 && (byte(at + 1) & 0xF8) != 0xD0)) {
        ++at;
      }
    }
  }
  return layout;
}

// The example tables of the JPEG standard (ITU T.81, Annex K.1) scaled to
// `quality` the way libjpeg scales them, capped at 255 for baseline.
inline std::array<int, 64> StandardTable(bool chroma, int quality) {
  // clang-format off
  static constexpr std::array<int, 64> kLuma{
      16, 11, 10, 16,  24,  40,  51,  61,   12, 12, 14, 19,  26,  58,  60,  55,
      14, 13, 16, 24,  40,  57,  69,  56,   14, 17, 22, 29,  51,  87,  80,  62,
      18, 22, 37, 56,  68, 109, 103,  77,   24, 35, 55, 64,  81, 104, 113,  92,
      49, 64, 78, 87, 103, 121, 120, 101,   72, 92, 95, 98, 112, 100, 103,  99};
  static constexpr std::array<int, 64> kChroma{
      17, 18, 24, 47, 99, 99, 99, 99,   18, 21, 26, 66, 99, 99, 99, 99,
      24, 26, 56, 99, 99, 99, 99, 99,   47, 66, 99, 99, 99, 99, 99, 99,
      99, 99, 99, 99, 99, 99, 99, 99,   99, 99, 99, 99, 99, 99, 99, 99,
      99, 99, 99, 99, 99, 99, 99, 99,   99, 99, 99, 99, 99, 99, 99, 99};
  // clang-format on
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> table{};
  for (int i = 0; i < 64; ++i) {
    table[i] = std::clamp(((chroma ? kChroma : kLuma)[i] * scale + 50) / 100, 1, 255);
  }
  return table;
}

// Mean absolute difference per colour channel over two pictures of one size.
inline double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 255;
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
  }
  return sum / (3.0 * x.width() * x.height());
}
