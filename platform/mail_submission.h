// Hands a finished mail message to the system's mail submission program, `sendmail -t -i`, and
// awaits its verdict while the window's events keep flowing.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <string>

enum class MailOutcome {
  Sent,           // the program took the message and exited with status 0
  NoProgram,      // no sendmail in any folder searched
  FailedToStart,  // found but could not be started
  Refused,        // exited with a status other than 0
  Crashed,        // ended by a signal
  TimedOut,       // no verdict within the time limit; the program was ended
  Busy,           // another message is still being handed over
  NoAttachment,   // a file to attach was missing or unreadable; nothing was handed over
};

struct SendmailSettings {
  QStringList folders;  // searched in order for an executable "sendmail"
  std::chrono::milliseconds time_limit;
};

// /usr/sbin, /usr/lib, then the folders of PATH; one minute.
SendmailSettings DefaultSendmailSettings();

// The first executable regular file named "sendmail" in `folders`, or an empty string.
QString FindSendmail(const QStringList& folders);

// The hand-over of messages to sendmail, found and timed by the settings it is made with.
class MailSubmission {
 public:
  explicit MailSubmission(SendmailSettings settings) : settings_(std::move(settings)) {}

  // Starts sendmail with an argument list (never a shell), feeds it `message`, closes its input
  // and waits for it in a local event loop, so the window keeps painting and taking clicks. The
  // recipients are read from the message's own header by the program (-t); -i keeps a line of
  // a single dot from ending the message early. While one hand-over is under way, another call
  // returns Busy at once and starts nothing.
  MailOutcome Submit(const std::string& message);

  // True while a hand-over is waiting for its program.
  bool UnderWay() const { return under_way_; }

 private:
  SendmailSettings settings_;
  bool under_way_ = false;
};
