// Starting one of our programs as from a console: no display of any kind, C locale, output kept.
#pragma once

#include <string>
#include <vector>

struct ConsoleRun {
  int exit_code = -1;  // also when the program crashed or did not finish
  std::string out;
  std::string err;
};

// Runs `program` with `arguments`, reading both streams as it goes so that neither pipe can
// fill and stall it; a program still running after two minutes is killed.
ConsoleRun RunFromConsole(const std::string& program, const std::vector<std::string>& arguments);
