#include "now/now_value.h"

std::string_view NowGapReasonText(NowGapReason reason) {
  switch (reason) {
    case NowGapReason::kNotReported: return "not reported by this kernel";
    case NowGapReason::kNeedsRoot: return "needs root";
    case NowGapReason::kNoAnswer: return "the device gave no reading";
    case NowGapReason::kUnreadable: return "the kernel's file could not be read";
    case NowGapReason::kNotANumber: return "the kernel's file holds no figure";
    case NowGapReason::kCounterRateOnly:
      return "not reported: the kernel's figure is only the time-stamp counter's rate";
    case NowGapReason::kOffline: return "the CPU is offline";
    case NowGapReason::kNeedsTwoReadings: return "needs two readings";
    case NowGapReason::kChangedBetween: return "changed between the two readings";
    case NowGapReason::kTooShort: return "nothing counted between the readings";
  }
  return "";
}
