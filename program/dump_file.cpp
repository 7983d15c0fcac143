#include "program/dump_file.h"

#include "program/command_line.h"

std::string DumpFileText(const Machine& machine, std::string_view program, DumpedLeaves which) {
  std::string title = "# CPUID leaves recorded by " + ProgramVersionLine(program);
  title.pop_back();  // the line end DumpText writes
  if (which == DumpedLeaves::kWithoutSerialNumber) title += ", leaf 3 left out";
  return DumpText(DumpedCpus(machine, which), title);
}
