// A figure read from the kernel with the file it came from, or the reason there is none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Why a figure is missing, in the order a hint would rank them.
enum class NowGapReason : uint8_t {
  kNotReported,       // no such file: this kernel, driver or machine does not give the figure
  kNeedsRoot,         // the file is there but readable by root only (EACCES, EPERM)
  kNoAnswer,          // the device gave no figure this time (ENODATA, EAGAIN, EIO: asleep, busy)
  kUnreadable,        // any other failure to read it
  kNotANumber,        // the file is empty or holds something other than the figure
  kCounterRateOnly,   // the kernel's clock is only the time-stamp counter's rate (no APERF/MPERF)
  kOffline,           // the CPU is offline; the kernel gives it no figures
  kNeedsTwoReadings,  // a rate over an interval, from a single reading
  kChangedBetween,    // the CPU went offline or came back, or a counter ran backwards, between
                      // the two readings
  kTooShort,          // the counter did not move between the readings: too short an interval
};

// Short English for a report or a hint: "needs root", "not reported by this kernel", ...
std::string_view NowGapReasonText(NowGapReason reason);

struct NowGap {
  NowGapReason reason = NowGapReason::kNotReported;
  // The kernel file as seen from the root folder ("/sys/class/hwmon/hwmon2/temp1_input"), or
  // empty where the gap is not one file's.
  std::string file;
  // The errno of the failed read, or 0.
  int error = 0;
  bool operator==(const NowGap&) const = default;
};

template <typename T>
struct NowValue {
  std::optional<T> figure;
  // The kernel file the figure was read from, as seen from the root folder; empty with a gap.
  std::string source;
  // Meaningful only without a figure.
  NowGap gap;

  static NowValue Of(T value, std::string from) {
    return NowValue{std::move(value), std::move(from), {}};
  }
  static NowValue Missing(NowGap why) { return NowValue{std::nullopt, {}, std::move(why)}; }
  static NowValue Missing(NowGapReason reason, std::string file = {}, int error = 0) {
    return Missing(NowGap{reason, std::move(file), error});
  }
  bool has_value() const { return figure.has_value(); }
  explicit operator bool() const { return figure.has_value(); }
  const T& operator*() const { return *figure; }
  const T* operator->() const { return &*figure; }
  bool operator==(const NowValue&) const = default;
};
