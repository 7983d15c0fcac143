// The Support page's report: kind words and body, the enabling of Submit and Reset, the sending,
// and the link to the privacy statement.
#pragma once

#include <string>
#include <vector>

#include "form/activation.h"

class FormStateOwner;
class MailSubmission;
class QWidget;
class UserDialogs;

// What the report's page works with: the window's state for Submit and Reset's enabling, what
// the activations read (the processor mailed), the hand-over to sendmail and the message boxes.
struct SupportReport {
  FormStateOwner& form;
  const ActivationInputs& inputs;
  MailSubmission& mail;
  UserDialogs& dialogs;
};

// "Bugreport ", "Betatester ", "Comment " for the ticked boxes, in that order.
std::string ReportKindWords(bool bug_report, bool beta_tester, bool comment);

// Address, a blank, name, a colon and two blanks, the kind words, then each
// comment line followed by CR LF. Texts are UTF-8.
std::string ReportBody(const std::string& address, const std::string& name,
                       const std::string& kind_words,
                       const std::vector<std::string>& comment_lines);

// Connects the report's boxes, edits and buttons and the privacy statement
// link on the Support page of `window`.
void WireSupportReport(QWidget& window, const SupportReport& report);

// The dump the report attaches: every CPU `inputs` describe, leaf 3 (the processor serial
// number) left out.
std::string MailedDump(const ActivationInputs& inputs);

// The handlers, by the names of their buttons: send the report as the page
// shows it now, with the dump of the processor the inputs describe; clear the page and disable
// both buttons.
void Button1Click(QWidget& page, const SupportReport& report);
void Button3Click(QWidget& window, FormStateOwner& form);
