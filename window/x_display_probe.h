// Whether an X display answers, asked before the toolkit starts: the toolkit
// aborts the program when the display it was told to use is not there.
#pragma once

#include <string>

bool XDisplayAnswers(const std::string& display);
