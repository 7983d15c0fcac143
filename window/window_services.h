// The services the main window's features use, made once by the program and handed in.
#pragma once

#include "components/screen_capture.h"
#include "platform/http_client.h"
#include "platform/mail_submission.h"
#include "window/user_dialogs.h"

// Each one outlives the window it is handed to.
struct WindowServices {
  UserDialogs& dialogs;
  ScreenSource& screen;
  MailSubmission& mail;
  HttpClient& http;
};

// The real message boxes, screen, sendmail and network, owned together; made after the toolkit.
class SystemWindowServices {
 public:
  SystemWindowServices() = default;
  SystemWindowServices(const SystemWindowServices&) = delete;
  SystemWindowServices& operator=(const SystemWindowServices&) = delete;

  WindowServices Services() { return {dialogs_, screen_, mail_, http_}; }

 private:
  QtUserDialogs dialogs_;
  QtScreenSource screen_;
  MailSubmission mail_{DefaultSendmailSettings()};
  HttpClient http_;
};
