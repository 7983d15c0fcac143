// Whether the X display and the Wayland compositor answer, asked before the toolkit starts: the
// toolkit aborts the program when the display it was told to use is not there.
#pragma once

#include <string>

#include "program/command_line.h"

bool XDisplayAnswers(const std::string& display);
// WAYLAND_DISPLAY is a socket name under XDG_RUNTIME_DIR, or an absolute path.
bool WaylandDisplayAnswers(const std::string& display, const std::string& runtime_dir);
// The toolkit's Wayland platform plugin is where the toolkit looks for it.
bool WaylandToolkitInstalled();

// Asks only the displays the environment names.
DisplayAnswers AskDisplays(const DisplayEnvironment& environment);
