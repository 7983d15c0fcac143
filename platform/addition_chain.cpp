// The dependent additions in assembly on x86, where one integer addition has a latency of one
// cycle on every core since the Pentium Pro (Intel Optimization Reference Manual, appendix C;
// AMD's Software Optimization Guides, instruction latencies); elsewhere in C, where the compiler
// may not keep the same count of cycles.
#include "platform/addition_chain.h"

uint64_t RunDependentAdditions(uint64_t additions) {
  uint64_t rounds = (additions + 15) / 16;
  uint64_t sum = 0;
  if (rounds == 0) return sum;
#if defined(__x86_64__)
  const uint64_t one = 1;
  // Sixteen additions a round keep the loop's own decrement and branch, which run beside the
  // chain, from setting the pace.
  asm volatile(
      "1:\n\t"
      "add %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\t"
      "add %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\t"
      "add %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\t"
      "add %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\tadd %[one], %[sum]\n\t"
      "dec %[rounds]\n\t"
      "jnz 1b\n\t"
      : [sum] "+r"(sum), [rounds] "+r"(rounds)
      : [one] "r"(one)
      : "cc");
#else
  volatile uint64_t step = 1;
  for (; rounds != 0; --rounds) {
    for (int i = 0; i < 16; ++i) sum += step;
  }
#endif
  return sum;
}
