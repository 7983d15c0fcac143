// The one bit-field helper and the one register enum every decoder uses.
#pragma once

#include <cstdint>

#include "platform/cpuid_source.h"

enum class Register { Eax, Ebx, Ecx, Edx };

// `width` bits of `value` from bit `shift` up.
constexpr uint32_t Bits(uint32_t value, int shift, int width) {
  return width >= 32 ? value >> shift : (value >> shift) & ((uint32_t{1} << width) - 1u);
}

constexpr bool Bit(uint32_t value, int bit) {
  return ((value >> bit) & 1u) != 0;
}

constexpr uint32_t Reg(const CpuidRegisters& r, Register reg) {
  switch (reg) {
    case Register::Eax:
      return r.eax;
    case Register::Ebx:
      return r.ebx;
    case Register::Ecx:
      return r.ecx;
    case Register::Edx:
      return r.edx;
  }
  return 0;
}
