// The Support page's update check and download, and what the main window does as it closes.
#pragma once

class HttpClient;
class TForm1;

// Wires the Check button and the window's close to the handlers below.
void WireUpdateCheck(TForm1& form);

// The window's HTTP client "HttpCli1", placed on it at its first use, so that
// a start that never checks for updates builds no network manager.
HttpClient& UpdateCheckClient(TForm1& form);

// The update check; a file that cannot be created or a version line that is
// not a number ends it with an error for the error display.
void Button2Click(TForm1& form);

// Deletes "pic.zip" from the current directory; every failure is ignored.
void FormClose();
