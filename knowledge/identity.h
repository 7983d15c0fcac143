// Which processor one CPU's leaves describe, decided once: the period tables' answers, or the
// row of today's tables that names its die. Every table lookup, the clock details and the facts
// read this value instead of deciding again.
#pragma once

#include <string>

#include "cpu/processor_query.h"
#include "cpu/snapshot.h"
#include "knowledge/core_details.h"
#include "knowledge/package.h"
#include "knowledge/row_rules.h"
#include "knowledge/today_processors.h"

struct ProcessorIdentity {
  // Leaf 0's vendor (12 bytes) and leaf 1's signature as the tables key them, decoded here once;
  // the facts take them from here.
  std::string vendor;
  Signature signature;
  // Leaves 80000002h to 80000004h: 48 bytes, NULs and blanks kept. Decoded here for every
  // processor, as today's tables key on it; the pages, the report and the clock details read it
  // from here.
  std::string brand;
  // Beyond the period tables' reach: today's tables answer, and the period's give nothing.
  bool of_today = false;
  // False for a processor of today that no row of today's tables names: newer than this build.
  bool known = true;
  TableName name;        // "Pentium III"; a processor of today: its product line ("Core i7")
  TableName codename;    // "Northwood", "Raptor Lake-S"
  TableName technology;  // "0.13µ", "Intel 7"
  // A period row's whole text ("2 (dB0)"); a processor of today: the name alone ("B0").
  TableName stepping;
  PackageInfo package;
  CoreDetails core_details;
  // What the period's rows decide for the clock details; today's L2 sits on the die.
  L2Speed l2_speed = L2Speed::FullClock;
  RatedSpeedRule rated_speed = RatedSpeedRule::kNone;
  // The period's Intel family 15 counts its L1 code cache, the trace cache, in micro-ops.
  bool l1_code_in_micro_ops = false;
};

// Pure: reads leaves 0, 1 and the brand string.
ProcessorIdentity Identify(const CpuidState& cpu);
