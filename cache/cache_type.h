// The kinds of cache and TLB, as every decoder and every view names them.
#pragma once

#include <string_view>

enum class CacheType { Data, Instruction, Unified, Trace };

// "data", "instruction", "unified", "trace"
constexpr std::string_view CacheTypeName(CacheType type) {
  switch (type) {
    case CacheType::Data:
      return "data";
    case CacheType::Instruction:
      return "instruction";
    case CacheType::Unified:
      return "unified";
    case CacheType::Trace:
      return "trace";
  }
  return "";
}
