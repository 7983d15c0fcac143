// The Support page's update check and download, and what the main window does as it closes.
#pragma once

#include <functional>

class HttpClient;
class QWidget;
class UserDialogs;

// What the check asks with and whom.
struct UpdateCheck {
  HttpClient& http;
  UserDialogs& dialogs;
  // The build the window shows now; 0 before its first fill.
  std::function<int()> build_number;
};

// Wires the window's Check button and its close to the handlers below.
void WireUpdateCheck(QWidget& window, UpdateCheck check);

// The update check; a file that cannot be created or a version line that is
// not a number ends it with an error for the error display.
void Button2Click(QWidget& window, const UpdateCheck& check);

// Deletes "pic.zip" from the current directory; every failure is ignored.
void FormClose();
