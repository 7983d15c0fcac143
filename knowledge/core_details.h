// The seven core architecture texts of the Processor detail page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "knowledge/today_processors.h"

struct CoreDetails {
  std::string GenericDetail;
  std::string SpecificDetails;
  std::string Registers;
  std::string PipelineDepth;
  std::string InstructionDecode;
  std::string ExecutionUnits;
  std::string ExecutionSpeed;
};

// The three described cores of the period, chosen by vendor and family.
CoreDetails PeriodCoreDetails(std::string_view vendor, int32_t family);
// A processor of today gets the texts of its core from today's tables, or none.
CoreDetails CoreDetailsOf(const CoreDetailRow& row);
