// The seven core architecture texts of the Processor detail page.
#pragma once

#include <string>

#include "cpu/snapshot.h"

// A processor of today gets the texts of its core from today's tables, or none.
struct CoreDetails {
  std::string GenericDetail;
  std::string SpecificDetails;
  std::string Registers;
  std::string PipelineDepth;
  std::string InstructionDecode;
  std::string ExecutionUnits;
  std::string ExecutionSpeed;
};
CoreDetails FillCoreDetails(const CpuidState& cpu);
