// The leaf-2 descriptor bytes we know: the text each one shows and the cache or TLB it describes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cache/cache_type.h"

enum class DescriptorKind : uint8_t {
  None,   // 40h: a statement that there is no cache
  Cache,  // a cache: level, type, size, ways and line size
  Tlb,    // a TLB: type, page sizes, entries and ways
};

// Ways a descriptor does not state, and the ways of a fully associative TLB.
inline constexpr uint16_t kUnstated = 0;
inline constexpr uint16_t kFully = UINT16_MAX;

struct IntelDescriptorRow {
  uint8_t byte;
  std::string_view text;  // empty: the byte only gives an L3 size, and shows no line
  DescriptorKind kind;
  uint8_t level;
  CacheType type;
  uint32_t size;  // caches: KB, or thousands of micro-operations for a trace cache; TLBs: entries
  uint16_t ways;
  uint16_t line;           // bytes; 0: not stated
  std::string_view pages;  // TLBs: the page sizes as the text lists them ("4K/4M/2M")
};

// "\xB5" is the micro sign of the 8-bit code page; it is closed off before "OPs"
// so the hex escape does not swallow the letters after it. The 22h and 23h
// texts keep their trailing blank, and 8Bh really gives 3096.
// clang-format off
inline constexpr std::array<IntelDescriptorRow, 43> kIntelDescriptors{{
//  byte  text                                                                        kind    level type          size  ways       line  pages
  {0x01, "01 Code TLB, 4K pages, 4 ways, 32 entries",                                 DescriptorKind::Tlb,    1,  CacheType::Instruction, 32,    4,         0,   "4K"},
  {0x02, "02 Code TLB, 4M pages, fully, 2 entries",                                   DescriptorKind::Tlb,    1,  CacheType::Instruction, 2,     kFully,    0,   "4M"},
  {0x03, "03 Data TLB, 4K pages, 4 ways, 64 entries",                                 DescriptorKind::Tlb,    1,  CacheType::Data,        64,    4,         0,   "4K"},
  {0x04, "04 Data TLB, 4M pages, 4 ways, 8 entries",                                  DescriptorKind::Tlb,    1,  CacheType::Data,        8,     4,         0,   "4M"},
  {0x06, "06h Code L1 cache, 8 KB, 4 ways, 32 byte lines",                            DescriptorKind::Cache,  1,  CacheType::Instruction, 8,     4,         32,  ""},
  {0x08, "08h Code L1 cache, 16 KB, 4 ways, 32 byte lines",                           DescriptorKind::Cache,  1,  CacheType::Instruction, 16,    4,         32,  ""},
  {0x0A, "0Ah Data L1 cache, 8 KB, 2 ways, 32 byte lines",                            DescriptorKind::Cache,  1,  CacheType::Data,        8,     2,         32,  ""},
  {0x0C, "0Ch Data L1 cache, 16 KB, 4 ways, 32 byte lines",                           DescriptorKind::Cache,  1,  CacheType::Data,        16,    4,         32,  ""},
  {0x22, "22h Code and data L3 cache, 512 KB, 4 ways (!), 64 byte lines, sectored ",  DescriptorKind::Cache,  3,  CacheType::Unified,     512,   4,         64,  ""},
  {0x23, "23h Code and data L3 cache, 1024 KB, 8 ways, 64 byte lines, sectored ",     DescriptorKind::Cache,  3,  CacheType::Unified,     1024,  8,         64,  ""},
  {0x25, "25h Code and data L3 cache, 2048 KB, 8 ways, 64 byte lines, sectored",      DescriptorKind::Cache,  3,  CacheType::Unified,     2048,  8,         64,  ""},
  {0x29, "29h Code and data L3 cache, 4096 KB, 8 ways, 64 byte lines, sectored",      DescriptorKind::Cache,  3,  CacheType::Unified,     4096,  8,         64,  ""},
  {0x40, "40h No integrated L2 cache (P6 core) or L3 cache (P4 core)",                DescriptorKind::None,   0,  CacheType::Unified,     0,     0,         0,   ""},
  {0x41, "41h Code and data L2 cache, 128 KB, 4 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     128,   4,         32,  ""},
  {0x42, "42h Code and data L2 cache, 256 KB, 4 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     256,   4,         32,  ""},
  {0x43, "43h Code and data L2 cache, 512 KB, 4 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     512,   4,         32,  ""},
  {0x44, "44h Code and data L2 cache, 1024 KB, 4 ways, 32 byte lines",                DescriptorKind::Cache,  2,  CacheType::Unified,     1024,  4,         32,  ""},
  {0x45, "45h Code and data L2 cache, 2048 KB, 4 ways, 32 byte lines",                DescriptorKind::Cache,  2,  CacheType::Unified,     2048,  4,         32,  ""},
  {0x50, "50h Code TLB, 4K/4M/2M pages, fully, 64 entries",                           DescriptorKind::Tlb,    1,  CacheType::Instruction, 64,    kFully,    0,   "4K/4M/2M"},
  {0x51, "51h Code TLB, 4K/4M/2M pages, fully, 128 entries",                          DescriptorKind::Tlb,    1,  CacheType::Instruction, 128,   kFully,    0,   "4K/4M/2M"},
  {0x52, "52h Code TLB, 4K/4M/2M pages, fully, 256 entries",                          DescriptorKind::Tlb,    1,  CacheType::Instruction, 256,   kFully,    0,   "4K/4M/2M"},
  {0x5B, "5Bh Data TLB, 4K/4M pages, fully, 64 entries",                              DescriptorKind::Tlb,    1,  CacheType::Data,        64,    kFully,    0,   "4K/4M"},
  {0x5C, "5Ch Data TLB, 4K/4M pages, fully, 128 entries",                             DescriptorKind::Tlb,    1,  CacheType::Data,        128,   kFully,    0,   "4K/4M"},
  {0x5D, "5Dh Data TLB, 4K/4M pages, fully, 256 entries",                             DescriptorKind::Tlb,    1,  CacheType::Data,        256,   kFully,    0,   "4K/4M"},
  {0x66, "66h Data L1 cache, 8 KB, 4 ways, 64 byte lines, sectored",                  DescriptorKind::Cache,  1,  CacheType::Data,        8,     4,         64,  ""},
  {0x67, "67h Data L1 cache, 16 KB, 4 ways, 64 byte lines, sectored",                 DescriptorKind::Cache,  1,  CacheType::Data,        16,    4,         64,  ""},
  {0x68, "68h Data L1 cache, 32 KB, 4 ways, 64 byte lines, sectored",                 DescriptorKind::Cache,  1,  CacheType::Data,        32,    4,         64,  ""},
  {0x70, "70h Trace L1 cache, 12 K\xB5" "OPs, 4 ways",                                DescriptorKind::Cache,  1,  CacheType::Trace,       12,    4,         0,   ""},
  {0x71, "71h Trace L1 cache, 16 K\xB5" "OPs, 4 ways",                                DescriptorKind::Cache,  1,  CacheType::Trace,       16,    4,         0,   ""},
  {0x72, "72h Trace L1 cache, 32 K\xB5" "OPs, 4 ways",                                DescriptorKind::Cache,  1,  CacheType::Trace,       32,    4,         0,   ""},
  {0x79, "79h Code and data L2 cache, 128 KB, 8 ways, 64 byte lines, sectored",       DescriptorKind::Cache,  2,  CacheType::Unified,     128,   8,         64,  ""},
  {0x7A, "7Ah Code and data L2 cache, 256 KB, 8 ways, 64 byte lines, sectored",       DescriptorKind::Cache,  2,  CacheType::Unified,     256,   8,         64,  ""},
  {0x7B, "7bh Code and Data L2 cache, 512 KB, 8 ways, 64 byte lines, sectored",       DescriptorKind::Cache,  2,  CacheType::Unified,     512,   8,         64,  ""},
  {0x7C, "7Ch Code and data L2 cache, 1024 KB, 8 ways, 64 byte lines, sectored",      DescriptorKind::Cache,  2,  CacheType::Unified,     1024,  8,         64,  ""},
  {0x81, "81h Code and data L2 cache, 128 KB, 8 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     128,   8,         32,  ""},
  {0x82, "82h Code and data L2 cache, 256 KB, 8 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     256,   8,         32,  ""},
  {0x83, "83h Code and data L2 cache, 512 KB, 8 ways, 32 byte lines",                 DescriptorKind::Cache,  2,  CacheType::Unified,     512,   8,         32,  ""},
  {0x84, "84h Code and data L2 cache, 1024 KB, 8 ways, 32 byte lines",                DescriptorKind::Cache,  2,  CacheType::Unified,     1024,  8,         32,  ""},
  {0x85, "85h Code and data L2 cache, 2048 KB, 8 ways, 32 byte lines",                DescriptorKind::Cache,  2,  CacheType::Unified,     2048,  8,         32,  ""},
  {0x88, "",                                                                          DescriptorKind::Cache,  3,  CacheType::Unified,     2048,  kUnstated, 0,   ""},
  {0x89, "",                                                                          DescriptorKind::Cache,  3,  CacheType::Unified,     4096,  kUnstated, 0,   ""},
  {0x8A, "",                                                                          DescriptorKind::Cache,  3,  CacheType::Unified,     8192,  kUnstated, 0,   ""},
  {0x8B, "",                                                                          DescriptorKind::Cache,  3,  CacheType::Unified,     3096,  kUnstated, 0,   ""},
}};
// clang-format on

// The row of a descriptor byte, or nullptr for a byte we do not know (00h included).
constexpr const IntelDescriptorRow* FindIntelDescriptor(uint8_t byte) {
  for (const IntelDescriptorRow& row : kIntelDescriptors) {
    if (row.byte == byte) return &row;
  }
  return nullptr;
}

namespace intel_descriptor_table_checks {
constexpr bool BytesAreUnique() {
  for (size_t i = 0; i < kIntelDescriptors.size(); ++i) {
    for (size_t j = i + 1; j < kIntelDescriptors.size(); ++j) {
      if (kIntelDescriptors[i].byte == kIntelDescriptors[j].byte) return false;
    }
  }
  return true;
}
static_assert(BytesAreUnique(), "a descriptor byte may have only one row");
}  // namespace intel_descriptor_table_checks
